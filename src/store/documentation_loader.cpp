/*
 * Start-up goes from the encrypted block to the first page on screen, and later steps rely on the
 * order: the text is decrypted, the page-head table is built from it, and the name list is filled
 * before the closing ShowPage. Names come from the encrypted cache file when it exists; otherwise
 * a walk over the text supplies them and leaves that file for the next start. A cache that fails
 * its size or count check is deleted and the program is ended.
 */
#include "store/documentation_loader.h"

#include <string_view>

#include "store/documentation.h"
#include "store/index_walk.h"
#include "store/page_marks.h"
#include "store/page_renderer.h"
#include "text/text.h"
#include "world/pause.h"

namespace velmora::store {
namespace {

constexpr int kCacheAlgorithm = 1;
constexpr std::string_view kTrayTip = "Velmora Quenby软件 Dravo收集";
constexpr std::string_view kAngleArcPictureName = "AngleArc.gif";
constexpr std::string_view kCacheDamaged = "正载入[0%]\r\n数据文件被破坏，请重启修复……";

void RejectCache(app::World& world) {
  auto* label = world.splash.statusLabel;
  label->setCaption(std::string(kCacheDamaged));
  label->redraw();
  // Removed before the two-second wait, so the next start finds no cache and rebuilds it through
  // ScanIndex.
  world.platform.files.remove(IndexCacheFilePath(world));
  app::Pause(world, 2, app::PauseUnit::Seconds);
  world.platform.toolkit.endProgram(platform::ExitStatus::Failure);
}

void FillFromCache(app::World& world) {
  // One byte more than expected is enough to tell a wrong size; a huge file, a device or a pipe
  // at the path is never read further.
  const platform::Bytes sealed =
      world.platform.files.readAtMost(IndexCacheFilePath(world), world.data.indexCacheSize + 1);
  if (sealed.size() != world.data.indexCacheSize) return RejectCache(world);
  const std::string names =
      world.platform.cipher.decrypt(sealed, world.data.indexCachePassword, kCacheAlgorithm);
  const std::vector<std::string> list = text::Split(names, "|");
  // Checked before the first addItem, so a rejected cache puts no name in the list.
  if (static_cast<int>(list.size()) != world.data.indexCacheCount) return RejectCache(world);

  for (int i = 1; i <= static_cast<int>(list.size()); ++i) {
    const std::string& name = list[static_cast<std::size_t>(i - 1)];
    world.main.indexList->addItem(name);
    world.splash.statusLabel->setCaption("正载入[" + std::to_string(LoadingPercentage(i)) +
                                         "%]\r\n" + name);
    if (i % 10 == 9) app::Pause(world, 10, app::PauseUnit::Milliseconds);
  }
}

}  // namespace

std::string IndexCacheFilePath(app::World& world) {
  return world.platform.folders.programFolder() + "\\List.Dll";
}

// Truncates and has no upper limit: 7 gives 0, 8 gives 1, and 800 would give 107.
int LoadingPercentage(int n) {
  return static_cast<int>(n / 7.42);
}

// The same walk and cache text as the build's expected constants, with the list, the status line
// and the pauses on top.
std::string ScanIndex(app::World& world) {
  IndexScan scan;
  WalkIndexNames(world.globals.documentationText, [&](const std::string& name) {
    if (AddScannedName(scan, name)) {
      world.main.indexList->addItem(name);
      world.splash.statusLabel->setCaption("首次运行，数据正初始化[" +
                                           std::to_string(LoadingPercentage(scan.counted)) +
                                           "%]\r\n" + name);
    }
    // Blank names wait too, so 700 counted names ask for 7 seconds of pauses; the cache path
    // pauses only after the 9th, 19th, 29th name and so on.
    app::Pause(world, 10, app::PauseUnit::Milliseconds);
  });
  return scan.cacheText;
}

void LoadDocumentation(app::World& world) {
  DecryptDocumentation(world);
  // The table remembers this string's address and size; if the text is moved or resized later,
  // FindPageHead declines and lookups scan the whole text.
  world.pageHeads = BuildPageHeadTable(world.globals.documentationText);

  auto* indexList = world.main.indexList;
  indexList->setDisabled(true);
  indexList->suspendRedraw();

  auto& files = world.platform.files;
  const std::string cachePath = IndexCacheFilePath(world);
  if (files.exists(cachePath)) {
    FillFromCache(world);
  } else {
    const std::string cacheText = ScanIndex(world);
    files.writeAll(cachePath, world.platform.cipher.encrypt(
                                  cacheText, world.data.indexCachePassword, kCacheAlgorithm));
  }

  // No backslash is added here, so temporaryFolder() has to end with one, unlike programFolder()
  // above.
  const std::string picturePath =
      world.platform.folders.temporaryFolder() + std::string(kAngleArcPictureName);
  if (!files.exists(picturePath)) files.writeAll(picturePath, world.data.angleArcPicture);

  if (world.splash.window->exists()) world.splash.closeTimer->setPeriod(1000);
  world.platform.toolkit.setTrayIcon(*world.main.window, world.main.window->icon(),
                                     std::string(kTrayTip));
  indexList->setDisabled(false);
  indexList->resumeRedraw();
  ShowPage(world, kIndexPageName);
}

}  // namespace velmora::store
