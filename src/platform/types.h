#pragma once
#include <cstdint>
#include <string>

namespace velmora::platform {

// Every text that crosses an interface is GBK bytes; paths are in Windows form ("\" separators).
using Bytes = std::string;

// A window handle as the Win32 calls see it; 0 is no window.
using Handle = std::uintptr_t;

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

}  // namespace velmora::platform
