#pragma once
// One world of the program: the platform it runs on, its globals, its two windows' controls and
// the data built into it. Handlers are free functions over a World, so a test can make a fresh
// one against the fake platform and look at everything a handler left behind.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "world/globals.h"
#include "world/page_head_table.h"

namespace velmora::app {

// The controls of the two windows, named for their job. The forms, the event routes and the
// binding know each control by its design name (按钮1, 列表框1, ...), which stands beside its
// member here: this is the one place that maps the two.
struct MainWindowControls {
  platform::Window* window = nullptr;             // MainWindow
  platform::Browser* browser = nullptr;           // 超文本浏览框1
  platform::TabControl* tabs = nullptr;           // 高级选择夹1
  platform::Button* searchButton = nullptr;       // 按钮1
  platform::Button* copyButton = nullptr;         // 按钮2
  platform::Button* exitButton = nullptr;         // 按钮3
  platform::Button* hideButton = nullptr;         // 按钮4
  platform::ProgressBar* progressBar = nullptr;   // 进度条1
  platform::BalloonTip* balloonTip = nullptr;     // 气球提示框1
  platform::HyperTextBox* categoryBox = nullptr;  // 简单超文本框1
  platform::ListBox* indexList = nullptr;         // 列表框1
  platform::ListBox* resultList = nullptr;        // 列表框2
  platform::Label* filterLabel = nullptr;         // 标签1
  platform::Label* keywordLabel = nullptr;        // 标签2
  platform::Label* modeLabel = nullptr;           // 标签3
  platform::EditBox* filterEdit = nullptr;        // 编辑框1
  platform::EditBox* keywordEdit = nullptr;       // 编辑框2
  platform::ComboBox* modeCombo = nullptr;        // 组合框1
  platform::Menu* operationsMenu = nullptr;       // 操作
};

struct SplashWindowControls {
  platform::Window* window = nullptr;      // SplashWindow
  platform::Label* statusLabel = nullptr;  // 透明标签1
  platform::Timer* loadTimer = nullptr;    // 时钟1
  platform::Timer* closeTimer = nullptr;   // 时钟2
};

// What the program carries inside itself. The passwords are build settings.
struct EmbeddedData {
  std::string_view documentationBlock;
  std::size_t documentationBlockLength = 0;  // the length the block was built with
  std::string documentationPassword;
  std::string indexCachePassword;
  std::size_t indexCacheSize = 0;    // expected size of List.Dll
  int indexCacheCount = 0;           // expected count of names in it
  std::string_view angleArcPicture;  // AngleArc.gif
};

// The page that ShowPage put on screen last, and whether the keyword pass marked it: the page
// file then holds the keyword marks, and the declaration commands convert the page as it stood
// before that pass.
struct ShownPage {
  std::string name;
  bool keywordMarked = false;
};

struct World {
  World(platform::Platform& p, EmbeddedData d) : platform(p), data(std::move(d)) {}
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  platform::Platform& platform;
  EmbeddedData data;
  Globals globals;
  // Where the pages of globals.documentationText begin, found once it is decrypted.
  store::PageHeadTable pageHeads;
  MainWindowControls main;
  SplashWindowControls splash;
  std::atomic<bool> searchWorkerRunning{false};
  ShownPage shownPage;  // UI thread only

  // The event wiring of each window; it lives as long as the world, so a window never outlives
  // the routine table it reports to.
  std::unique_ptr<platform::EventSink> mainWindowEvents;
  std::unique_ptr<platform::EventSink> splashWindowEvents;
};

}  // namespace velmora::app
