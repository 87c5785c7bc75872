/*
 * Feeds a quest tree with hand-made groups and checks its layout, selection, hover marks and row
 * texts. The tree's two callbacks write into one shared event list, so tests can compare what was
 * reported and when. setDataProvider can itself report, so tests that look at later clicks clear
 * the list first. Expected positions are worked out from measured heights and QuestLeaf::OffY, not
 * from fixed pixel values.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestLogFixture.h"
#include "core/mvc/window/LoadResponder.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "town/TaskData.h"
#include "town/quest/QuestLeaf.h"
#include "town/quest/QuestNode.h"
#include "town/quest/QuestTree.h"

namespace town {
namespace {

using Groups = QuestTree::Groups;

// The quest tree over the stand-in "Quest" movie, fed with hand-made groups.
class QuestTreeTest : public testing::QuestLogFixture {
 protected:
  QuestTreeTest() {
    EXPECT_TRUE(loadResources({"Quest"}));
    tree->setOnExtend([this] {
      // Where the third group stands when the extent is reported.
      const auto& nodes = tree->nodes();
      // The position is cut to a whole number, so 40.7 is logged as "extend 40"; -1 stands for a
      // tree with fewer than three groups.
      events.push_back("extend " +
                       std::to_string(nodes.size() > 2 ? static_cast<int>(nodes[2]->y()) : -1));
    });
    tree->setOnDetail([this](int questId, const TaskData::LogEntry&) {
      events.push_back("detail " + std::to_string(questId));
    });
  }

  // Builds four groups in a fixed order: index 0 starts open (1), the others closed (0), and the
  // last two have no rows. Tests rely on these indexes when they call node(i).
  static Groups groups(std::vector<TaskData::LogEntry> main = {},
                       std::vector<TaskData::LogEntry> repeat = {}) {
    return {{"主线", 1, std::move(main)},
            {"活动", 0, std::move(repeat)},
            {"支线", 0, {}},
            {"精英", 0, {}}};
  }
  QuestNode& node(std::size_t i) { return *tree->nodes().at(i); }
  // Reads the HTML, not the plain text, so that colours, bold tags and escaped characters can be
  // checked.
  static std::string title(const QuestLeaf& leaf) {
    return std::dynamic_pointer_cast<platform::TextField>(leaf.getChild("_Title"))->htmlText();
  }
  // The icon tells the group's state: frame 2 is open, frame 1 is closed.
  static int iconFrame(const QuestLeaf& leaf) {
    return std::dynamic_pointer_cast<platform::MovieClip>(leaf.getChild("_Icon"))->currentFrame();
  }
  static void pointer(const QuestLeaf& leaf, const char* type) {
    leaf.content()->dispatchEvent(platform::Event(type, true));
  }
  // Reads group 0, so it works only after setDataProvider has created the groups; before that,
  // at() throws.
  double headingHeight() { return node(0).heading()->height(); }

  std::shared_ptr<QuestTree> tree = std::make_shared<QuestTree>();
  std::vector<std::string> events;
};

TEST_F(QuestTreeTest, EmptyGroupsStackTheirHeadingsAndAnOpenOneCountsItsHeadingTwice) {
  tree->setDataProvider(groups());
  ASSERT_EQ(tree->nodes().size(), 4u);
  const double heading = headingHeight();
  EXPECT_GT(heading, 0);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(node(i).leaves().empty());
    // Group 0 is open, yet group 1 stands just one heading plus OffY below it: the second heading
    // counted in an open group's Height() does not push its neighbours down.
    EXPECT_DOUBLE_EQ(node(i).y(), static_cast<double>(i) * (heading + QuestLeaf::OffY)) << i;
  }
  EXPECT_DOUBLE_EQ(node(0).Height(), 2 * heading + QuestLeaf::OffY);
  EXPECT_DOUBLE_EQ(node(1).Height(), heading);
  // The tree adds up the groups' heights without the gaps between them: the open one gives 2 *
  // heading + OffY and the three closed ones 3 * heading.
  EXPECT_DOUBLE_EQ(tree->Height(), 5 * heading + QuestLeaf::OffY);
  EXPECT_EQ(iconFrame(*node(0).heading()), 2);
  EXPECT_EQ(iconFrame(*node(1).heading()), 1);
  EXPECT_EQ(QuestLeaf::selected(), nullptr);
  EXPECT_EQ(std::count(events.begin(), events.end(), std::string("detail 1")), 0);
  // Opening an empty group moves nothing below it.
  const double below = node(2).y();
  tap(node(1).heading()->content());
  EXPECT_EQ(node(1).dataProvider()->opened, 1);
  EXPECT_DOUBLE_EQ(node(1).Height(), 2 * heading + QuestLeaf::OffY);
  EXPECT_DOUBLE_EQ(node(2).y(), below);
}

TEST_F(QuestTreeTest, TheFocusRowIsReportedAndSelectedEvenInAClosedGroup) {
  // An entry holds state, name, focus flag and quest id, so {1, "日常", 1, 5} is quest 5 with the
  // focus, in a group that starts closed.
  tree->setDataProvider(groups({}, {{1, "日常", 1, 5}, {1, "日常二", 0, 6}}));
  // Extent reports land in the same list, so the test counts the detail entry and does not compare
  // the whole list.
  EXPECT_EQ(std::count(events.begin(), events.end(), std::string("detail 5")), 1);
  ASSERT_EQ(node(1).leaves().size(), 2u);
  EXPECT_EQ(QuestLeaf::selected(), node(1).leaves()[0].get());
  EXPECT_TRUE(node(1).leaves()[0]->marked());
  EXPECT_EQ(node(1).dataProvider()->opened, 0);
  EXPECT_DOUBLE_EQ(node(1).Height(), headingHeight());
  // A click on another row moves the selection; the selected row reports again on each click.
  events.clear();
  tap(node(1).leaves()[1]->content());
  tap(node(1).leaves()[1]->content());
  // Two clicks on quest 6 give two reports: the first also moves the selection, the second repeats
  // the report for a row already selected.
  EXPECT_EQ(events, (std::vector<std::string>{"detail 6", "detail 6"}));
  EXPECT_FALSE(node(1).leaves()[0]->marked());
  EXPECT_TRUE(node(1).leaves()[1]->marked());
}

TEST_F(QuestTreeTest, HoverMarksARowAndOnlyTheSelectedQuestRowKeepsItsMark) {
  tree->setDataProvider(groups({{1, "初入江湖", 1, 1}, {1, "狼穴", 0, 3}}));
  const QuestLeaf& heading = *node(0).heading();
  // A heading is never the selected quest row, so its mark goes as soon as the pointer leaves.
  pointer(heading, platform::MouseEvent::MOUSE_OVER);
  EXPECT_TRUE(heading.marked());
  pointer(heading, platform::MouseEvent::MOUSE_OUT);
  EXPECT_FALSE(heading.marked());
  const QuestLeaf& selected = *node(0).leaves()[0];
  const QuestLeaf& other = *node(0).leaves()[1];
  // Both rows get the same over and out events; the focus flag on quest 1 is what makes the
  // results differ.
  for (const QuestLeaf* leaf : {&selected, &other}) {
    pointer(*leaf, platform::MouseEvent::MOUSE_OVER);
    pointer(*leaf, platform::MouseEvent::MOUSE_OUT);
  }
  EXPECT_TRUE(selected.marked());
  EXPECT_FALSE(other.marked());
}

TEST_F(QuestTreeTest, OpeningAGroupWithRowsMovesTheGroupsBelowBeforeItReportsTheExtent) {
  tree->setDataProvider(groups({}, {{1, "日常", 0, 5}, {1, "日常二", 0, 6}}));
  const double heading = headingHeight();
  const double closedY = node(2).y();
  events.clear();
  tap(node(1).heading()->content());
  // The bottom edge of the last row, measured inside the group, is the space that all its rows
  // take up.
  const double rows = node(1).leaves()[1]->y() + node(1).leaves()[1]->height();
  EXPECT_NEAR(node(2).y() - closedY, rows + QuestLeaf::OffY, 0.5);
  ASSERT_FALSE(events.empty());
  // The callback reads the third group's y at the moment of the report. Had the report come before
  // the move, the logged value would be closedY.
  EXPECT_EQ(events.back(), "extend " + std::to_string(static_cast<int>(node(2).y())));
  // This is the open empty group's height, 2 * heading + OffY, with the rows added on top.
  EXPECT_NEAR(node(1).Height(), heading + heading + QuestLeaf::OffY + rows, 0.5);
  // Closing it again takes the rows away.
  tap(node(1).heading()->content());
  EXPECT_DOUBLE_EQ(node(2).y(), closedY);
  EXPECT_EQ(node(1).dataProvider()->opened, 0);
}

TEST_F(QuestTreeTest, RowTextsFollowTheQuestState) {
  tree->setDataProvider(
      groups({{0, "甲", 0, 1}, {2, "乙", 0, 2}, {3, "丙", 0, 3}, {4, "<丁>", 0, 4}}));
  const auto& leaves = node(0).leaves();
  EXPECT_NE(title(*node(0).heading()).find("<b>"), std::string::npos);
  // State 0 colours the title yellow and state 2 adds "(完成)"; states 3 and 4 get neither.
  EXPECT_NE(title(*leaves[0]).find("#fff200"), std::string::npos) << title(*leaves[0]);
  const std::string done = title(*leaves[1]);
  EXPECT_NE(done.find("乙"), std::string::npos);
  EXPECT_NE(done.find("(完成)"), std::string::npos) << done;
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(title(*leaves[i]).find("完成"), std::string::npos);
    EXPECT_EQ(title(*leaves[i]).find("fff200"), std::string::npos) << title(*leaves[i]);
  }
  // Titles are HTML, so a name such as "<丁>" must be escaped or it would be read as a tag.
  EXPECT_NE(title(*leaves[3]).find("&lt;丁&gt;"), std::string::npos) << title(*leaves[3]);
}

}  // namespace
}  // namespace town
