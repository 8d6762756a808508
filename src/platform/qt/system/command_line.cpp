/*
 * Splits an unquoted command line by testing ever shorter prefixes: if only /a b/run is a program,
 * "/a b/run x y" gives it the single argument "x y".
 */
#include "platform/qt/system/command_line.h"

namespace velmora::qt {

std::optional<SplitCommand> splitCommandLine(const QString& line,
                                             const std::function<bool(const QString&)>& isProgram) {
  if (!line.isEmpty() && isProgram(line)) return SplitCommand{line, {}};
  // Stopping at 0 skips an empty program name and keeps space - 1 from becoming -1, which
  // lastIndexOf takes as the last character.
  for (qsizetype space = line.lastIndexOf(QLatin1Char(' ')); space > 0;
       space = line.lastIndexOf(QLatin1Char(' '), space - 1)) {
    const QString program = line.left(space);
    if (isProgram(program)) return SplitCommand{program, {line.mid(space + 1)}};
  }
  return std::nullopt;
}

}  // namespace velmora::qt
