#pragma once
// The loaded windows with an index of the test's own names, and handles on the controls that the
// filter and the searches use.
#include <string>
#include <vector>

#include "unit/store/loaded_world.h"

namespace velmora::search::testing {

using velmora::testing::DocumentationOf;
using velmora::testing::LoadedWorld;
using velmora::testing::Page;
using Names = std::vector<std::string>;

struct SearchWorld : LoadedWorld {
  // The index lists `names`; the documentation holds `pages`.
  void load(const Names& names, const std::vector<Page>& pages = {}) {
    for (const std::string& name : names) list1().addItem(name);
    world.globals.documentationText = DocumentationOf(pages);
  }
  // The index lists the pages' names in their order.
  void loadPages(const std::vector<Page>& pages) {
    Names names;
    for (const Page& page : pages) names.push_back(page.name);
    load(names, pages);
  }

  fake::FakeEditBox& edit1() { return main<fake::FakeEditBox>("编辑框1"); }
  fake::FakeEditBox& edit2() { return main<fake::FakeEditBox>("编辑框2"); }
  fake::FakeButton& button1() { return main<fake::FakeButton>("按钮1"); }
  fake::FakeComboBox& combo1() { return main<fake::FakeComboBox>("组合框1"); }
  fake::FakeListBox& list2() { return main<fake::FakeListBox>("列表框2"); }
  fake::FakeBalloonTip& balloon() { return main<fake::FakeBalloonTip>("气球提示框1"); }

  Names selected() {
    Names names;
    for (int i = 0; i < list1().count(); ++i) {
      if (list1().isSelected(i)) names.push_back(list1().itemText(i));
    }
    return names;
  }
  // The texts of every balloon shown so far.
  Names reports() {
    Names texts;
    for (const fake::BalloonPopup& popup : balloon().popups()) texts.push_back(popup.text);
    return texts;
  }
};

// The report that lists `newestFirst` as a ReportList shows them.
inline std::string ReportOf(const Names& newestFirst, bool more = false) {
  std::string text = "搜寻结果\r\n\r\n";
  for (const std::string& name : newestFirst) text += name + "\r\n";
  if (more) text += "\r\n…………";
  return text;
}

}  // namespace velmora::search::testing
