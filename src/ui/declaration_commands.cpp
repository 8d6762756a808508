#include "ui/declaration_commands.h"

#include <string>

#include "convert/convert.h"
#include "store/documentation.h"
#include "store/page_renderer.h"
#include "store/page_rendering.h"
#include "ui/balloon_report.h"
#include "world/pause.h"

namespace velmora::ui {
namespace {

constexpr const char* kCopiedReport =
    "置入结果\r\n\r\n成功置入,在易语言编辑环境中按 Ctrl+V可贴入。请检查是否正确！";
constexpr const char* kCopyFailedReport = "置入结果\r\n\r\n分析错误，请手工置入";
constexpr const char* kViewFailedReport = "操作结果\r\n\r\n读取源代码出错!";
constexpr const char* kViewerMissingOpen = "在";
constexpr const char* kViewerMissingClose = "目录中未发现notepad.exe，无法运行查看器!";
constexpr int kDoneProgress = 100;

// The text whose declaration the commands give: the page file as ShowPage wrote it, name marks
// and all; a missing or unreadable file reads as empty and so gives no declaration. After the
// keyword pass the file's keyword marks would spoil the declaration (they land inside the name
// marks and tags, and write the keyword as typed in place of the page's own spelling), and they
// cannot be taken out again: so the page is rendered once more as it stood before that pass, which
// is exactly what the same page shown from the index gives.
std::string ShownPageText(app::World& world) {
  std::string pageText = world.platform.files.readAll(store::TempPageFilePath(world));
  if (pageText.empty() || !world.shownPage.keywordMarked) return pageText;
  const std::string& name = world.shownPage.name;
  return store::RenderPage(
      store::FindPageText(world.pageHeads, world.globals.documentationText, name), name);
}

std::string ShownDeclaration(app::World& world) {
  return convert::ConvertDeclaration(ShownPageText(world), world.platform.toolkit);
}

}  // namespace

void CopyDeclaration(app::World& world) {
  platform::Button& copyButton = *world.main.copyButton;
  copyButton.setDisabled(true);
  const std::string declaration = ShownDeclaration(world);
  if (!declaration.empty()) {
    world.platform.clipboard.setText(declaration);
    world.main.progressBar->setPosition(kDoneProgress);
    ShowBalloonReport(world, kCopiedReport, ReportAnchor::CopyButton);
    copyButton.setDisabled(false);
  } else {
    copyButton.setDisabled(false);
    ShowBalloonReport(world, kCopyFailedReport, ReportAnchor::CopyButton);
  }
}

void OnMenuCopyDeclaration(app::World& world) {
  CopyDeclaration(world);
}

void ViewDeclaration(app::World& world) {
  if (!world.platform.files.exists(world.platform.folders.windowsFolder() + kViewerProgramName)) {
    world.platform.toolkit.messageBox(
        kViewerMissingOpen +
            world.platform.folders.shownPath(world.platform.folders.windowsFolder()) +
            kViewerMissingClose,
        platform::kMessageBoxStopIcon);
    return;
  }
  const std::string declaration = ShownDeclaration(world);
  if (declaration.empty()) {
    ShowBalloonReport(world, kViewFailedReport, ReportAnchor::CopyButton);
    return;
  }
  const std::string viewerText = kViewerFileHeader + declaration;
  world.main.progressBar->setPosition(kDoneProgress);
  // A viewer file that could not be written would open empty or stale in the viewer.
  if (!world.platform.files.writeAll(world.platform.folders.temporaryFolder() + kViewerFileName,
                                     viewerText)) {
    ShowBalloonReport(world, kViewFailedReport, ReportAnchor::CopyButton);
    return;
  }
  app::Pause(world, 100, app::PauseUnit::Milliseconds);
  // Unquoted on purpose: the program starter finds where the viewer's path ends by itself.
  world.platform.starter.startProgram(world.platform.folders.windowsFolder() + kViewerProgramName +
                                      " " + world.platform.folders.temporaryFolder() +
                                      kViewerFileName);
}

}  // namespace velmora::ui
