/*
 * Describes MainWindow as plain data for the platform to build. MainWindowSpec takes the controls
 * outside the tabs from WindowControls, appends those of the three tab functions, each marked with
 * its tab's number, and adds the pop-up menu. The control names double as keys:
 * BindMainWindowControls looks up the same strings, so a name changed here has to change there
 * too.
 */
#include "ui/artwork.h"
#include "ui/category_list.h"
#include "ui/forms.h"

namespace velmora::ui {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Tabs of 高级选择夹1, 0-based.
constexpr int kChineseIndexTab = 0;
constexpr int kEnglishIndexTab = 1;
constexpr int kSearchTab = 2;

// A tab of -1 stands for a control on no tab, which is how WindowControls leaves all of its own.
ControlSpec Control(ControlKind kind, const char* name, platform::Rect place, int tab = -1) {
  ControlSpec design;
  design.kind = kind;
  design.name = name;
  design.place = place;
  design.tab = tab;
  return design;
}

ControlSpec Captioned(ControlKind kind, const char* name, platform::Rect place, const char* caption,
                      int tab = -1) {
  ControlSpec design = Control(kind, name, place, tab);
  design.caption = caption;
  return design;
}

// Leaves the tab at -1, so a caller has to set it afterwards, as EnglishIndexTab and SearchTab do.
ControlSpec PageList(const char* name, platform::Rect place) {
  ControlSpec design = Control(ControlKind::ListBox, name, place);
  design.handPointer = true;
  design.multiSelect = true;  // the quick filter selects every match
  return design;
}

std::vector<ControlSpec> WindowControls() {
  std::vector<ControlSpec> controls;
  controls.push_back(Control(ControlKind::Browser, "超文本浏览框1", {224, 8, 534, 456}));

  ControlSpec tabs = Control(ControlKind::TabControl, "高级选择夹1", {8, 8, 208, 536});
  // The order has to agree with the tab constants: 中文搜索 is item 2, the value of kSearchTab.
  tabs.items = {"中文索引", "英文索引", "中文搜索"};
  controls.push_back(tabs);

  controls.push_back(
      Captioned(ControlKind::Button, "按钮2", {232, 504, 152, 32}, "复制易代码到剪切板"));
  controls.push_back(Captioned(ControlKind::Button, "按钮4", {408, 504, 72, 32}, "隐藏"));
  controls.push_back(Captioned(ControlKind::Button, "按钮3", {504, 504, 72, 32}, "退出"));
  controls.push_back(Control(ControlKind::ProgressBar, "进度条1", {8, 549, 750, 17}));

  // Only its place matters: balloon reports pop up from there.
  ControlSpec balloon = Control(ControlKind::BalloonTip, "气球提示框1", {248, 64, 32, 24});
  balloon.visible = false;
  controls.push_back(balloon);
  return controls;
}

std::vector<ControlSpec> ChineseIndexTab() {
  ControlSpec categories =
      Control(ControlKind::HyperTextBox, "简单超文本框1", {8, 29, 176, 500}, kChineseIndexTab);
  categories.html = CategoryListHtml();
  categories.styleSheet = CategoryListStyleSheet();
  return {categories};
}

std::vector<ControlSpec> EnglishIndexTab() {
  ControlSpec index = PageList("列表框1", {8, 29, 199, 475});
  index.tab = kEnglishIndexTab;
  return {
      index,
      Captioned(ControlKind::Label, "标签1", {8, 512, 56, 16}, "绿色通道:", kEnglishIndexTab),
      Control(ControlKind::EditBox, "编辑框1", {69, 512, 135, 20}, kEnglishIndexTab),
  };
}

std::vector<ControlSpec> SearchTab() {
  ControlSpec results = PageList("列表框2", {8, 29, 199, 451});
  results.tab = kSearchTab;

  // The tag is the search control's state word: "搜" while no search runs.
  ControlSpec search =
      Captioned(ControlKind::Button, "按钮1", {156, 487, 46, 43}, "搜", kSearchTab);
  search.tag = "搜";

  // The items are the search modes 0 to 3.
  ControlSpec modes = Control(ControlKind::ComboBox, "组合框1", {56, 511, 97, 11}, kSearchTab);
  // A mode is the item's position, so 全部说明检索 is mode 2; reordering the items would change what
  // each number selects.
  modes.items = {"函数说明检索", "参数说明检索", "全部说明检索", "快部符合检索"};

  return {
      results,
      Captioned(ControlKind::Label, "标签2", {3, 490, 40, 16}, "关键字:", kSearchTab),
      Control(ControlKind::EditBox, "编辑框2", {45, 489, 107, 20}, kSearchTab),
      search,
      Captioned(ControlKind::Label, "标签3", {3, 514, 51, 16}, "检索类别:", kSearchTab),
      modes,
  };
}

platform::MenuSpec OperationsMenu() {
  platform::MenuSpec menu;
  menu.caption = "操作";
  menu.popupOnly = true;
  const auto item = [](const char* caption) { return platform::MenuItemSpec{caption, false}; };
  // The flag tells a separator from a command; the empty caption is only a filler. One value
  // serves for both dividing lines.
  const platform::MenuItemSpec separator{"", true};
  menu.items = {item("复制源代码"), item("查看源代码"), separator,
                item("回到目录"),   item("后退"),       item("前进"),
                separator,          item("隐藏"),       item("退出")};
  return menu;
}

}  // namespace

platform::WindowSpec MainWindowSpec() {
  platform::WindowSpec design;
  design.name = kMainWindowName;
  design.place = {50, 50, 770, 595};
  design.title = "VelmoraVer2.0 Quenby软件收集 velmora-project@users.noreply.example";
  design.visibleWhenLoaded = false;  // the splash window shows it when the loading is done
  design.icon = artwork::kWindowIcon;
  design.controls = WindowControls();
  // The list holds function pointers, called one by one, so the tabs' controls follow those of
  // WindowControls, 高级选择夹1 among them.
  for (auto* tab : {ChineseIndexTab, EnglishIndexTab, SearchTab}) {
    // Each call returns a fresh vector that lives until this inner loop ends, so its elements can
    // be moved out instead of copied.
    for (ControlSpec& control : tab()) design.controls.push_back(std::move(control));
  }
  design.menus = {OperationsMenu()};
  return design;
}

}  // namespace velmora::ui
