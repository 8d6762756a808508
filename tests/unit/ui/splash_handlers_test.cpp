// The splash's two timers around the loading: a splash closed while it loads hands over to no
// window; the tray icon leads back to the program, and where the desktop has no tray the program
// ends once the loading is done instead of running on unseen.
#include "ui/splash_handlers.h"

#include <gtest/gtest.h>

#include "unit/store/loaded_world.h"

namespace velmora::ui {
namespace {

struct SplashStart {
  SplashStart()
      : w(velmora::testing::SealedData(
            {{"apiindex", "<html>index</html>"}, {"Beep", "<html>b</html>"}}, block)) {}

  fake::FakeTimer& closeTimer() { return w.splash<fake::FakeTimer>("时钟2"); }

  std::string block;
  velmora::testing::LoadedWorld w;
};

TEST(SplashHandlers, TheSplashLeftOpenHandsOverToTheMainWindow) {
  SplashStart start;
  OnSplashLoadTimer(start.w.world);
  EXPECT_EQ(start.closeTimer().period(), 1000);
  EXPECT_EQ(start.w.fake.toolkit.endProgramCalls(), 0);

  OnSplashCloseTimer(start.w.world);
  EXPECT_TRUE(start.w.world.main.window->visible());
  EXPECT_FALSE(start.w.world.splash.window->exists());
}

// The user closes the splash during the loading's first pause, with or without a tray.
struct ClosedCase {
  const char* name;
  bool trayAvailable;
  bool ends;
};

class SplashClosedWhileLoading : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(SplashClosedWhileLoading, NoWindowIsShownAndOnlyATrayKeepsTheProgramGoing) {
  SplashStart start;
  auto& toolkit = start.w.fake.toolkit;
  toolkit.setSystemTrayAvailable(GetParam().trayAvailable);
  start.w.fake.win32.setEventsPending([&] {
    if (start.w.world.splash.window->exists()) start.w.world.splash.window->destroy();
    return false;
  });

  if (GetParam().ends) {
    EXPECT_THROW(OnSplashLoadTimer(start.w.world), fake::ProgramEnded);
    EXPECT_EQ(toolkit.exitRoutineRuns(), 0) << "no exit routine was registered here";
    EXPECT_FALSE(toolkit.trayInstalled()) << "no icon stays behind";
  } else {
    OnSplashLoadTimer(start.w.world);
    EXPECT_TRUE(toolkit.trayInstalled()) << "the way back to the program";
  }
  EXPECT_EQ(toolkit.endProgramCalls(), GetParam().ends ? 1 : 0);
  EXPECT_EQ(start.closeTimer().periods(), std::vector<int>{}) << "时钟2 never started";
  EXPECT_FALSE(start.w.world.main.window->visible());
  // The loading itself went through to its end either way.
  EXPECT_EQ(start.w.world.globals.pageHistory.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Trays, SplashClosedWhileLoading,
                         ::testing::Values(ClosedCase{"WithATray", true, false},
                                           ClosedCase{"WithoutATray", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::ui
