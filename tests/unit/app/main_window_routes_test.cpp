// The main window's own wiring: every item of the menu 操作 reaches the routine meant for it, seen
// by what each one leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "app/window_events.h"
#include "unit/convert/function_page.h"
#include "unit/store/loaded_world.h"
#include "unit/ui/main_window_world.h"

namespace velmora::app {
namespace {

const std::string kTempPage = "C:\\Temp\\Tem.htm";
const std::string kIndexPage = "<html>index</html>";
const std::string kSecondPage = "<html>second</html>";
const std::string kFunctionPage = convert::testing::FunctionPage(
    {"GetDC",
     "Declare Function GetDC Lib &quot;user32&quot; Alias &quot;GetDC&quot; (ByVal hwnd As Long) "
     "As Long",
     {{"hwnd", "Long，窗口的句柄"}}});

// What a menu item leaves behind, in the terms that tell the items apart; by default the state
// the world starts in.
struct Outcome {
  int position = 2;
  std::size_t pagesRecorded = 3;
  std::string shown = kFunctionPage;  // the page file
  std::size_t copies = 0;
  std::size_t viewerStarts = 0;
  int minimizes = 0;
  bool visible = true;
  bool ended = false;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "position " << o.position << ", " << o.pagesRecorded << " pages, shown " << o.shown << ", "
      << o.copies << " copies, " << o.viewerStarts << " viewer starts, " << o.minimizes
      << " minimizes, " << (o.visible ? "visible" : "hidden") << (o.ended ? ", ended" : "");
}

// Alpha on screen between two pages of the history, its declaration in the page file, the window
// shown with its tray icon, and the main window's real routes.
struct MenuWorld {
  MenuWorld() : routes(MakeMainWindowEvents(main.world)) {
    main.world.globals.documentationText = velmora::testing::DocumentationOf(
        {{"apiindex", kIndexPage}, {"Alpha", "<html>first</html>"}, {"Beta", kSecondPage}});
    main.world.globals.pageHistory = {"apiindex", "Alpha", "Beta"};
    main.world.globals.historyPosition = 2;
    main.fake.files.put(kTempPage, kFunctionPage);
    main.fake.files.put("C:\\WINDOWS\\notepad.exe", "viewer");
    main.fake.toolkit.setTrayIcon(main.window(), "icon", "tip");
    main.window().setVisible(true);
  }

  Outcome Choose(const std::string& item) {
    Outcome o;
    platform::Event event;
    event.kind = platform::EventKind::MenuItemSelected;
    event.source = item;
    try {
      routes->onEvent(main.window(), event);
    } catch (const fake::ProgramEnded&) {
      o.ended = true;
    }
    o.position = main.world.globals.historyPosition;
    o.pagesRecorded = main.world.globals.pageHistory.size();
    o.shown = main.fake.files.content(kTempPage);
    o.copies = main.fake.clipboard.texts().size();
    o.viewerStarts = main.fake.starter.commandLines().size();
    for (const auto& call : main.fake.win32.calls()) {
      o.minimizes += call.function == "SendMessageA" && call.args[2] == platform::kScMinimize;
    }
    o.visible = main.window().visible();
    return o;
  }

  ui::testing::MainWindowWorld main;
  std::unique_ptr<platform::EventSink> routes;
};

TEST(MainWindowRoutes, EachMenuItemReachesItsOwnRoutine) {
  const struct Case {
    const char* item;
    Outcome outcome;
  } cases[] = {
      {"复制源代码", {.copies = 1}},
      {"查看源代码", {.viewerStarts = 1}},
      {"回到目录", {.position = 4, .pagesRecorded = 4, .shown = kIndexPage}},
      {"后退", {.position = 1, .shown = kIndexPage}},
      {"前进", {.position = 3, .shown = kSecondPage}},
      {"隐藏", {.minimizes = 1, .visible = false}},
      {"退出", {.ended = true}},
  };

  // The table covers the menu as the form builds it, separators aside.
  MenuWorld design;
  const platform::Menu& menu = *design.main.world.main.operationsMenu;
  std::set<std::string> items;
  for (int i = 0; i < menu.itemCount(); ++i) {
    if (!menu.isSeparator(i)) items.insert(menu.itemCaption(i));
  }
  std::set<std::string> covered;
  for (const Case& c : cases) covered.insert(c.item);
  EXPECT_EQ(covered, items);

  for (const Case& c : cases) {
    MenuWorld w;
    EXPECT_EQ(w.Choose(c.item), c.outcome) << c.item;
  }
}

}  // namespace
}  // namespace velmora::app
