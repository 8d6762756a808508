#include "ui/balloon_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  EXPECT_EQ(list.text, Newest(names, std::min(GetParam().names, 31)) +
                           (GetParam().moreLine ? kMoreNames : std::string()));
}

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

}  // namespace
}  // namespace velmora::ui
