/*
 * Drives the phone quest panel with taps and server pushes and checks what the player sees: the
 * tab, its rows, the page buttons and the NPC the character walks to. Tests send the quest state
 * with quests(507, ...) before they open the panel, because an open list does not follow pushes by
 * itself. The helpers fetch window() afresh on each call, since closing the panel drops its window
 * and a pointer taken earlier would show the old one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestLogFixture.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "shell/paging/PageGrid.h"
#include "town/QuestFixture.h"
#include "town/quest/QuestItem.h"
#include "town/quest/QuestPhone.h"
#include "town/quest/QuestPhoneView.h"
#include "ui/Button.h"

namespace town {
namespace {

using test::questRecord;
using test::questState;

// The phone quest panel over its stand-in movie, with the quest pushes and the give-up on a
// loopback connection to the scripted server.
class QuestPhoneViewTest : public testing::QuestLogFixture {
 protected:
  std::shared_ptr<QuestPhoneView> panel() { return view->questPhone(); }
  std::shared_ptr<QuestPhone> window() { return panel()->layoutObject(); }
  void open() { showWindow(*panel()); }
  // The rows on the page: their quest ids, 0 for the future row.
  std::vector<int> shownRows() {
    // A cell counts only if it holds an entry and its content is visible, so blank cells on a
    // part-filled page add no id.
    std::vector<int> ids;
    for (const auto& cell : window()->grid()->itemList()) {
      const auto entry = std::static_pointer_cast<const TaskData::PhoneEntry>(cell->data());
      if (entry && cell->content()->visible()) ids.push_back(entry->tableId);
    }
    return ids;
  }
  // The index is the place on the shown page, not in the whole list: on page index 1, cell(0) is
  // the fourth entry. An index past the cells throws.
  std::shared_ptr<QuestItem> cell(std::size_t i) {
    return std::dynamic_pointer_cast<QuestItem>(window()->grid()->itemList().at(i));
  }
  std::size_t pageButtons() { return window()->grid()->pageBtnLayer()->numChildren(); }
};

TEST_F(QuestPhoneViewTest, WithNoAcceptedQuestTheFirstTabShowsNoRowAndNoPageButton) {
  quests(507, questState({}, {}, {}));
  open();
  EXPECT_EQ(window()->currQuestType(), QuestPhone::QUEST_TYPE_ACCEPTED);
  EXPECT_TRUE(shownRows().empty());
  EXPECT_EQ(pageButtons(), 0u);
  EXPECT_TRUE(window()->getChild("_McTab0")->visible());
  EXPECT_EQ(window()->getChild("_item0"), nullptr);
}

TEST_F(QuestPhoneViewTest, TheFutureRowHeadsTheAcceptableRowsGreyedOverTwoPages) {
  // Ids in the third list drop out of the acceptable quests, which is why 1 and 3 do not appear
  // below.
  quests(507, questState({}, {}, {1, 3}));
  open();
  tap(window()->getChild("_McTab1"));
  EXPECT_EQ(window()->currQuestType(), QuestPhone::QUEST_TYPE_ACCEPTABLE);
  // One future row and four acceptable quests make five entries; at three a page they fill one
  // page and leave two for the second.
  EXPECT_EQ(window()->grid()->dataProvide().size(), 5u);
  EXPECT_EQ(shownRows(), (std::vector<int>{0, 10, 6}));  // the table lists later quests first
  EXPECT_EQ(pageButtons(), 2u);
  const auto operate = std::dynamic_pointer_cast<ui::Button>(cell(0)->getChild("_btnOperate"));
  EXPECT_EQ(operate->text(), "接受任务");
  // The future row's button keeps its label but takes no clicks, and the filter gives it the grey
  // look; the next row shows the normal state.
  EXPECT_FALSE(operate->mouseEnabled());
  EXPECT_FALSE(operate->filters().empty());
  EXPECT_FALSE(cell(0)->getChild("_btnFindWay")->visible());
  const auto next = std::dynamic_pointer_cast<ui::Button>(cell(1)->getChild("_btnOperate"));
  EXPECT_TRUE(next->mouseEnabled());
  EXPECT_TRUE(next->filters().empty());
  // Closing drops tab and page: the next opening shows the accepted tab.
  panel()->close();
  EXPECT_EQ(window(), nullptr);
  open();
  EXPECT_EQ(window()->currQuestType(), QuestPhone::QUEST_TYPE_ACCEPTED);
}

TEST_F(QuestPhoneViewTest, TheSelectedTabAndAShowWhileOpenRefreshTheList) {
  quests(507, questState({questRecord(1, 1, 1)}, {}, {}));
  open();
  EXPECT_EQ(shownRows(), std::vector<int>{1});
  quests(511, questRecord(5, 3, 1));
  EXPECT_EQ(shownRows(), std::vector<int>{1});  // pushes do not refresh it
  tap(window()->getChild("_McTab0"));
  EXPECT_EQ(shownRows(), (std::vector<int>{1, 5}));
  quests(511, questRecord(6, 3, 1));
  // Holding the window proves that show() on an open panel refills the same window instead of
  // building a second one.
  const auto kept = window();
  panel()->show();
  EXPECT_EQ(window(), kept);
  EXPECT_TRUE(panel()->inStage());
  EXPECT_EQ(shownRows(), (std::vector<int>{1, 5, 6}));
}

TEST_F(QuestPhoneViewTest, GivingUpTheOnlyQuestOfPageTwoShowsPageOneAfterTheResult) {
  // Four quests at three a page leave quest 2 alone on page index 1, in the order of the records.
  quests(507, questState({questRecord(5, 3, 1), questRecord(6, 3, 1), questRecord(10, 3, 1),
                          questRecord(2, 3, 1)},
                         {}, {}));
  open();
  window()->grid()->setPageIndex(1);
  EXPECT_EQ(shownRows(), std::vector<int>{2});
  // Clears earlier traffic so that the comparison below sees the give-up request alone.
  game.clearReceived();
  tap(cell(0)->getChild("_btnOperate"));
  // The request body is just the quest id as a little-endian int. Waiting for the full length
  // first keeps the comparison from running on a partly received message.
  platform::ByteArray body = littleEndian();
  body.writeInt(2);
  const Bytes canceled = request(510, body);
  ASSERT_TRUE(game.waitForBytes(loop, canceled.size()));
  EXPECT_EQ(game.received(), canceled);
  // The row stays until the server confirms; the request alone changes nothing.
  EXPECT_EQ(shownRows(), std::vector<int>{2});
  givenUp(2);
  // With three quests left, page index 1 no longer exists, so the grid has to fall back to index
  // 0.
  EXPECT_EQ(window()->grid()->pageIndex(), 0);
  EXPECT_EQ(shownRows(), (std::vector<int>{5, 6, 10}));
}

TEST_F(QuestPhoneViewTest, FindWayOnAQuestToHandInWalksToItsCommitNpcAndCloses) {
  // The last argument, 2, marks quest 1 as ready to hand in, so the way leads to the NPC who takes
  // it back.
  quests(507, questState({questRecord(1, 1, 2)}, {}, {}));
  enterTown();
  open();
  tap(cell(0)->getChild("_btnFindWay"));
  EXPECT_EQ(town->npcTarget(), 8);
  EXPECT_FALSE(panel()->inStage());
  EXPECT_EQ(window(), nullptr);
  // An acceptable quest's operate button goes to its giver.
  open();
  tap(window()->getChild("_McTab1"));
  tap(cell(0)->getChild("_btnOperate"));
  EXPECT_EQ(town->npcTarget(), 8);
  EXPECT_FALSE(panel()->inStage());
}

TEST_F(QuestPhoneViewTest, TheHudsQuestButtonOpensThePanelAndRefreshesItWhileOpen) {
  quests(507, questState({questRecord(1, 1, 1)}, {}, {}));
  // The function bar's button is looked up only after init().
  view->toolbar()->init();
  const auto button = view->toolbar()->functionBar()->getChild("_QuestBtn");
  tap(button);
  // Opening through the button may still be under way when tap() returns, hence the wait. The
  // second tap below needs none, because the window already exists.
  ASSERT_TRUE(waitFor([&] { return panel()->inStage(); }));
  EXPECT_EQ(shownRows(), std::vector<int>{1});
  quests(511, questRecord(5, 3, 1));
  const auto kept = window();
  tap(button);
  EXPECT_EQ(window(), kept);
  EXPECT_TRUE(panel()->inStage());
  EXPECT_EQ(shownRows(), (std::vector<int>{1, 5}));
}

}  // namespace
}  // namespace town
