/*
 * Settles and checks the program folder and the private temporary folder, then gives them out in
 * the forms callers ask for. prepareFolders comes first and stops at the first fault, which it
 * returns as a message ready to show. temporaryBase picks the place, prepareTemporaryFolder makes
 * and checks it, and an instance slot is taken inside it last. QtFolders keeps the native paths
 * and converts them at each call.
 */
#include "platform/qt/system/qt_folders.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

#include "platform/qt/system/gbk.h"
#include "platform/qt/system/paths.h"

namespace velmora::qt {
namespace {

// "/tmp" and "/tmp/" both give "/tmp/", so callers can append names without looking.
QString withSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

struct TemporaryBase {
  QString folder;  // as the environment names it
  QString name;    // of our folder inside it
};

// A variable that is set but empty counts as unset. The user id is put in the name only under the
// temporary folder, which users share: user 1000 gets "velmora-1000" there.
TemporaryBase temporaryBase() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) return {runtime, QStringLiteral("velmora")};
  QString tmp = qEnvironmentVariable("TMPDIR");
  if (tmp.isEmpty()) tmp = QStringLiteral("/tmp");
  return {tmp, QStringLiteral("velmora-") + QString::number(::getuid())};
}

QString unfaithfulPath(const QString& what, const QString& path) {
  return what % QLatin1Char(' ') % path %
         QStringLiteral(
             " 的路径含有 GBK 无法表示的字符，或名字中含有“\\”，本程序无法使用它，"
             "程序将退出。");
}

QString cannotMake(const QString& path) {
  return QStringLiteral("无法建立临时文件夹 ") % path % QStringLiteral("，程序将退出。");
}

}  // namespace

TemporaryFolderCheck prepareTemporaryFolder() {
  const TemporaryBase base = temporaryBase();
  const QString settledBase = settledFolder(base.folder);
  if (settledBase.isEmpty()) {
    // There is no settled path to show here, so the message names the folder as the environment
    // gave it.
    return {QString(), cannotMake(withSlash(base.folder) % base.name % QLatin1Char('/'))};
  }
  TemporaryFolderCheck check{settledBase % base.name % QLatin1Char('/'), QString()};
  if (!survivesWindowsForm(check.path)) {
    check.fault = unfaithfulPath(QStringLiteral("临时文件夹"), check.path);
    return check;
  }
  QString folder = check.path;
  // The ending slash has to go: with it lstat would follow a symlink to the folder behind it, and
  // the link check below would not match.
  folder.chop(1);
  const QByteArray native = QFile::encodeName(folder);
  // EEXIST is no failure, since an earlier run may have made the folder. Whatever already has the
  // name must still pass the checks below.
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
    check.fault = cannotMake(check.path);
    return check;
  }
  struct stat info {};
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
    // Any permission for group or others leads here: 0750 & 077 is 050, while 0700 leaves 0.
    check.fault = QStringLiteral("临时文件夹 ") % check.path %
                  QStringLiteral(" 允许其他用户访问，不安全，程序将退出。");
  }
  return check;
}

StartFolders prepareFolders(const QString& programFolder) {
  StartFolders folders;
  // The program folder first: nothing may be made anywhere for a run that cannot go on.
  folders.program = settledFolder(programFolder);
  if (folders.program.isEmpty()) {
    folders.fault =
        QStringLiteral("无法读取程序文件夹 ") % programFolder % QStringLiteral("，程序将退出。");
    return folders;
  }
  if (!survivesWindowsForm(folders.program)) {
    folders.fault = unfaithfulPath(QStringLiteral("程序文件夹"), folders.program);
    return folders;
  }
  const TemporaryFolderCheck temporary = prepareTemporaryFolder();
  if (!temporary.fault.isEmpty()) {
    folders.fault = temporary.fault;
    return folders;
  }
  // takeInstanceSlot is given the address of fault, so the caller must look at fault before using
  // temporary.
  folders.slot = takeInstanceSlot(temporary.path, &folders.fault);
  folders.temporary = folders.slot.folder();
  return folders;
}

// Adding the slash here is what lets the methods below append to program_ or chop its last
// character.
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
  // Unlike the other two folders, this one goes to windowsPath without its ending slash:
  // "/opt/app/" becomes "/opt/app".
  QString folder = program_;
  folder.chop(1);
  return windowsPath(folder);
}

std::string QtFolders::shownPath(const std::string& path) {
  return toGbk(nativePath(path));
}

}  // namespace velmora::qt
