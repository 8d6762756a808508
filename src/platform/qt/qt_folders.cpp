/*
 * Chooses, creates and checks the private temporary folder, then hands the program's folders to
 * the system in Windows form. prepareTemporaryFolder comes first: its path may go to QtFolders
 * only when its fault is empty. QtFolders does no checks of its own; it settles the trailing slash
 * once and derives each answer from its two stored paths.
 */
#include "platform/qt/qt_folders.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/qt/paths.h"

namespace velmora::qt {
namespace {

QString withSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

// The user id keeps users apart in a shared folder: with neither variable set, user 1000 gets
// /tmp/velmora-1000/. The runtime folder already belongs to one user and needs no id.
QString temporaryFolderPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) return withSlash(runtime) + QStringLiteral("velmora/");
  QString tmp = qEnvironmentVariable("TMPDIR");
  if (tmp.isEmpty()) tmp = QStringLiteral("/tmp");
  return withSlash(tmp) + QStringLiteral("velmora-") + QString::number(::getuid()) +
         QLatin1Char('/');
}

}  // namespace

TemporaryFolderCheck prepareTemporaryFolder() {
  TemporaryFolderCheck check{temporaryFolderPath(), QString()};
  QString folder = check.path;
  // With the trailing "/", lstat would follow a link and report its target, and the link check
  // below could not match.
  folder.chop(1);
  const QByteArray native = QFile::encodeName(folder);
  // An existing entry is no failure yet; the checks below decide on it. Only the last level is
  // made, so a missing parent ends here.
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    check.fault =
        QStringLiteral("无法建立临时文件夹 ") % check.path % QStringLiteral("，程序将退出。");
    return check;
  }
  struct stat info {};
  // lstat describes the entry itself, so the link test has to use it rather than stat. The first
  // test that matches sets the fault.
  if (::lstat(native.constData(), &info) != 0) {
    check.fault =
        QStringLiteral("无法读取临时文件夹 ") % check.path % QStringLiteral("，程序将退出。");
  } else if (S_ISLNK(info.st_mode)) {
    check.fault = QStringLiteral("临时文件夹 ") % check.path %
                  QStringLiteral(" 是一个符号链接，不安全，程序将退出。");
  } else if (!S_ISDIR(info.st_mode)) {
    check.fault =
        QStringLiteral("临时文件夹 ") % check.path % QStringLiteral(" 不是文件夹，程序将退出。");
  } else if (info.st_uid != ::getuid()) {
    check.fault = QStringLiteral("临时文件夹 ") % check.path %
                  QStringLiteral(" 不属于当前用户，不安全，程序将退出。");
  } else if ((info.st_mode & 077) != 0) {
    check.fault = QStringLiteral("临时文件夹 ") % check.path %
                  QStringLiteral(" 允许其他用户访问，不安全，程序将退出。");
  }
  return check;
}

QtFolders::QtFolders(QString temporaryFolder, QString programFolder)
    : temporary_(withSlash(std::move(temporaryFolder))),
      program_(withSlash(std::move(programFolder))) {}

std::string QtFolders::temporaryFolder() {
  return windowsPath(temporary_);
}

std::string QtFolders::windowsFolder() {
  return windowsPath(program_ + QStringLiteral("windows/"));
}

std::string QtFolders::programFolder() {
  // Unlike the other two folders, this one is given without its final separator: /opt/velmora/
  // becomes \opt\velmora.
  QString folder = program_;
  folder.chop(1);
  return windowsPath(folder);
}

}  // namespace velmora::qt
