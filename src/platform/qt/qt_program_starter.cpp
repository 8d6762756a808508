/*
 * Starts another program from a single command line, leaving it to run on its own without waiting
 * for it to end.
 */
#include "platform/qt/qt_program_starter.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/qt/command_line.h"
#include "platform/qt/paths.h"

namespace velmora::qt {

bool QtProgramStarter::startProgram(const std::string& commandLine) {
  // The whole line is converted before splitting, so "\" in the argument becomes "/" too.
  const auto command = splitCommandLine(nativePath(commandLine), [](const QString& path) {
    const QFileInfo info(path);
    // isFile is needed because folders usually carry the execute permission as well.
    return info.isFile() && info.isExecutable();
  });
  if (!command) return false;
  return QProcess::startDetached(command->program, command->arguments);
}

}  // namespace velmora::qt
