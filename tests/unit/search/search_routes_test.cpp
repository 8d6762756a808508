// The main window's events reach the filter and the searches.
#include <gtest/gtest.h>

#include "app/window_events.h"
#include "ui/forms.h"
#include "unit/search/search_world.h"

namespace velmora::search {
namespace {

using testing::Names;
using testing::SearchWorld;

class SearchRoutesTest : public ::testing::Test {
 protected:
  SearchRoutesTest() {
    w.loadPages({{"GetWindow", "<html>first page</html>"}, {"GetWindowText", "<html>text</html>"}});
    events = app::MakeMainWindowEvents(w.world);
  }
  void Raise(platform::EventKind kind, const std::string& source, int arg1 = 0) {
    platform::Event event;
    event.kind = kind;
    event.source = source;
    event.arg1 = arg1;
    events->onEvent(*w.fake.toolkit.window(ui::kMainWindowName), event);
  }

  SearchWorld w;
  std::unique_ptr<platform::EventSink> events;
};

TEST_F(SearchRoutesTest, TheFilterBoxAndTheIndex) {
  using platform::EventKind;
  w.edit1().setText("getwindowtext");
  Raise(EventKind::TextChanged, "编辑框1");
  EXPECT_EQ(w.selected(), Names{"GetWindowText"});

  Raise(EventKind::KeyPressed, "编辑框1", 13);
  EXPECT_EQ(w.list1().current(), 1);

  w.list1().userSelects(0);
  Raise(EventKind::ItemSelected, "列表框1");
  EXPECT_EQ(w.world.globals.pageHistory, (Names{"apiindex", "GetWindow"}));
}

TEST_F(SearchRoutesTest, TheSearchButtonTheKeywordBoxAndTheResults) {
  using platform::EventKind;
  w.combo1().setCurrent(3);
  w.edit2().setText("text");
  Raise(EventKind::Clicked, "按钮1");
  EXPECT_EQ(w.list2().items(), Names{"GetWindowText"});

  w.edit2().setText("first");
  Raise(EventKind::KeyPressed, "编辑框2", 'A');
  EXPECT_EQ(w.list2().items(), Names{"GetWindowText"});
  Raise(EventKind::KeyPressed, "编辑框2", 13);
  EXPECT_EQ(w.list2().items(), Names{"GetWindow"});

  w.list2().userSelects(0);
  Raise(EventKind::ItemSelected, "列表框2");
  EXPECT_EQ(w.world.globals.pageHistory,
            (Names{"apiindex", "GetWindowText", "GetWindow", "GetWindow"}));
}

}  // namespace
}  // namespace velmora::search
