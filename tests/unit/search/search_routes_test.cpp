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
    // The names enter the index in this order, so row 0 is GetWindow and row 1 is GetWindowText;
    // the tests below rely on those row numbers.
    w.loadPages({{"GetWindow", "<html>first page</html>"}, {"GetWindowText", "<html>text</html>"}});
    events = app::MakeMainWindowEvents(w.world);
  }
  // Sends one event straight to the main window's sink. Tests put the control into its new state
  // first, then raise the event that reports it.
  void Raise(platform::EventKind kind, const std::string& source, int arg1 = 0) {
    platform::Event event;
    event.kind = kind;
    event.source = source;
    event.arg1 = arg1;
    events->onEvent(*w.fake.toolkit.window(ui::kMainWindowName), event);
  }

  SearchWorld w;
  // Declared after the world it was made from, so it is destroyed before that world.
  std::unique_ptr<platform::EventSink> events;
};

TEST_F(SearchRoutesTest, TheFilterBoxAndTheIndex) {
  using platform::EventKind;
  w.filterEdit().setText("getwindowtext");
  Raise(EventKind::TextChanged, "编辑框1");
  EXPECT_EQ(w.selected(), Names{"GetWindowText"});

  Raise(EventKind::KeyPressed, "编辑框1", 13);
  EXPECT_EQ(w.indexList().current(), 1);

  w.indexList().userSelects(0);
  Raise(EventKind::ItemSelected, "列表框1");
  EXPECT_EQ(w.world.globals.pageHistory, (Names{"apiindex", "GetWindow"}));
}

TEST_F(SearchRoutesTest, TheSearchButtonTheKeywordBoxAndTheResults) {
  using platform::EventKind;
  w.modeCombo().setCurrent(3);
  w.keywordEdit().setText("text");
  Raise(EventKind::Clicked, "按钮1");
  EXPECT_EQ(w.resultList().items(), Names{"GetWindowText"});

  w.keywordEdit().setText("first");
  // The keyword has already changed, but an ordinary key leaves the old result standing; only key
  // 13 below runs the search again.
  Raise(EventKind::KeyPressed, "编辑框2", 'A');
  EXPECT_EQ(w.resultList().items(), Names{"GetWindowText"});
  Raise(EventKind::KeyPressed, "编辑框2", 13);
  EXPECT_EQ(w.resultList().items(), Names{"GetWindow"});

  w.resultList().userSelects(0);
  Raise(EventKind::ItemSelected, "列表框2");
  // The first entry comes from SearchWorld. Each search added its single hit, and choosing the
  // result added GetWindow again, so repeats are kept.
  EXPECT_EQ(w.world.globals.pageHistory,
            (Names{"apiindex", "GetWindowText", "GetWindow", "GetWindow"}));
}

}  // namespace
}  // namespace velmora::search
