#include "store/page_renderer.h"

#include <string_view>

#include "store/documentation.h"
#include "store/page_history.h"
#include "store/page_marks.h"
#include "text/text.h"

namespace velmora::store {
namespace {

using text::Case;

constexpr std::string_view kHeadText = "<html><head>\r\n<meta http-equiv";
constexpr std::string_view kHttpEquiv = "http-equiv";
// The head rewrite applies only where the word opens the page's head, within its first 19 bytes.
constexpr int kHeadRewriteLimit = 19;

constexpr std::string_view kPlainPictureTag =
    "<img src=\"AngleArc.gif\" alt=\"AngleArc.gif (1417 字节)\"";
constexpr std::string_view kMarkedPictureTag =
    "<img src=\"<font style='color:red;background-color:#ffff66'>AngleArc</font>.gif\" "
    "alt=\"<font style='color:red;background-color:#ffff66'>AngleArc</font>.gif (1417 字节)\"";

// Without the page file no page can be shown at all, so the program ends.
void EndWithoutPageFile(app::World& world) {
  world.platform.toolkit.messageBox("无法创建内存文件!", 16);
  world.platform.toolkit.endProgram(platform::ExitStatus::Failure);
}

// Opens the page file for rewriting with writing denied to others.
void OpenPageFile(app::World& world, const std::string& path) {
  world.globals.tempPageFileNumber = world.platform.files.openForRewrite(path);
  if (world.globals.tempPageFileNumber == 0) EndWithoutPageFile(world);
}

// A page that did not fit on the disk would show as part of itself: the same end as no file.
void WriteAndClosePageFile(app::World& world, const std::string& page) {
  const bool written = world.platform.files.writeText(world.globals.tempPageFileNumber, page);
  world.platform.files.close(world.globals.tempPageFileNumber);
  if (!written) EndWithoutPageFile(world);
}

std::string RemoveMarkerRemnants(std::string page) {
  for (std::string_view remnant : {"开割", "割点", "开割点", "m^"}) {
    page = text::Delete(page, remnant, Case::Ignore);
  }
  return page;
}

std::string RewriteHead(std::string page) {
  const int p = text::Find(page, kHttpEquiv, 1, Case::Ignore);
  if (p < 1 || p > kHeadRewriteLimit) return page;
  return std::string(kHeadText) + page.substr(static_cast<std::size_t>(p - 1) + kHttpEquiv.size());
}

}  // namespace

std::string TempPageFilePath(app::World& world) {
  return world.platform.folders.temporaryFolder() + std::string(kTempPageFileName);
}

void ShowPage(app::World& world, const std::string& name, bool doNotRecord, bool markKeyword) {
  auto& main = world.main;
  main.progress1->setPosition(0);
  main.progress1->setMaximum(100);

  std::string page = FindPageText(world.pageHeads, world.globals.documentationText, name);
  const std::string path = TempPageFilePath(world);

  OpenPageFile(world, path);

  page = RemoveMarkerRemnants(std::move(page));
  page = RewriteHead(std::move(page));
  const std::string nameMark = std::string(kNameMarkOpen) + name + std::string(kNameMarkClose);
  page = text::Replace(page, name, nameMark, Case::Ignore);
  page = text::Replace(page, kMarkedPictureTag, kPlainPictureTag, Case::Ignore);
  main.progress1->setPosition(40);

  WriteAndClosePageFile(world, page);

  if (markKeyword) {
    const std::string& keyword = world.globals.searchKeyword;
    const std::string keywordMark =
        std::string(kKeywordMarkOpen) + keyword + std::string(kKeywordMarkClose);
    OpenPageFile(world, path);
    page = text::Replace(page, keyword, keywordMark, Case::Ignore);
    page = text::Replace(page, kForwardLinkEnd, kSearchNote, Case::Ignore);
    WriteAndClosePageFile(world, page);
  } else if (main.browser1->address() != path) {
    main.browser1->setAddress(path);
  }

  main.browser1->reload(4);
  main.progress1->setPosition(60);
  if (!doNotRecord) RecordPage(world.globals, name);
  main.progress1->setPosition(100);
}

}  // namespace velmora::store
