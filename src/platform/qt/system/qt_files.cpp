#include "platform/qt/system/qt_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>

#include "platform/qt/system/paths.h"

namespace velmora::qt {
namespace {

QByteArray nativeName(const std::string& path) {
  return QFile::encodeName(nativePath(path));
}

bool writeFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Opens the plain file at the path itself: a link fails to open, and O_NONBLOCK keeps a pipe
// from holding the open; the descriptor is given back blocking again. -1 for anything else.
int openPlainFile(const QByteArray& native, int flags, mode_t mode = 0) {
  const int fd = ::open(native.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

platform::Bytes readPlainFile(const std::string& path, std::size_t limit) {
  const int fd = openPlainFile(nativeName(path), O_RDONLY);
  if (fd < 0) return {};
  platform::Bytes bytes;
  char buffer[1 << 16];
  while (bytes.size() < limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit - bytes.size());
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      bytes.clear();
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

// A name beside the target that no other writer, in this process or another, picks at the
// same time.
QByteArray freshNameBeside(const QByteArray& target) {
  static std::atomic<unsigned> counter{0};
  const qsizetype slash = target.lastIndexOf('/');
  return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".new-" +
         QByteArray::number(::getpid()) + '-' + QByteArray::number(counter.fetch_add(1));
}

}  // namespace

QtFiles::~QtFiles() {
  for (const auto& [number, fd] : open_) ::close(fd);
}

platform::Bytes QtFiles::readAll(const std::string& path) {
  return readPlainFile(path, std::numeric_limits<std::size_t>::max());
}

platform::Bytes QtFiles::readAtMost(const std::string& path, std::size_t limit) {
  return readPlainFile(path, limit);
}

bool QtFiles::writeAll(const std::string& path, std::string_view bytes) {
  const QByteArray target = nativeName(path);
  const QByteArray fresh = freshNameBeside(target);
  // O_EXCL: the new name is made here and now, so it is no link of anyone's.
  const int fd =
      ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = writeFully(fd, bytes);
  // rename() replaces whatever stands at the target, a link included, and never follows it.
  if (::close(fd) == 0 && written && ::rename(fresh.constData(), target.constData()) == 0) {
    return true;
  }
  ::unlink(fresh.constData());
  return false;
}

int QtFiles::openForRewrite(const std::string& path) {
  const int fd = openPlainFile(nativeName(path), O_WRONLY | O_CREAT, 0600);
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

void QtFiles::close(int fileNumber) {
  std::lock_guard lock(mutex_);
  const auto found = open_.find(fileNumber);
  if (found == open_.end()) return;
  ::close(found->second);  // also releases the lock
  open_.erase(found);
}

bool QtFiles::exists(const std::string& path) {
  return QFileInfo::exists(nativePath(path));
}

bool QtFiles::remove(const std::string& path) {
  return ::unlink(nativeName(path).constData()) == 0;  // a link goes, never what it points to
}

}  // namespace velmora::qt
