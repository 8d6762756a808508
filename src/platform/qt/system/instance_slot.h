#pragma once
#include <QString>

namespace velmora::qt {

// A numbered folder inside the private temporary folder ("1/", "2/", ...) that one running
// instance holds for its page files, so that nothing another instance writes can change what
// this one shows or copies. The hold is a lock on the folder, which ends with the process however
// it ends; a later start takes the lowest free number again, so folders never pile up.
class InstanceSlot final {
 public:
  InstanceSlot() = default;
  ~InstanceSlot();
  InstanceSlot(InstanceSlot&& other) noexcept;
  InstanceSlot& operator=(InstanceSlot&& other) noexcept;
  InstanceSlot(const InstanceSlot&) = delete;
  InstanceSlot& operator=(const InstanceSlot&) = delete;

  bool held() const { return fd_ >= 0; }
  const QString& folder() const { return folder_; }  // native, ending with "/"

 private:
  friend InstanceSlot takeInstanceSlot(const QString& privateFolder, QString* fault);
  InstanceSlot(int fd, QString folder) : fd_(fd), folder_(std::move(folder)) {}
  int fd_ = -1;
  QString folder_;
};

// The lowest free slot of the private folder (native, ending with "/"), made when missing. When
// none can be had, the slot is not held and `fault` says why.
InstanceSlot takeInstanceSlot(const QString& privateFolder, QString* fault);

}  // namespace velmora::qt
