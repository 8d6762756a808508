/*
 * Keeps files in a map from path to bytes, seals text reversibly, and records clipboard texts,
 * command lines and thread starts. The stateful services except the folders each guard their data
 * with a mutex, and their inspection methods return copies. A file is rewritten by openForRewrite,
 * then writeText, then close: content changes at once, but the write log gets its entry only at
 * close. The cipher keeps no state, so decryption depends only on its arguments.
 */
#include "fake/fake_services.h"

#include <algorithm>
#include <cstdint>

namespace velmora::fake {

platform::Bytes FakeFileSystem::readAll(const std::string& path) {
  // substr cuts its count to what is there, so SIZE_MAX yields the whole file.
  return readAtMost(path, SIZE_MAX);
}

platform::Bytes FakeFileSystem::readAtMost(const std::string& path, std::size_t limit) {
  std::lock_guard lock(mutex_);
  // Logged before the look-up, so attempts to read a missing file are recorded too. Such a read
  // returns empty bytes, just as an empty file does; exists() tells them apart.
  reads_.push_back({path, limit});
  auto found = files_.find(path);
  return found == files_.end() ? platform::Bytes() : found->second.substr(0, limit);
}

bool FakeFileSystem::writeAll(const std::string& path, std::string_view bytes) {
  std::lock_guard lock(mutex_);
  // A denied path stops the test early and so uses up none of the writes that failWriting still
  // allows. Both checks come before the assignment, so a failure keeps the old content and logs
  // nothing.
  if (denied_.count(path) == 1 || WriteFails(path)) return false;
  files_[path] = std::string(bytes);
  writes_.push_back({path, std::string(bytes)});
  return true;
}

int FakeFileSystem::openForRewrite(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (denied_.count(path) == 1) return 0;
  // Creates the file when it is missing and empties it otherwise, so the old content is gone
  // before the first writeText.
  files_[path].clear();
  // Numbers start at 1 and go up with each opening, which leaves 0 free to mean failure.
  const int number = nextNumber_++;
  open_[number] = path;
  return number;
}

bool FakeFileSystem::writeText(int fileNumber, std::string_view text) {
  std::lock_guard lock(mutex_);
  auto found = open_.find(fileNumber);
  if (found == open_.end() || WriteFails(found->second)) return false;
  files_[found->second].append(text);
  return true;
}

void FakeFileSystem::close(int fileNumber) {
  std::lock_guard lock(mutex_);
  auto found = open_.find(fileNumber);
  if (found == open_.end()) return;
  // Must precede the erase, which destroys the path that `found` refers to.
  writes_.push_back({found->second, files_[found->second]});
  open_.erase(found);
}

bool FakeFileSystem::exists(const std::string& path) {
  std::lock_guard lock(mutex_);
  return files_.count(path) == 1;
}

bool FakeFileSystem::remove(const std::string& path) {
  std::lock_guard lock(mutex_);
  removals_.push_back(path);
  return files_.erase(path) == 1;
}

void FakeFileSystem::put(const std::string& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  // Bypasses denied and failing paths and is not logged, so set-up does not show among the
  // system's writes.
  files_[path] = std::move(bytes);
}

void FakeFileSystem::denyOpening(const std::string& path) {
  std::lock_guard lock(mutex_);
  denied_.insert(path);
}

void FakeFileSystem::failWriting(const std::string& path, int writesFirst) {
  std::lock_guard lock(mutex_);
  failing_[path] = writesFirst;
}

// After failWriting(path, 2), two writes succeed and bring the count to 1 and then 0; the third
// and later ones fail, as 0 is not lowered further.
bool FakeFileSystem::WriteFails(const std::string& path) {
  auto found = failing_.find(path);
  if (found == failing_.end()) return false;
  if (found->second == 0) return true;
  --found->second;
  return false;
}

std::string FakeFileSystem::content(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = files_.find(path);
  return found == files_.end() ? std::string() : found->second;
}

std::vector<FileWrite> FakeFileSystem::writes() const {
  std::lock_guard lock(mutex_);
  return writes_;
}

std::vector<std::string> FakeFileSystem::removals() const {
  std::lock_guard lock(mutex_);
  return removals_;
}

std::vector<FileRead> FakeFileSystem::reads() const {
  std::lock_guard lock(mutex_);
  return reads_;
}

int FakeFileSystem::openFiles() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(open_.size());
}

std::string FakeFolders::shownPath(const std::string& path) {
  std::string shown = path;
  if (slashes) std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

namespace {

constexpr std::string_view kSealHeader = "FAKESEAL";
constexpr std::size_t kTagSize = 8;

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
  // The unsigned type matters: a signed char of 0x80 or more would be sign-extended and alter the
  // upper bits of the hash.
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string Tag(std::string_view plain, std::string_view password, int algorithm) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  hash = Fnv1a(hash, password);
  hash = Fnv1a(hash, std::string(1, static_cast<char>(algorithm)));
  hash = Fnv1a(hash, plain);
  std::string tag(kTagSize, '\0');
  // Stores the lowest byte first by shifting, so the tag does not depend on the machine's byte
  // order.
  for (std::size_t i = 0; i < kTagSize; ++i) tag[i] = static_cast<char>(hash >> (8 * i));
  return tag;
}

// XOR undoes itself, so the same call mixes and unmixes. For password "pw", byte 2 uses 'p' (0x70)
// and 2 * 31 = 62 (0x3e), together 0x4e.
std::string Mix(std::string_view bytes, std::string_view password) {
  std::string mixed(bytes);
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    // The fixed key for an empty password also avoids a remainder by zero.
    const char key = password.empty() ? '\x5a' : password[i % password.size()];
    mixed[i] = static_cast<char>(mixed[i] ^ key ^ static_cast<char>(i * 31));
  }
  return mixed;
}

bool KnownAlgorithm(int algorithm) {
  return algorithm == 1 || algorithm == 2;
}

}  // namespace

platform::Bytes FakeCipher::encrypt(std::string_view plain, std::string_view password,
                                    int algorithm) {
  if (!KnownAlgorithm(algorithm)) return {};
  platform::Bytes sealed(kSealHeader);
  sealed += static_cast<char>(algorithm);
  sealed += Tag(plain, password, algorithm);
  sealed += Mix(plain, password);
  return sealed;
}

platform::Bytes FakeCipher::decrypt(std::string_view sealed, std::string_view password,
                                    int algorithm) {
  // 8 + 1 + 8 = 17 bytes. Sealing an empty text gives exactly 17, and decrypting it returns empty
  // bytes, the same as a failure.
  const std::size_t head = kSealHeader.size() + 1 + kTagSize;
  if (!KnownAlgorithm(algorithm) || sealed.size() < head) return {};
  if (sealed.substr(0, kSealHeader.size()) != kSealHeader) return {};
  if (sealed[kSealHeader.size()] != static_cast<char>(algorithm)) return {};
  // Unmixing comes before the tag check because the tag was taken over the plain text.
  const std::string plain = Mix(sealed.substr(head), password);
  if (sealed.substr(kSealHeader.size() + 1, kTagSize) != Tag(plain, password, algorithm)) return {};
  return plain;
}

void FakeClipboard::setText(const std::string& text) {
  std::lock_guard lock(mutex_);
  texts_.push_back(text);
}
std::vector<std::string> FakeClipboard::texts() const {
  std::lock_guard lock(mutex_);
  return texts_;
}
std::string FakeClipboard::text() const {
  std::lock_guard lock(mutex_);
  return texts_.empty() ? std::string() : texts_.back();
}

bool FakeProgramStarter::startProgram(const std::string& commandLine) {
  std::lock_guard lock(mutex_);
  // Recorded whatever the result, and no program is run.
  commandLines_.push_back(commandLine);
  return result_;
}
std::vector<std::string> FakeProgramStarter::commandLines() const {
  std::lock_guard lock(mutex_);
  return commandLines_;
}

FakeThreads::~FakeThreads() {
  // Destroying a std::thread that is still joinable ends the process, so the threads are joined
  // first.
  joinAll();
}

bool FakeThreads::startThread(std::function<void()> routine) {
  // A refused start returns before the count, so started() leaves it out.
  if (failStarts) return false;
  {
    // The lock is released before an inline routine runs; otherwise a routine calling started() or
    // startThread() would block on the mutex its own thread holds.
    std::lock_guard lock(mutex_);
    ++started_;
  }
  if (runInline) {
    routine();
    return true;
  }
  std::lock_guard lock(mutex_);
  threads_.emplace_back(std::move(routine));
  return true;
}

void FakeThreads::joinAll() {
  std::vector<std::thread> running;
  {
    std::lock_guard lock(mutex_);
    ++joinAllCalls_;
    // Moves the threads out so that joining happens without the lock and a running routine can
    // still use this object. Calling joinAll from one of these threads would make it wait for
    // itself.
    running.swap(threads_);
  }
  for (std::thread& thread : running) thread.join();
}

int FakeThreads::started() const {
  std::lock_guard lock(mutex_);
  return started_;
}
int FakeThreads::joinAllCalls() const {
  std::lock_guard lock(mutex_);
  return joinAllCalls_;
}

}  // namespace velmora::fake
