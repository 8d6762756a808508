#pragma once
// The Qt layer's files and folders over a fresh temporary folder, for benchmarks that write real
// files; the folder goes with the object.
#include <memory>

#include "platform/services.h"

namespace velmora::bench {

class RealFiles {
 public:
  RealFiles();
  ~RealFiles();
  RealFiles(const RealFiles&) = delete;
  RealFiles& operator=(const RealFiles&) = delete;

  platform::FileSystem& files();
  platform::Folders& folders();  // the temporary and the program folder are the fresh one

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace velmora::bench
