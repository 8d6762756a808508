#pragma once
// Files, folders, encryption, clipboard, starting programs and worker threads.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace velmora::platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file; empty bytes when it is missing, is no plain file (a link, a pipe, a device,
  // a folder) or cannot be read. Opening never waits.
  virtual Bytes readAll(const std::string& path) = 0;
  // As readAll, but never more than the first `limit` bytes, however large the file is.
  virtual Bytes readAtMost(const std::string& path, std::size_t limit) = 0;
  // Creates or replaces the file whole, at once: a reader sees the old content or the new, never
  // a part, and a link at the path is replaced, never written through. False when it failed; the
  // old content then stays.
  virtual bool writeAll(const std::string& path, std::string_view bytes) = 0;
  // Opens for rewriting (created when missing, emptied when present) with writing denied to
  // others; the file number, or 0 when it cannot be opened. A link or anything else that is no
  // plain file at the path is never opened.
  virtual int openForRewrite(const std::string& path) = 0;
  // False when not every byte was written (the disk is full).
  virtual bool writeText(int fileNumber, std::string_view text) = 0;
  virtual void close(int fileNumber) = 0;
  virtual bool exists(const std::string& path) = 0;
  virtual bool remove(const std::string& path) = 0;
};

class Folders {
 public:
  virtual ~Folders() = default;
  virtual std::string temporaryFolder() = 0;  // ends with "\"
  virtual std::string windowsFolder() = 0;    // ends with "\"
  virtual std::string programFolder() = 0;    // without a trailing "\"
  // A path the way the user's own system writes it, for messages that name it.
  virtual std::string shownPath(const std::string& path) = 0;
};

// Authenticated encryption under a password; algorithm 1 or 2. Bytes that fail authentication,
// or an unknown algorithm, decrypt to empty bytes.
class Cipher {
 public:
  virtual ~Cipher() = default;
  virtual Bytes encrypt(std::string_view plain, std::string_view password, int algorithm) = 0;
  virtual Bytes decrypt(std::string_view sealed, std::string_view password, int algorithm) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(const std::string& text) = 0;
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // One Windows-form command line; does not wait for the program.
  virtual bool startProgram(const std::string& commandLine) = 0;
};

class Threads {
 public:
  virtual ~Threads() = default;
  // False when no thread could be made; the routine then never runs.
  virtual bool startThread(std::function<void()> routine) = 0;
  // Waits until every thread started here has ended; the end of the program calls it after it
  // has asked a running worker to stop, before the data the worker reads goes away.
  virtual void joinAll() {}
};

}  // namespace velmora::platform
