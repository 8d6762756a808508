#include "store/documentation.h"

#include <cstring>

#include "store/page_marks.h"
#include "text/text.h"

namespace velmora::store {
namespace {

constexpr int kDocumentationAlgorithm = 2;
constexpr int kExclamationIcon = 48;
constexpr std::string_view kDamagedResource = "资源被破坏，请重新安装本软件。";

// The marker is ".htm" followed by bytes that hold no ASCII letter, so the part after ".htm" can
// be found with an exact byte search, and only ".htm" and the name need case folding.
constexpr std::string_view kMarkerWord = ".htm";
constexpr std::string_view kMarkerRest = kPageHeadMarker.substr(kMarkerWord.size());
static_assert(kPageHeadMarker.substr(0, 4) == kMarkerWord);

char Fold(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const char* a, std::string_view b) {
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

// 0-based offset of the first occurrence of `what` at or after `from`, exact bytes.
std::size_t FindExact(std::string_view text, std::string_view what, std::size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const void* at = memmem(text.data() + from, text.size() - from, what.data(), what.size());
  return at == nullptr ? std::string_view::npos
                       : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

// 1-based position of name + marker, ignoring case, or -1: each occurrence of the key ends in an
// occurrence of the marker's letter-free rest, so only those places are compared.
int FindKey(std::string_view text, std::string_view name) {
  const std::size_t lead = name.size() + kMarkerWord.size();
  std::size_t from = lead;
  for (;;) {
    const std::size_t rest = FindExact(text, kMarkerRest, from);
    if (rest == std::string_view::npos) return -1;
    const char* start = text.data() + rest - lead;
    if (EqualIgnoringCase(start, name) && EqualIgnoringCase(start + name.size(), kMarkerWord)) {
      return static_cast<int>(rest - lead) + 1;
    }
    from = rest + 1;
  }
}

// The separator holds no ASCII letter: ignoring case changes nothing for it.
static_assert(
    kPageSeparator.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
    std::string_view::npos);
static_assert(kMarkerRest.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
              std::string_view::npos);

int FindSeparator(std::string_view text, int start) {
  if (start < 1) start = 1;
  const std::size_t at = FindExact(text, kPageSeparator, static_cast<std::size_t>(start - 1));
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

}  // namespace

void DecryptDocumentation(app::World& world) {
  const std::string_view block = world.data.documentationBlock;
  std::string plain;
  if (block.size() == world.data.documentationBlockLength) {
    plain = world.platform.cipher.decrypt(block, world.data.documentationPassword,
                                          kDocumentationAlgorithm);
  }
  // Authentication failure is the same damage as a wrong length; only an empty documentation
  // built on purpose decrypts to nothing, and it has no pages to show either.
  if (plain.empty()) {
    world.platform.toolkit.messageBox(std::string(kDamagedResource), kExclamationIcon);
    world.platform.toolkit.endProgram(platform::ExitStatus::Failure);
  }
  world.globals.documentationText = std::move(plain);
}

std::string FindPageText(std::string_view documentationText, std::string_view name) {
  const int hit = FindKey(documentationText, name);
  const int start = hit + static_cast<int>(name.size() + kPageHeadMarker.size());
  const int end = FindSeparator(documentationText, start);
  return text::Mid(documentationText, start, end - start);
}

std::string FindPageTextByLiteralScan(std::string_view documentationText, std::string_view name) {
  const std::string key = std::string(name) + std::string(kPageHeadMarker);
  const int hit = text::Find(documentationText, key, 1, text::Case::Ignore);
  const int start = hit + text::Length(key);
  const int end = text::Find(documentationText, kPageSeparator, start, text::Case::Ignore);
  return text::Mid(documentationText, start, end - start);
}

}  // namespace velmora::store
