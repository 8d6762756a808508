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

struct MainWindowControls {
  platform::Window* window = nullptr;            // MainWindow
  platform::Browser* browser1 = nullptr;         // 超文本浏览框1
  platform::TabControl* tabs1 = nullptr;         // 高级选择夹1
  platform::Button* button1 = nullptr;           // 按钮1, search and stop
  platform::Button* button2 = nullptr;           // 按钮2, copy declaration
  platform::Button* button3 = nullptr;           // 按钮3, exit
  platform::Button* button4 = nullptr;           // 按钮4, hide
  platform::ProgressBar* progress1 = nullptr;    // 进度条1
  platform::BalloonTip* balloon1 = nullptr;      // 气球提示框1
  platform::HyperTextBox* hyperText1 = nullptr;  // 简单超文本框1
  platform::ListBox* list1 = nullptr;            // 列表框1, the index
  platform::ListBox* list2 = nullptr;            // 列表框2, search results
  platform::Label* label1 = nullptr;             // 标签1
  platform::Label* label2 = nullptr;             // 标签2
  platform::Label* label3 = nullptr;             // 标签3
  platform::EditBox* edit1 = nullptr;            // 编辑框1, quick filter
  platform::EditBox* edit2 = nullptr;            // 编辑框2, keyword
  platform::ComboBox* combo1 = nullptr;          // 组合框1, search mode
  platform::Menu* menu = nullptr;                // 操作
};

struct SplashWindowControls {
  platform::Window* window = nullptr;            // SplashWindow
  platform::Label* transparentLabel1 = nullptr;  // 透明标签1, the status line
  platform::Timer* timer1 = nullptr;             // 时钟1
  platform::Timer* timer2 = nullptr;             // 时钟2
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
