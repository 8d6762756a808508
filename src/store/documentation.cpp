#include "store/documentation.h"

#include "store/page_marks.h"
#include "text/text.h"

namespace velmora::store {
namespace {

constexpr int kDocumentationAlgorithm = 2;
constexpr std::string_view kDamagedResource = "资源被破坏，请重新安装本软件。";

// The page's HTML, from its first byte to the next separator, as the lookup cuts it.
std::string PageTextFrom(std::string_view documentationText, int start) {
  const int end = text::Find(documentationText, kPageSeparator, start, text::Case::Ignore);
  return text::Mid(documentationText, start, end - start);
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
    world.platform.toolkit.messageBox(std::string(kDamagedResource),
                                      platform::kMessageBoxExclamationIcon);
    world.platform.toolkit.endProgram(platform::ExitStatus::Failure);
  }
  world.globals.documentationText = std::move(plain);
}

std::string FindPageText(const PageHeadTable& heads, std::string_view documentationText,
                         std::string_view name) {
  const PageHeadHit hit = FindPageHead(heads, documentationText, name);
  if (!hit.decided) return FindPageTextByLiteralScan(documentationText, name);
  const int start = hit.position + text::Length(name) + text::Length(kPageHeadMarker);
  if (hit.position == -1) return PageTextFrom(documentationText, start);
  return text::Mid(documentationText, start, hit.pageEnd - start);
}

std::string FindPageTextByLiteralScan(std::string_view documentationText, std::string_view name) {
  const std::string key = std::string(name) + std::string(kPageHeadMarker);
  const int hit = text::Find(documentationText, key, 1, text::Case::Ignore);
  return PageTextFrom(documentationText, hit + text::Length(key));
}

}  // namespace velmora::store
