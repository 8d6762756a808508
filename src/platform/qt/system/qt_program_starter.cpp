/*
 * Splits a Windows-form command line with the help of a check on the disk and starts the program
 * detached, so true means started, not that it succeeded.
 */
#include "platform/qt/system/qt_program_starter.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/qt/system/command_line.h"
#include "platform/qt/system/paths.h"

namespace velmora::qt {

bool QtProgramStarter::startProgram(const std::string& commandLine) {
  const auto command = splitCommandLine(nativePath(commandLine), [](const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
  });
  if (!command) return false;
  return QProcess::startDetached(command->program, command->arguments);
}

}  // namespace velmora::qt
