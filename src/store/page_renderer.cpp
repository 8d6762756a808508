#include "store/page_renderer.h"

#include <string_view>

#include "store/documentation.h"
#include "store/page_history.h"
#include "store/page_marks.h"
#include "store/page_rendering.h"

namespace velmora::store {
namespace {

// Without the page file no page can be shown at all, so the program ends.
void EndWithoutPageFile(app::World& world) {
  world.platform.toolkit.messageBox("无法创建内存文件!", platform::kMessageBoxStopIcon);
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

}  // namespace

std::string TempPageFilePath(app::World& world) {
  return world.platform.folders.temporaryFolder() + std::string(kTempPageFileName);
}

void ShowPage(app::World& world, const std::string& name, ShowPageOptions options) {
  auto& main = world.main;
  main.progressBar->setPosition(0);
  main.progressBar->setMaximum(100);

  std::string page = FindPageText(world.pageHeads, world.globals.documentationText, name);
  const std::string path = TempPageFilePath(world);

  OpenPageFile(world, path);

  page = RenderPage(page, name);
  main.progressBar->setPosition(40);

  WriteAndClosePageFile(world, page);

  if (options.markKeyword) {
    OpenPageFile(world, path);
    page = MarkKeyword(page, world.globals.searchKeyword);
    WriteAndClosePageFile(world, page);
  } else if (main.browser->address() != path) {
    main.browser->setAddress(path);
  }
  world.shownPage = {name, options.markKeyword};

  main.browser->reload(4);
  main.progressBar->setPosition(60);
  if (!options.doNotRecord) RecordPage(world.globals, name);
  main.progressBar->setPosition(100);
}

}  // namespace velmora::store
