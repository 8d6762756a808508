#pragma once
#include <map>
#include <mutex>

#include "platform/services.h"

namespace velmora::qt {

// Files by Windows-form path. Nothing is ever opened through a link or opened when it is no plain
// file, so that a link planted beside our files is never written through and a pipe or a device
// never blocks or floods a read. A file opened for rewriting holds an exclusive lock, so nobody
// else writes it meanwhile; its file number is a small positive number of our own. A whole-file
// write goes to a new file beside the target that is then renamed over it.
class QtFiles final : public platform::FileSystem {
 public:
  QtFiles() = default;
  ~QtFiles() override;
  QtFiles(const QtFiles&) = delete;
  QtFiles& operator=(const QtFiles&) = delete;

  platform::Bytes readAll(const std::string& path) override;
  platform::Bytes readAtMost(const std::string& path, std::size_t limit) override;
  bool writeAll(const std::string& path, std::string_view bytes) override;
  int openForRewrite(const std::string& path) override;
  bool writeText(int fileNumber, std::string_view text) override;
  void close(int fileNumber) override;
  bool exists(const std::string& path) override;
  bool remove(const std::string& path) override;

 private:
  std::mutex mutex_;
  std::map<int, int> open_;  // file number -> descriptor
  int next_ = 1;
};

}  // namespace velmora::qt
