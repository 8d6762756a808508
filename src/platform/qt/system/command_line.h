#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace velmora::qt {

struct SplitCommand {
  QString program;
  QStringList arguments;  // none, or the one argument
};

// A command line whose unquoted paths may hold spaces: the program is the longest prefix that
// ends before a space (or the whole line) and names an executable file; the rest is its one
// argument. No shell ever sees it.
std::optional<SplitCommand> splitCommandLine(const QString& line,
                                             const std::function<bool(const QString&)>& isProgram);

}  // namespace velmora::qt
