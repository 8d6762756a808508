// The two forms as designed: which controls each tab holds, their kinds, places and texts, the
// popup-only menu, and the pictures of the stated sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "ui/forms.h"

namespace velmora::ui {
namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::WindowSpec;

// The result points into the window's own control list, so the caller must keep that spec in a
// variable for as long as it uses the pointer. A name that is not found gives null.
const ControlSpec* Find(const WindowSpec& window, const std::string& name) {
  for (const ControlSpec& control : window.controls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

// A set ignores order and merges equal names, so a control listed twice on a tab does not show up
// here.
std::set<std::string> NamesOnTab(const WindowSpec& window, int tab) {
  std::set<std::string> names;
  for (const ControlSpec& control : window.controls) {
    if (control.tab == tab) names.insert(control.name);
  }
  return names;
}

// Reads from the last byte down, because the highest one is stored last: E2 00 00 00 gives 226.
// The cast matters where char is signed, since E2 would otherwise be widened to a negative number
// and spoil the upper bits.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// The first byte is the highest: 00 00 00 20 gives 32, and FF D8 gives 0xFFD8. At most four bytes
// fit the result.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

TEST(FormsTest, EachTabHoldsExactlyItsControls) {
  const WindowSpec main = MainWindowSpec();
  EXPECT_EQ(NamesOnTab(main, 0), (std::set<std::string>{"简单超文本框1"}));
  EXPECT_EQ(NamesOnTab(main, 1), (std::set<std::string>{"列表框1", "标签1", "编辑框1"}));
  EXPECT_EQ(NamesOnTab(main, 2),
            (std::set<std::string>{"列表框2", "标签2", "编辑框2", "按钮1", "标签3", "组合框1"}));
  // Whichever tab is current, these stay on the window.
  EXPECT_EQ(NamesOnTab(main, -1),
            (std::set<std::string>{"超文本浏览框1", "高级选择夹1", "按钮2", "按钮4", "按钮3",
                                   "进度条1", "气球提示框1"}));
  // The sets above hold 1, 3, 6 and 7 names. The total also catches what they cannot: a name used
  // twice, or a control with some other tab number.
  EXPECT_EQ(main.controls.size(), 17u);
}

TEST(FormsTest, ControlsHaveTheirKindsPlacesAndSizes) {
  struct Expected {
    const char* name;
    ControlKind kind;
    platform::Rect place;
  };
  const std::vector<Expected> table = {
      {"超文本浏览框1", ControlKind::Browser, {224, 8, 534, 456}},
      {"高级选择夹1", ControlKind::TabControl, {8, 8, 208, 536}},
      {"按钮2", ControlKind::Button, {232, 504, 152, 32}},
      {"按钮4", ControlKind::Button, {408, 504, 72, 32}},
      {"按钮3", ControlKind::Button, {504, 504, 72, 32}},
      {"进度条1", ControlKind::ProgressBar, {8, 549, 750, 17}},
      {"气球提示框1", ControlKind::BalloonTip, {248, 64, 32, 24}},
      {"简单超文本框1", ControlKind::HyperTextBox, {8, 29, 176, 500}},
      {"列表框1", ControlKind::ListBox, {8, 29, 199, 475}},
      {"标签1", ControlKind::Label, {8, 512, 56, 16}},
      {"编辑框1", ControlKind::EditBox, {69, 512, 135, 20}},
      {"列表框2", ControlKind::ListBox, {8, 29, 199, 451}},
      {"标签2", ControlKind::Label, {3, 490, 40, 16}},
      {"编辑框2", ControlKind::EditBox, {45, 489, 107, 20}},
      {"按钮1", ControlKind::Button, {156, 487, 46, 43}},
      {"标签3", ControlKind::Label, {3, 514, 51, 16}},
      {"组合框1", ControlKind::ComboBox, {56, 511, 97, 11}},
  };
  const WindowSpec main = MainWindowSpec();
  for (const Expected& expected : table) {
    const ControlSpec* control = Find(main, expected.name);
    // Stops the test at a missing control, because the checks after it read through the pointer.
    ASSERT_NE(control, nullptr) << expected.name;
    EXPECT_EQ(control->kind, expected.kind) << expected.name;
    EXPECT_EQ(control->place.left, expected.place.left) << expected.name;
    EXPECT_EQ(control->place.top, expected.place.top) << expected.name;
    EXPECT_EQ(control->place.width, expected.place.width) << expected.name;
    EXPECT_EQ(control->place.height, expected.place.height) << expected.name;
  }
}

TEST(FormsTest, DesignTimeTexts) {
  const WindowSpec main = MainWindowSpec();
  struct Captioned {
    const char* name;
    const char* caption;
  };
  for (const Captioned& expected : std::vector<Captioned>{{"按钮2", "复制易代码到剪切板"},
                                                          {"按钮4", "隐藏"},
                                                          {"按钮3", "退出"},
                                                          {"按钮1", "搜"},
                                                          {"标签1", "绿色通道:"},
                                                          {"标签2", "关键字:"},
                                                          {"标签3", "检索类别:"},
                                                          {"编辑框1", ""},
                                                          {"编辑框2", ""}}) {
    EXPECT_EQ(Find(main, expected.name)->caption, expected.caption) << expected.name;
  }
  EXPECT_EQ(Find(main, "按钮1")->tag, "搜");
  // Compared as vectors, so the order of the tabs is fixed along with their texts. The same goes
  // for the entries of the combo box below.
  EXPECT_EQ(Find(main, "高级选择夹1")->items,
            (std::vector<std::string>{"中文索引", "英文索引", "中文搜索"}));
  EXPECT_EQ(
      Find(main, "组合框1")->items,
      (std::vector<std::string>{"函数说明检索", "参数说明检索", "全部说明检索", "快部符合检索"}));
  // Both lists are designed without entries, so whatever they show has to be put in while the
  // program runs.
  EXPECT_TRUE(Find(main, "列表框1")->items.empty());
  EXPECT_TRUE(Find(main, "列表框2")->items.empty());
}

TEST(FormsTest, OnlyTheTwoPageListsHaveTheHandPointerAndMultipleSelection) {
  const WindowSpec main = MainWindowSpec();
  for (const ControlSpec& control : main.controls) {
    const bool pageList = control.name == "列表框1" || control.name == "列表框2";
    // Comparing with the condition checks both directions: the two lists must have the setting and
    // the other controls must not. A control added later is covered without a change here.
    EXPECT_EQ(control.handPointer, pageList) << control.name;
    EXPECT_EQ(control.multiSelect, pageList) << control.name;
    // The balloon tip is never seen; every other control is.
    EXPECT_EQ(control.visible, control.name != "气球提示框1") << control.name;
  }
}

TEST(FormsTest, TheOperationsMenuOnlyPopsUp) {
  const WindowSpec main = MainWindowSpec();
  // Asserted first because front() on an empty list is undefined.
  ASSERT_EQ(main.menus.size(), 1u);
  const platform::MenuSpec& menu = main.menus.front();
  EXPECT_EQ(menu.caption, "操作");
  EXPECT_TRUE(menu.popupOnly);
  // An empty text stands for a separator, here at positions 2 and 6. The loop uses it twice, to
  // expect the separator flag and to expect an empty caption.
  const std::vector<std::string> captions = {"复制源代码", "查看源代码", "",     "回到目录", "后退",
                                             "前进",       "",           "隐藏", "退出"};
  // The sizes must agree before the loop, which indexes both lists with the same counter.
  ASSERT_EQ(menu.items.size(), captions.size());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(menu.items[i].separator, captions[i].empty()) << i;
    EXPECT_EQ(menu.items[i].caption, captions[i]) << i;
  }
}

TEST(FormsTest, MainWindowIsHiddenWithItsTitleAndIcon) {
  const WindowSpec main = MainWindowSpec();
  EXPECT_EQ(main.name, "MainWindow");
  // The splash window is the one visible when loaded, so this window has to be shown by a later
  // step.
  EXPECT_FALSE(main.visibleWhenLoaded);
  EXPECT_EQ(main.place.left, 50);
  EXPECT_EQ(main.place.top, 50);
  EXPECT_EQ(main.place.width, 770);
  EXPECT_EQ(main.place.height, 595);
  const std::string head = "VelmoraVer2.0 Quenby软件收集 ";
  // Just the beginning of the title is compared. The next check asks for something after it
  // without fixing what that is.
  EXPECT_EQ(main.title.substr(0, head.size()), head);
  EXPECT_GT(main.title.size(), head.size());
  EXPECT_TRUE(main.background.empty());

  // One PNG image of 32 x 32 with a palette (colour type 3) of at most 256 colours.
  const std::string_view icon = main.icon;
  // The PNG signature takes 8 bytes and the header chunk 25, together 33. With more than that, the
  // reads below at 16 (width), 20 (height) and 25 (colour type) stay inside the data.
  ASSERT_GT(icon.size(), 33u);
  // The first byte of a PNG file is not a letter, so the comparison starts at the second.
  EXPECT_EQ(icon.substr(1, 3), "PNG");
  EXPECT_EQ(BigEndian(icon, 16, 4), 32u);
  EXPECT_EQ(BigEndian(icon, 20, 4), 32u);
  EXPECT_EQ(static_cast<unsigned char>(icon[25]), 3);
}

TEST(FormsTest, SplashWindowShowsItsPictureAndTheStatusLine) {
  const WindowSpec splash = SplashWindowSpec();
  EXPECT_EQ(splash.name, "SplashWindow");
  EXPECT_TRUE(splash.visibleWhenLoaded);
  EXPECT_TRUE(splash.title.empty());
  EXPECT_TRUE(splash.icon.empty());
  EXPECT_EQ(splash.place.width, 512);
  EXPECT_EQ(splash.place.height, 384);
  // The three are the status label and the two timers, which the next test looks at.
  ASSERT_EQ(splash.controls.size(), 3u);

  const std::string_view picture = splash.background;
  ASSERT_GT(picture.size(), 4u);
  EXPECT_EQ(BigEndian(picture, 0, 2), 0xFFD8u);  // JPEG
  // An upper limit of 153,600 bytes, not an exact size, so the picture can be replaced by another
  // of moderate size.
  EXPECT_LT(picture.size(), 150u * 1024u);

  const ControlSpec* status = Find(splash, "透明标签1");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->kind, ControlKind::Label);
  EXPECT_EQ(status->place.left, 140);
  EXPECT_EQ(status->place.top, 250);
  EXPECT_TRUE(status->caption.empty());
  const std::string_view bmp = status->picture;
  // The size follows from the values read below: 226 pixels of 3 bytes are 678, padded to 680 per
  // row. Times 28 rows that is 19,040, and the 54 bytes of headers make 19,094.
  ASSERT_EQ(bmp.size(), 19094u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // A BMP file keeps its width at offset 18, its height at 22 and its bits per pixel at 28, lowest
  // byte first, unlike the PNG and JPEG values read in these tests.
  EXPECT_EQ(LittleEndian(bmp, 18, 4), 226u);
  EXPECT_EQ(LittleEndian(bmp, 22, 4), 28u);
  EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);
}

TEST(FormsTest, SplashTimersStartTheLoadingAfter300MillisecondsAndWaitStopped) {
  const WindowSpec splash = SplashWindowSpec();
  const ControlSpec* loadTimer = Find(splash, "时钟1");
  const ControlSpec* closeTimer = Find(splash, "时钟2");
  ASSERT_NE(loadTimer, nullptr);
  ASSERT_NE(closeTimer, nullptr);
  EXPECT_EQ(loadTimer->kind, ControlKind::Timer);
  EXPECT_EQ(closeTimer->kind, ControlKind::Timer);
  EXPECT_EQ(loadTimer->period, 300);
  // A period of 0 means the timer does not run, so the second timer stays idle until it is given a
  // period.
  EXPECT_EQ(closeTimer->period, 0);
  // Timers have nothing to draw, so both are marked invisible although they are listed among the
  // window's controls.
  EXPECT_FALSE(loadTimer->visible);
  EXPECT_FALSE(closeTimer->visible);
}

}  // namespace
}  // namespace velmora::ui
