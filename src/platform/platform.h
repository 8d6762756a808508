#pragma once
#include "platform/services.h"
#include "platform/toolkit.h"
#include "platform/win32.h"

namespace velmora::platform {

// Everything the system needs from outside, in one place.
struct Platform {
  Toolkit& toolkit;
  Win32& win32;
  FileSystem& files;
  Folders& folders;
  Cipher& cipher;
  Clipboard& clipboard;
  ProgramStarter& starter;
  Threads& threads;
};

}  // namespace velmora::platform
