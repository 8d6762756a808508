/*
 * Runs the documentation loading against an in-memory platform and checks what it leaves behind:
 * the index list, the cache file, the status captions, the pauses and the exit status. A start
 * without a cache scans the documentation and writes the names newest first; a later start, given
 * that cache, fills the list from it in the stored order. Start holds one such run, and passing an
 * earlier Start hands over its cache file. Damaged data must end the program, which the fake
 * platform reports by throwing ProgramEnded.
 */
#include "store/documentation_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "store/index_walk.h"
#include "ui/splash_handlers.h"
#include "unit/store/loaded_world.h"

namespace velmora::store {
namespace {

using testing::DocumentationOf;
using testing::Page;

const std::string kCache = "C:\\Velmora\\List.Dll";
const std::string kPicture = "C:\\Temp\\AngleArc.gif";
// Waitable timers count in units of 100 nanoseconds, and a negative due time is relative to now:
// 100000 units are 10 milliseconds.
constexpr std::int64_t kTenMilliseconds = -100000;
constexpr std::int64_t kTwoSeconds = -20000000;

// Every set starts with two pages that the scan skips, apiindex by its name and ctr_msg1 for its
// digit 1, so exactly `functions` names get listed.
std::vector<Page> Pages(int functions) {
  std::vector<Page> pages = {{"apiindex", "<html>index</html>"}, {"ctr_msg1", "<html>cat</html>"}};
  for (int i = 0; i < functions; ++i) {
    // Only the letters a..j and the digits 0 and 9: every one of these names is listed.
    std::string name = "Fn";
    // Writes the decimal digits of i as letters, lowest digit first: 12 gives "Fncb". The size
    // test forces one pass for i = 0, which gives "Fna" instead of a bare "Fn".
    for (int n = i; n > 0 || name.size() == 2; n /= 10) name += static_cast<char>('a' + n % 10);
    pages.push_back({name, "<html>" + name + "</html>"});
  }
  return pages;
}

// The program's world for one start: the documentation sealed as the build seals it, and the
// cache constants that its first-run scan gives.
struct Start {
  // SealedData fills `block` and returns data that points into it. `block` is therefore a member,
  // declared before `w` so that it outlives the world. From `previous` only the cache file is
  // taken over, and nothing happens if that run left none.
  explicit Start(const std::vector<Page>& pages, testing::LoadedWorld* previous = nullptr) {
    w = std::make_unique<testing::LoadedWorld>(testing::SealedData(pages, block));
    if (previous != nullptr && previous->fake.files.exists(kCache)) {
      w->fake.files.put(kCache, previous->fake.files.content(kCache));
    }
  }
  // The due times of all timers set so far, in call order; the due time is the second argument of
  // SetWaitableTimer.
  std::vector<std::int64_t> pauses() const {
    std::vector<std::int64_t> due;
    for (const auto& call : w->fake.win32.calls()) {
      if (call.function == "SetWaitableTimer") due.push_back(call.args.at(1));
    }
    return due;
  }
  std::string block;
  std::unique_ptr<testing::LoadedWorld> w;
};

TEST(LoadDocumentation, FirstRunScansInPageOrderAndWritesTheCache) {
  Start start({{"apiindex", "<html>index</html>"},
               {"ctr_msg1", "<html>cat</html>"},
               {"Beep", "<html>b</html>"},
               {"  ", "<html>blank</html>"},
               {"Get Thing", "<html>spaced</html>"},
               {"SetPixelV", "<html>v</html>"},
               {"Polyline16", "<html>skipped: holds 1 and 6</html>"},
               {"Rect09", "<html>0 and 9 are no category digits</html>"},
               {"APIINDEX", "<html>case counts in the skip test</html>"}});
  auto& w = *start.w;
  LoadDocumentation(w.world);

  EXPECT_EQ(w.indexList().items(),
            (std::vector<std::string>{"Beep", "Get Thing", "SetPixelV", "Rect09", "APIINDEX"}));
  // The cache holds the list backwards, with a bar after every name, the last one included.
  EXPECT_EQ(w.fake.cipher.decrypt(w.fake.files.content(kCache), "index", 1),
            "APIINDEX|Rect09|SetPixelV|Get Thing|Beep|");
  // Seven pages counted (the blank one and the empty last pass among them), each paused for.
  EXPECT_EQ(start.pauses(), std::vector<std::int64_t>(7, kTenMilliseconds));
  EXPECT_EQ(w.statusLine().captions().front(), "首次运行，数据正初始化[0%]\r\nBeep");
  EXPECT_FALSE(w.indexList().disabled());
  EXPECT_FALSE(w.indexList().redrawSuspended());
}

TEST(LoadDocumentation, EndsTheStartUpWithTheCategoryIndexShown) {
  Start start(Pages(3));
  auto& w = *start.w;
  LoadDocumentation(w.world);

  EXPECT_EQ(w.fake.files.content(kPicture), "GIF87a");
  EXPECT_EQ(w.splash<fake::FakeTimer>("时钟2").period(), 1000);
  ASSERT_EQ(w.fake.toolkit.trayChanges().size(), 1u);
  EXPECT_TRUE(w.fake.toolkit.trayChanges()[0].installed);
  EXPECT_EQ(w.fake.toolkit.trayChanges()[0].tip, "Velmora Quenby软件 Dravo收集");
  EXPECT_EQ(w.fake.toolkit.trayChanges()[0].iconSize, w.world.main.window->icon().size());
  EXPECT_EQ(w.tempPage(), "<html>index</html>");
  // One entry comes from the LoadedWorld constructor, the second from the page shown at the end of
  // loading.
  EXPECT_EQ(w.world.globals.pageHistory, (std::vector<std::string>{"apiindex", "apiindex"}));
  EXPECT_EQ(w.world.globals.historyPosition, 2);
}

TEST(LoadDocumentation, APictureAlreadyThereIsNotWrittenAgain) {
  Start start(Pages(1));
  start.w->fake.files.put(kPicture, "ours");
  start.w->world.splash.window->destroy();  // the user closed the splash window meanwhile
  LoadDocumentation(start.w->world);
  EXPECT_EQ(start.w->fake.files.content(kPicture), "ours");
  // With the splash window gone, the loading must not set a period on that window's timer.
  EXPECT_EQ(start.w->splash<fake::FakeTimer>("时钟2").periods(), std::vector<int>{});
}

TEST(LoadDocumentation, TheNextStartFillsFromTheCacheInReverseOrder) {
  Start first(Pages(30));
  LoadDocumentation(first.w->world);
  // The first run lists in page order but stores newest first, so the start that reads the cache
  // shows the reverse of this list.
  std::vector<std::string> expected = first.w->indexList().items();
  std::reverse(expected.begin(), expected.end());

  Start second(Pages(30), first.w.get());
  auto& w = *second.w;
  LoadDocumentation(w.world);
  EXPECT_EQ(w.indexList().items(), expected);
  // A pause after names 9, 19 and 29; percentages of 7.42 rounded down.
  EXPECT_EQ(second.pauses(), std::vector<std::int64_t>(3, kTenMilliseconds));
  // Index 6 is the seventh name: 7 / 7.42 is 0.94 and shows 0, 8 / 7.42 is 1.07 and shows 1, 30 /
  // 7.42 is 4.04 and shows 4.
  const auto captions = w.statusLine().captions();
  EXPECT_EQ(captions[6], "正载入[0%]\r\n" + expected[6]);
  EXPECT_EQ(captions[7], "正载入[1%]\r\n" + expected[7]);
  EXPECT_EQ(captions[29], "正载入[4%]\r\n" + expected[29]);
}

TEST(LoadDocumentation, ADamagedCacheIsRejectedDeletedAndEndsTheProgram) {
  // A good cache for these pages is "Fnc|Fnb|Fna|": twelve bytes, three names.
  fake::FakeCipher cipher;
  const auto sealed = [&](const char* names) { return cipher.encrypt(names, "index", 1); };
  std::string tampered = sealed("Fnc|Fnb|Fna|");
  // Flipping one bit keeps the size right, so this case gets past the size check and must fail in
  // decryption.
  tampered.back() ^= 1;
  // Size and name count are varied separately, so neither check can stand in for the other:
  // "Fncc|Fnbbbb|" has twelve bytes but two names, "Fncc|Fnb|Fna|" has three names but thirteen
  // bytes.
  const struct Case {
    const char* what;
    std::string cache;
  } cases[] = {
      {"right size, one name short", sealed("Fncc|Fnbbbb|")},
      {"right size, one name more", sealed("Fn|Fb|Fa|Fd|")},
      {"wrong size", sealed("Fnc|Fnb|Fna|") + "x"},
      {"wrong size, right count", sealed("Fncc|Fnb|Fna|")},
      {"far too large", sealed("Fnc|Fnb|Fna|") + std::string(1 << 20, 'x')},
      {"unreadable, or no plain file", ""},
      {"failing authentication", tampered},
  };
  for (const Case& c : cases) {
    // Each case needs a world of its own, because a rejected cache is deleted and the exit status
    // stays set.
    Start start(Pages(3));
    auto& w = *start.w;
    w.fake.files.put(kCache, c.cache);

    EXPECT_THROW(LoadDocumentation(w.world), fake::ProgramEnded) << c.what;
    EXPECT_EQ(w.fake.toolkit.exitStatus(), platform::ExitStatus::Failure) << c.what;
    // Never more of the file than it takes to see that its size is wrong.
    const std::vector<fake::FileRead> reads = w.fake.files.reads();
    ASSERT_EQ(reads.size(), 1u) << c.what;
    EXPECT_EQ(reads[0].path, kCache);
    // One byte beyond the expected size is enough to tell that a file is too long, so even the
    // case with a megabyte appended is not read whole.
    EXPECT_EQ(reads[0].limit, w.world.data.indexCacheSize + 1) << c.what;
    EXPECT_EQ(w.statusLine().caption(), "正载入[0%]\r\n数据文件被破坏，请重启修复……") << c.what;
    EXPECT_EQ(w.statusLine().redrawCount(), 1) << c.what;
    EXPECT_FALSE(w.fake.files.exists(kCache)) << c.what;
    EXPECT_EQ(start.pauses(), std::vector<std::int64_t>{kTwoSeconds}) << c.what;
    EXPECT_TRUE(w.indexList().items().empty()) << c.what;
  }
}

TEST(LoadDocumentation, ADamagedBlockEndsBeforeTheIndexIsTouched) {
  Start start(Pages(1));
  auto& w = *start.w;
  start.block.push_back('x');
  // The view is set again because push_back may move the string's bytes. The expected length keeps
  // its old value, so the block is now one byte too long.
  w.world.data.documentationBlock = start.block;
  EXPECT_THROW(LoadDocumentation(w.world), fake::ProgramEnded);
  EXPECT_EQ(w.fake.toolkit.exitStatus(), platform::ExitStatus::Failure);
  EXPECT_FALSE(w.indexList().disabled());
  // Neither the cache nor the picture may be written once the block has been rejected.
  EXPECT_TRUE(w.fake.files.writes().empty());
}

// Runs `probe` at every wait of a pause, where the loading hands the screen back for a moment.
void OnEachWait(Start& start, std::function<void()> probe) {
  start.w->fake.win32.setEventsPending([probe = std::move(probe)] {
    probe();
    return false;
  });
}

TEST(LoadDocumentation, TheStatusLineShowsTheNameNumberOverSevenPointFortyTwo) {
  Start first(Pages(742));
  LoadDocumentation(first.w->world);
  Start second(Pages(742), first.w.get());
  LoadDocumentation(second.w->world);

  // Numbers on both sides of a rounding step: 7 gives 0.94 and 8 gives 1.07, 52 gives just over 7,
  // and 742 reaches exactly 100.
  const struct Case {
    std::size_t number;
    const char* percent;
  } cases[] = {{1, "0"}, {7, "0"}, {8, "1"}, {52, "7"}, {742, "100"}};
  const auto scanned = first.w->statusLine().captions();
  const auto cached = second.w->statusLine().captions();
  // One caption for each listed name; the two skipped pages set none.
  ASSERT_EQ(scanned.size(), 742u);
  ASSERT_EQ(cached.size(), 742u);
  for (const Case& c : cases) {
    const std::size_t at = c.number - 1;
    EXPECT_EQ(scanned[at], "首次运行，数据正初始化[" + std::string(c.percent) + "%]\r\n" +
                               first.w->indexList().items()[at]);
    EXPECT_EQ(cached[at],
              "正载入[" + std::string(c.percent) + "%]\r\n" + second.w->indexList().items()[at]);
  }
}

TEST(LoadDocumentation, FillingFromTheCachePausesAfterTheNamesWhoseNumberEndsInNine) {
  Start first(Pages(30));
  LoadDocumentation(first.w->world);
  Start second(Pages(30), first.w.get());
  std::vector<std::size_t> namesAtWaits;
  OnEachWait(second, [&] { namesAtWaits.push_back(second.w->indexList().items().size()); });
  LoadDocumentation(second.w->world);
  // The wait comes after the name has been added, so the ninth name is already in the list at the
  // first one.
  EXPECT_EQ(namesAtWaits, (std::vector<std::size_t>{9, 19, 29}));
}

TEST(LoadDocumentation, TheScanSkipsNamesWithTheDigitsOneToEightOnly) {
  std::vector<Page> pages;
  std::vector<std::string> listed;
  for (char digit = '0'; digit <= '9'; ++digit) {
    const std::string name = std::string("Get") + digit + "Rect";
    pages.push_back({name, "<html>" + name + "</html>"});
    if (digit == '0' || digit == '9') listed.push_back(name);
  }
  Start start(pages);
  LoadDocumentation(start.w->world);
  EXPECT_EQ(start.w->indexList().items(), listed);
}

TEST(LoadDocumentation, ABlankNameIsCountedInThePercentageButNeverShown) {
  // The blank page is the first counted: the seventh name listed is the eighth counted.
  std::vector<Page> pages = {{"   ", "<html>blank</html>"}};
  std::vector<std::string> captions;
  for (const char* name : {"Fa", "Fb", "Fc", "Fd", "Fe", "Ff", "Fg"}) {
    pages.push_back({name, "<html>page</html>"});
    // Fg is the eighth page counted, and 8 / 7.42 rounds down to 1. If the blank page were not
    // counted, Fg would be number 7 and show 0.
    const char* percent = std::string(name) == "Fg" ? "1" : "0";
    captions.push_back("首次运行，数据正初始化[" + std::string(percent) + "%]\r\n" + name);
  }
  Start start(pages);
  LoadDocumentation(start.w->world);
  EXPECT_EQ(start.w->statusLine().captions(), captions);
}

TEST(LoadDocumentation, TheLoadTimerIsStoppedBeforeTheLoadingBegins) {
  Start start(Pages(2));
  auto& loadTimer = start.w->splash<fake::FakeTimer>("时钟1");
  ASSERT_EQ(loadTimer.period(), 300);
  std::vector<int> periodsAtWaits;
  OnEachWait(start, [&] { periodsAtWaits.push_back(loadTimer.period()); });
  ui::OnSplashLoadTimer(start.w->world);
  // Without this check the comparison below would also pass if no wait had occurred at all.
  ASSERT_FALSE(periodsAtWaits.empty());
  EXPECT_EQ(periodsAtWaits, std::vector<int>(periodsAtWaits.size(), 0));
  // The period is set exactly once, to 0, so the timer is not started again after the loading.
  EXPECT_EQ(loadTimer.periods(), std::vector<int>{0});
}

}  // namespace
}  // namespace velmora::store
