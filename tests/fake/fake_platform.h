#pragma once
// The whole platform in memory, for unit tests: own one, hand `platform` to the system, and look
// at the fakes afterwards.
#include "fake/fake_services.h"
#include "fake/fake_toolkit.h"
#include "fake/fake_win32.h"
#include "platform/platform.h"

namespace velmora::fake {

struct FakePlatform {
  FakePlatform() {
    win32.setEventsPending([this] { return toolkit.hasPendingEvents(); });
  }
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  FakeToolkit toolkit;
  FakeWin32 win32;
  FakeFileSystem files;
  FakeFolders folders;
  FakeCipher cipher;
  FakeClipboard clipboard;
  FakeProgramStarter starter;
  FakeThreads threads;
  platform::Platform platform{toolkit, win32, files, folders, cipher, clipboard, starter, threads};
};

}  // namespace velmora::fake
