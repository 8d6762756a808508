/*
 * Does the system's file work on paths in Windows form, in two ways. Whole files are read or
 * written in one call through QFile. Files written piece by piece go through openForRewrite,
 * writeText and close, which share a table from file numbers to descriptors, guarded by mutex_.
 * Failures come back as an empty result, false or 0, never as an exception raised here.
 */
#include "platform/qt/qt_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "platform/qt/paths.h"

namespace velmora::qt {
namespace {

// write() may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
// remaining 6. Empty input succeeds without a call.
bool writeFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal came before anything was written, so the same bytes are offered again.
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

QtFiles::~QtFiles() {
  // Files the callers left open are closed here, which also gives up their locks.
  for (const auto& [number, fd] : open_) ::close(fd);
}

platform::Bytes QtFiles::readAll(const std::string& path) {
  QFile file(nativePath(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // A read that breaks off midway yields nothing rather than a part. The caller cannot tell a
  // failure from an empty file.
  if (file.error() != QFileDevice::NoError) return {};
  return platform::Bytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool QtFiles::writeAll(const std::string& path, std::string_view bytes) {
  QFile file(nativePath(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // True only when every byte was accepted and Qt's own buffer was handed to the system.
  return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size()) &&
         file.flush();
}

int QtFiles::openForRewrite(const std::string& path) {
  const QByteArray native = QFile::encodeName(nativePath(path));
  // O_CLOEXEC keeps the descriptor out of programs started meanwhile; an inherited copy would hold
  // the lock after close. Mode 0600 matters only when the file is made here.
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return 0;
  // Writing is denied to others while it is open; empty it only once the lock is ours.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return 0;
  }
  std::lock_guard lock(mutex_);
  const int number = next_++;
  open_[number] = fd;
  return number;
}

// Successive calls append to each other, since the descriptor keeps its offset. An unknown number
// gives false.
bool QtFiles::writeText(int fileNumber, std::string_view text) {
  int fd;
  {
    std::lock_guard lock(mutex_);
    const auto found = open_.find(fileNumber);
    if (found == open_.end()) return false;
    fd = found->second;
  }
  return writeFully(fd, text);
}

// An unknown or already closed number does nothing.
void QtFiles::close(int fileNumber) {
  std::lock_guard lock(mutex_);
  const auto found = open_.find(fileNumber);
  if (found == open_.end()) return;
  ::close(found->second);  // also releases the lock
  open_.erase(found);
}

// Follows links, so a link whose target is missing counts as absent.
bool QtFiles::exists(const std::string& path) {
  return QFileInfo::exists(nativePath(path));
}

bool QtFiles::remove(const std::string& path) {
  return QFile::remove(nativePath(path));
}

}  // namespace velmora::qt
