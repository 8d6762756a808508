#include "platform/qt/system/instance_slot.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <utility>

namespace velmora::qt {
namespace {

// More instances than anyone runs at once; the bound only keeps a broken folder from looping.
constexpr int kMostSlots = 64;

}  // namespace

InstanceSlot::~InstanceSlot() {
  if (fd_ >= 0) ::close(fd_);
}

InstanceSlot::InstanceSlot(InstanceSlot&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), folder_(std::move(other.folder_)) {}

InstanceSlot& InstanceSlot::operator=(InstanceSlot&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    folder_ = std::move(other.folder_);
  }
  return *this;
}

InstanceSlot takeInstanceSlot(const QString& privateFolder, QString* fault) {
  for (int number = 1; number <= kMostSlots; ++number) {
    const QString name = privateFolder + QString::number(number);
    const QString folder = name + QLatin1Char('/');
    // Without the trailing "/", which would make even O_NOFOLLOW follow a link.
    const QByteArray native = QFile::encodeName(name);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
      *fault = QStringLiteral("无法建立临时文件夹 ") % folder % QStringLiteral("，程序将退出。");
      return {};
    }
    // Whatever else stands under that name (a link, a file) is passed over, never used.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return InstanceSlot(fd, folder);
    ::close(fd);  // another running instance holds it
  }
  *fault = QStringLiteral("临时文件夹 ") % privateFolder % QStringLiteral(" 中的 ") %
           QString::number(kMostSlots) %
           QStringLiteral(" 个位置都已被运行中的本程序占用，程序将退出。");
  return {};
}

}  // namespace velmora::qt
