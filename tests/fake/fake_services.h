#pragma once
// Files in memory, fixed folders, a stand-in cipher, and recorders for the clipboard, started
// programs and worker threads.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace velmora::fake {

struct FileWrite {
  std::string path;
  std::string bytes;  // the file's whole content once written (at close, for an opened file)
};

struct FileRead {
  std::string path;
  std::size_t limit;  // the most bytes asked for; SIZE_MAX for a whole-file read
};

class FakeFileSystem final : public platform::FileSystem {
 public:
  platform::Bytes readAll(const std::string& path) override;
  platform::Bytes readAtMost(const std::string& path, std::size_t limit) override;
  bool writeAll(const std::string& path, std::string_view bytes) override;
  int openForRewrite(const std::string& path) override;
  bool writeText(int fileNumber, std::string_view text) override;
  void close(int fileNumber) override;
  bool exists(const std::string& path) override;
  bool remove(const std::string& path) override;

  // Set-up and inspection.
  void put(const std::string& path, std::string bytes);
  void denyOpening(const std::string& path);  // openForRewrite and writeAll fail for it
  // As on a disk that fills up: after `writesFirst` more writes to it, it still opens, but
  // writeText and writeAll fail for it, and writeAll leaves the old content.
  void failWriting(const std::string& path, int writesFirst = 0);
  std::string content(const std::string& path) const;
  std::vector<FileWrite> writes() const;
  std::vector<std::string> removals() const;
  std::vector<FileRead> reads() const;
  int openFiles() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::string> files_;
  std::map<int, std::string> open_;  // file number -> path
  std::set<std::string> denied_;
  std::map<std::string, int> failing_;  // path -> writes that still succeed
  std::vector<FileWrite> writes_;
  std::vector<FileRead> reads_;
  std::vector<std::string> removals_;
  int nextNumber_ = 1;

  bool WriteFails(const std::string& path);  // counts the write; under the lock
};

class FakeFolders final : public platform::Folders {
 public:
  std::string temporaryFolder() override { return temporary; }
  std::string windowsFolder() override { return windows; }
  std::string programFolder() override { return program; }
  // Windows writes its paths as the system does; with `slashes` the fake writes "/" for "\", as
  // the Linux layer does.
  std::string shownPath(const std::string& path) override;

  std::string temporary = "C:\\Temp\\";
  std::string windows = "C:\\WINDOWS\\";
  std::string program = "C:\\Velmora";
  bool slashes = false;
};

// Not secret, only reversible and authenticated: a header, a tag over password, algorithm and
// plain text, and the plain text mixed with the password. A wrong password, a changed byte or an
// unknown algorithm decrypts to empty bytes.
class FakeCipher final : public platform::Cipher {
 public:
  platform::Bytes encrypt(std::string_view plain, std::string_view password,
                          int algorithm) override;
  platform::Bytes decrypt(std::string_view sealed, std::string_view password,
                          int algorithm) override;
};

class FakeClipboard final : public platform::Clipboard {
 public:
  void setText(const std::string& text) override;
  std::vector<std::string> texts() const;
  std::string text() const;  // the last text set, empty when none

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
};

class FakeProgramStarter final : public platform::ProgramStarter {
 public:
  bool startProgram(const std::string& commandLine) override;
  std::vector<std::string> commandLines() const;
  void setResult(bool result) { result_ = result; }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> commandLines_;
  bool result_ = true;
};

// Real threads by default; `runInline` runs each routine to its end inside startThread.
class FakeThreads final : public platform::Threads {
 public:
  ~FakeThreads() override;
  bool startThread(std::function<void()> routine) override;
  bool failStarts = false;  // every start fails, as when the system has no threads left
  void joinAll() override;
  int started() const;
  int joinAllCalls() const;
  bool runInline = false;

 private:
  mutable std::mutex mutex_;
  std::vector<std::thread> threads_;
  int started_ = 0;
  int joinAllCalls_ = 0;
};

}  // namespace velmora::fake
