// The page history: the seed, recording, and the back and forward steps at both ends.
#include "store/page_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::store {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kForward = "前进";
constexpr const char* kBack = "后退";

// The history as the loading leaves it: the seed, then "apiindex" recorded by the first page.
app::Globals AfterStartUp() {
  // The order matters: creation lays down the entry that the seed then fills, and recording
  // appends behind it.
  app::Globals globals;
  CreatePageHistory(globals);
  SeedPageHistory(globals);
  RecordPage(globals, "apiindex");
  return globals;
}

TEST(PageHistoryTest, IsCreatedWithOneEmptyEntryAndPositionZero) {
  app::Globals globals;
  // Starting at 7 shows that CreatePageHistory itself sets the position back to 0.
  globals.historyPosition = 7;
  CreatePageHistory(globals);
  EXPECT_EQ(globals.pageHistory, Names{""});
  EXPECT_EQ(globals.historyPosition, 0);
}

// The seed overwrites the empty entry instead of appending, so the list stays one long. Positions
// count from 1, and 0 is the state before seeding.
TEST(PageHistoryTest, TheSeedFillsEntryOne) {
  app::Globals globals;
  CreatePageHistory(globals);
  SeedPageHistory(globals);
  EXPECT_EQ(globals.pageHistory, Names{"apiindex"});
  EXPECT_EQ(globals.historyPosition, 1);
}

TEST(PageHistoryTest, BackFromStartUpStaysOnTheFirstEntry) {
  app::Globals globals = AfterStartUp();
  ASSERT_EQ(globals.pageHistory, (Names{"apiindex", "apiindex"}));
  ASSERT_EQ(globals.historyPosition, 2);

  // The first step goes from 2 to 1; the second would reach 0 and is held at 1. Both entries read
  // "apiindex", so the position checks are what tell the steps apart.
  EXPECT_EQ(MoveHistoryPosition(globals, kBack), "apiindex");
  EXPECT_EQ(globals.historyPosition, 1);
  EXPECT_EQ(MoveHistoryPosition(globals, kBack), "apiindex");
  EXPECT_EQ(globals.historyPosition, 1);
}

TEST(PageHistoryTest, StepsBeyondEitherEndStayOnTheEndEntry) {
  app::Globals globals = AfterStartUp();
  RecordPage(globals, "ctr_msg1");
  EXPECT_EQ(MoveHistoryPosition(globals, kForward), "ctr_msg1");
  EXPECT_EQ(globals.historyPosition, 3);

  globals.historyPosition = 1;
  EXPECT_EQ(MoveHistoryPosition(globals, kBack), "apiindex");
  EXPECT_EQ(globals.historyPosition, 1);
}

TEST(PageHistoryTest, RecordingAfterStepsBackAppendsAfterEveryEntry) {
  app::Globals globals = AfterStartUp();
  RecordPage(globals, "ctr_msg1");
  RecordPage(globals, "menu1");
  EXPECT_EQ(globals.pageHistory, (Names{"apiindex", "apiindex", "ctr_msg1", "menu1"}));
  EXPECT_EQ(globals.historyPosition, 4);

  EXPECT_EQ(MoveHistoryPosition(globals, kBack), "ctr_msg1");
  EXPECT_EQ(MoveHistoryPosition(globals, kBack), "apiindex");
  EXPECT_EQ(globals.historyPosition, 2);
  EXPECT_EQ(MoveHistoryPosition(globals, kForward), "ctr_msg1");
  EXPECT_EQ(globals.historyPosition, 3);

  // Recording from position 3 does not cut off "menu1" behind it. "print1" becomes entry 5 and the
  // position jumps there, so the next step back reaches "menu1" at 4, not "ctr_msg1".
  RecordPage(globals, "print1");
  EXPECT_EQ(globals.pageHistory, (Names{"apiindex", "apiindex", "ctr_msg1", "menu1", "print1"}));
  EXPECT_EQ(globals.historyPosition, 5);
  EXPECT_EQ(MoveHistoryPosition(globals, kForward), "print1");
  EXPECT_EQ(MoveHistoryPosition(globals, kBack), "menu1");
  EXPECT_EQ(globals.historyPosition, 4);
}

TEST(PageHistoryTest, EveryRecordingAddsOneEntryEvenForTheSameName) {
  app::Globals globals;
  CreatePageHistory(globals);
  SeedPageHistory(globals);
  const Names recorded = {"menu1", "menu1", "", "hdc1"};
  for (const std::string& name : recorded) RecordPage(globals, name);
  EXPECT_EQ(globals.pageHistory, (Names{"apiindex", "menu1", "menu1", "", "hdc1"}));
  EXPECT_EQ(globals.historyPosition, 5);
}

TEST(PageHistoryTest, OtherDirectionsLeaveThePositionWhereItIs) {
  // The direction has to match as a whole: a first half, an added space or the word doubled counts
  // as no step.
  for (const char* direction : {"", "前", "前进 ", " 后退", "forward", "FORWARD", "后退后退"}) {
    app::Globals globals = AfterStartUp();
    RecordPage(globals, "hdc1");
    // Position 2 of 3 leaves room both ways. A step back would also return "apiindex", so the
    // position check is needed to notice it.
    globals.historyPosition = 2;
    EXPECT_EQ(MoveHistoryPosition(globals, direction), "apiindex") << direction;
    EXPECT_EQ(globals.historyPosition, 2) << direction;
  }
}

TEST(PageHistoryTest, AStepGivesTheListsOwnEntry) {
  app::Globals globals = AfterStartUp();
  RecordPage(globals, "files1");
  // Had the function returned a copy, this reference would bind to that temporary and its address
  // would differ from the entry's.
  const std::string& entry = MoveHistoryPosition(globals, kForward);
  EXPECT_EQ(&entry, &globals.pageHistory.back());
}

TEST(PageHistoryTest, ReleaseEmptiesTheList) {
  app::Globals globals = AfterStartUp();
  RecordPage(globals, "");
  RecordPage(globals, "graph1");
  // Release leaves no entry at all, not even the empty one that creation makes.
  ReleasePageHistory(globals);
  EXPECT_TRUE(globals.pageHistory.empty());
}

}  // namespace
}  // namespace velmora::store
