/*
 * Checks how found names are gathered into a report and where the balloon showing it appears.
 * AddReportName builds the text in a ReportList, newest name first and limited in length, while
 * its count goes on. ShowSearchReport puts the title over such a text and shows nothing for an
 * empty one. ShowBalloonReport works out the screen point from the window's current position, and
 * the fake balloon records each popup for the tests to read.
 */
#include "ui/balloon_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_world.h"

namespace velmora::ui {
namespace {

const std::string kMoreNames = "\r\n\xA1\xAD\xA1\xAD\xA1\xAD\xA1\xAD";  // CR LF, four GBK "…"

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Name" + std::to_string(i));
  return names;
}

// The report text of the first `count` names, newest first.
std::string Newest(const std::vector<std::string>& names, int count) {
  std::string text;
  // Each name is put in front of the text so far, so names[0] ends up last.
  for (int i = 0; i < count; ++i) text = names[i] + "\r\n" + text;
  return text;
}

ReportList Filled(const std::vector<std::string>& names) {
  ReportList list;
  for (const std::string& name : names) AddReportName(list, name);
  return list;
}

TEST(ReportListTest, StartsEmpty) {
  const ReportList list;
  EXPECT_EQ(list.text, "");
  EXPECT_EQ(list.count, 0);
}

TEST(ReportListTest, ListsNamesNewestFirst) {
  const ReportList list = Filled({"A", "B", "C"});
  EXPECT_EQ(list.text, "C\r\nB\r\nA\r\n");
  EXPECT_EQ(list.count, 3);
}

TEST(ReportListTest, NamesAreAddedUnchangedAndEmptyOnesCount) {
  const ReportList list = Filled({" GetDC ", "", "取窗口"});
  // The empty name still gets its line end, which shows as an empty line, and the spaces around
  // GetDC are kept.
  EXPECT_EQ(list.text, "取窗口\r\n\r\n GetDC \r\n");
  EXPECT_EQ(list.count, 3);
}

struct LongListCase {
  int names;
  bool moreLine;
};

class LongListTest : public ::testing::TestWithParam<LongListCase> {};

TEST_P(LongListTest, ShowsTheFirst31NamesAndMarksTheRestOnce) {
  const std::vector<std::string> names = Names(GetParam().names);
  const ReportList list = Filled(names);
  EXPECT_EQ(list.count, GetParam().names);
  // From the 32nd name on the text no longer changes: 32, 33 and 300 names all give 31 lines and a
  // single marker, while count still reaches the full number.
  EXPECT_EQ(list.text, Newest(names, std::min(GetParam().names, 31)) +
                           (GetParam().moreLine ? kMoreNames : std::string()));
}

// 31 is the last length without the marker; 33 and 300 show that it is not added again.
INSTANTIATE_TEST_SUITE_P(Counts, LongListTest,
                         ::testing::Values(LongListCase{31, false}, LongListCase{32, true},
                                           LongListCase{33, true}, LongListCase{300, true}));

TEST(ReportListTest, Exactly31NamesPutTheLastFoundFirstAndTheFirstFoundLast) {
  const ReportList list = Filled(Names(31));
  EXPECT_TRUE(list.text.starts_with("Name31\r\n"));
  EXPECT_TRUE(list.text.ends_with("\r\nName1\r\n"));
}

TEST(ReportListTest, The32ndNameIsNotListed) {
  const ReportList list = Filled(Names(32));
  EXPECT_EQ(list.text.find("Name32"), std::string::npos);
  EXPECT_TRUE(list.text.ends_with("Name1\r\n" + kMoreNames));
}

class BalloonReportTest : public ::testing::Test {
 protected:
  testing::MainWindowWorld main;
  // Returns a copy, so it has to be called after the reports that a test wants to see.
  std::vector<fake::BalloonPopup> Popups() { return main.balloon().popups(); }
};

TEST_F(BalloonReportTest, ReportsAppearAtTheBalloonsOwnPointOrAboveButton2) {
  // MainWindow at 50, 50; 气球提示框1 at 248, 64 and 按钮2 at 232, 504 inside it.
  ShowBalloonReport(main.world, "搜寻结果\r\n\r\nGetDC");
  ShowBalloonReport(main.world, "置入结果\r\n\r\n分析错误，请手工置入", ReportAnchor::CopyButton);
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 2u);
  // The balloon's own point is window plus control: 50 + 248 = 298 and 50 + 64 = 114.
  EXPECT_EQ(popups[0].x, 298);
  EXPECT_EQ(popups[0].y, 114);
  EXPECT_EQ(popups[0].text, "搜寻结果\r\n\r\nGetDC");
  // The button is at 50 + 232 = 282 and 50 + 504 = 554 on the screen; the balloon appears 20 to
  // the right of that and 50 above it, at 302, 504.
  EXPECT_EQ(popups[1].x, 302);
  EXPECT_EQ(popups[1].y, 504);
  EXPECT_EQ(popups[1].text, "置入结果\r\n\r\n分析错误，请手工置入");
  for (const fake::BalloonPopup& popup : popups) {
    EXPECT_EQ(popup.style, -1);
    EXPECT_FALSE(popup.flag);
  }
}

TEST_F(BalloonReportTest, TheNextReportFollowsTheMovedWindow) {
  ShowBalloonReport(main.world, "搜寻结果\r\n\r\nA");
  // The point is computed anew for each report: 300 + 248 = 548 and 20 + 64 = 84, and for the
  // button 300 + 232 + 20 = 552 and 20 + 504 - 50 = 474.
  main.window().userMoves(300, 20);
  ShowBalloonReport(main.world, "搜寻结果\r\n\r\nB");
  ShowBalloonReport(main.world, "操作结果\r\n\r\n读取源代码出错!", ReportAnchor::CopyButton);
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 3u);
  EXPECT_EQ(popups[1].x, 548);
  EXPECT_EQ(popups[1].y, 84);
  EXPECT_EQ(popups[2].x, 552);
  EXPECT_EQ(popups[2].y, 474);
}

TEST_F(BalloonReportTest, ASearchReportOfOneNameShowsTheTitleAnEmptyLineAndTheName) {
  ShowSearchReport(main.world, "GetWindowText");
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].text, "搜寻结果\r\n\r\nGetWindowText");
  EXPECT_EQ(popups[0].x, 298);
  EXPECT_EQ(popups[0].y, 114);
}

TEST_F(BalloonReportTest, AnEmptyListIsNotReported) {
  // With no names found, not even the title is shown.
  ShowSearchReport(main.world, ReportList{}.text);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(BalloonReportTest, AListReportShowsTheNamesUnderTheTitle) {
  ReportList list;
  for (const char* name : {"GetDC", "ReleaseDC"}) AddReportName(list, name);
  ShowSearchReport(main.world, list.text);
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  // The list's own line end after the last name is kept, unlike in a report of one name passed
  // directly.
  EXPECT_EQ(popups[0].text, "搜寻结果\r\n\r\nReleaseDC\r\nGetDC\r\n");
}

}  // namespace
}  // namespace velmora::ui
