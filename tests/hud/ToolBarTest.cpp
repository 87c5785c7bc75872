/*
 * Checks the HUD's toolbar layout by changing its state and reading back the display objects:
 * positions, bar fills, fold animation, quest trace, queue row and chat links. Nearly all tests
 * take the toolbar from layout(), which builds the HUD and puts it on an 800×480 stage. Folding
 * runs on the manual clock, so a test has to advance the loop by the fold time before the next
 * toggle counts. Pointer clicks pass through the stage's input, while chat links are dispatched
 * straight to their text field.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "core/Structure.h"
#include "hud/EventQueueData.h"
#include "hud/FunctionType.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/HeLuoMini.h"
#include "hud/guide/Guide.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "town/TaskData.h"
#include "ui/ChatField.h"

namespace hud {
namespace {

using testing::ToolbarFixture;

// How long a fold or an unfold runs.
constexpr int kFoldMs = 500;

// Adds a real pointer click and a lookup of the buy button to the shared HUD fixture.
class ToolBarTest : public ToolbarFixture {
 protected:
  // Aims at the centre of the target's bounds in stage coordinates and sends move, down and up
  // through the stage's input. The click therefore reaches the stage as well as the target, which
  // the fold tests depend on: a click on the head folds the bar.
  void click(const platform::DisplayObjectPtr& target) {
    const auto bounds = target->getBounds(stage.get());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    stage->input().pointerMove(x, y);
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  }
  platform::DisplayObjectPtr buyPower() {
    return layout()->roleHead()->getChildByName("_BuyPower");
  }
};

// The button keeps 41 from the right edge and 45 from the bottom: 1280 - 41 = 1239 and 720 - 45 =
// 675. The role head stays at (12, 0) on every size tried.
TEST_F(ToolBarTest, ElementsKeepToTheirEdgesOnEveryStage) {
  struct Case {
    int width;
    int height;
    platform::Point button;  // the function-bar button in HUD coordinates
    platform::Point layers;  // where the stage layers stand
  };
  // The third row works out as if the stage were 500 wide: 500 - 41 = 459. The fourth keeps the
  // 1280×720 position and moves the layers instead, by (1920 - 1280) / 2 = 320 and (1080 - 720) /
  // 2 = 180.
  const Case cases[] = {
      {1280, 720, {1239, 675}, {0, 0}},
      {640, 400, {599, 355}, {0, 0}},
      {400, 480, {459, 435}, {0, 0}},
      {1920, 1080, {1239, 675}, {320, 180}},
  };
  const auto toolbar = hud();
  // hud() puts the content directly on the stage, where no layer offset would apply, so it moves
  // under the structure's content. The later layout() calls leave it there, because hud() adds it
  // to the stage only when it has no stage yet.
  stage->removeChild(toolbar->content());
  view->structure()->content()->addChild(toolbar->content());
  for (const Case& c : cases) {
    stage->setStageSize(c.width, c.height);
    toolbar->reposition();
    const auto& button = layout()->functionBarBtn();
    EXPECT_EQ(button->x(), c.button.x) << c.width << "×" << c.height;
    EXPECT_EQ(button->y(), c.button.y) << c.width << "×" << c.height;
    EXPECT_EQ(layout()->roleHead()->x(), 12);
    EXPECT_EQ(layout()->roleHead()->y(), 0);
    // The button's own origin in stage coordinates is its HUD position plus the layer offset, for
    // example 1239 + 320 = 1559 on the widest stage.
    const platform::Point global = button->localToGlobal({0, 0});
    EXPECT_EQ(global.x, c.button.x + c.layers.x) << c.width << "×" << c.height;
    EXPECT_EQ(global.y, c.button.y + c.layers.y) << c.width << "×" << c.height;
  }
}

// A full bar is 790 wide, so 123 of 500 gives 790 × 0.246 = 194.34. Zero of zero is an empty bar,
// and experience above the maximum, even a maximum of zero, fills the bar without going past 790.
TEST_F(ToolBarTest, ExperienceBarFillsByTheFractionAndNamesItWithOneDecimal) {
  struct Case {
    long long exp;
    long long max;
    double fill;
    const char* text;  // null: the previous text stays
  };
  const Case cases[] = {
      {123, 500, 194.34, "123/500 (24.6%)"},
      {1, 4, 197.5, "1/4 (25%)"},
      {1, 3, 263.33, "1/3 (33.3%)"},
      {0, 0, 0, "0/0 (0%)"},
      {600, 500, 790, nullptr},
      {10, 0, 790, nullptr},
  };
  const auto toolbar = layout();
  // Carries the expected text from row to row. The last two rows have none of their own and expect
  // the "0/0 (0%)" of the row before them, so the order of the rows matters.
  std::string last;
  for (const Case& c : cases) {
    toolbar->updateExperience(c.exp, c.max);
    // The tolerance is for fractions without an exact decimal, such as 790 / 3 = 263.333.
    EXPECT_NEAR(toolbar->expBar()->getChildByName("_expBar")->width(), c.fill, 0.01)
        << c.exp << " of " << c.max;
    if (c.text != nullptr) last = c.text;
    EXPECT_EQ(toolbar->experienceText(), last) << c.exp << " of " << c.max;
  }
}

// The limit is a fixed 100 and not a share of the maximum: with 200 as the maximum, 99 shows the
// button and 100 hides it.
TEST_F(ToolBarTest, BuyButtonShowsBelowAHundredActionPoints) {
  const auto toolbar = layout();
  toolbar->power(99, 200);
  EXPECT_TRUE(buyPower()->visible());
  toolbar->power(100, 200);
  EXPECT_FALSE(buyPower()->visible());
  // Forces the button visible so that the next call has something to undo. power() sets the
  // visibility from its argument each time and does not keep what was set by hand.
  toolbar->setPowerVisible(true);
  toolbar->power(100, 200);
  EXPECT_FALSE(buyPower()->visible()) << "each call decides again";
  const auto* text =
      dynamic_cast<platform::TextField*>(toolbar->roleHead()->getChildByName("_Power").get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "100/200");
  EXPECT_GT(buyPower()->x(), text->x() + text->width()) << "the button follows the text";
}

TEST_F(ToolBarTest, BuyButtonAndTheHeadRaiseTheirCallbacks) {
  const auto toolbar = layout();
  std::vector<std::string> raised;
  toolbar->on("BuyPower", [&raised] { raised.emplace_back("BuyPower"); });
  toolbar->on("Head", [&raised] { raised.emplace_back("Head"); });
  // Ten points are below the limit of 100, which keeps the buy button visible for the pointer
  // click that follows.
  toolbar->power(10, 200);
  click(buyPower());
  click(toolbar->roleHead()->getChildByName("_Head"));
  EXPECT_EQ(raised, (std::vector<std::string>{"BuyPower", "Head"}));
}

// functionBarVisible() answers with the new state as soon as a toggle is accepted, before the
// animation ends. The queue row is slower on one side only: it appears when a fold has finished
// but hides at once when an unfold starts.
TEST_F(ToolBarTest, FunctionBarButtonTogglesOnceAndAClickElsewhereFolds) {
  const auto toolbar = layout();
  ASSERT_TRUE(toolbar->functionBarVisible());
  click(toolbar->functionBarBtn());
  EXPECT_FALSE(toolbar->functionBarVisible());
  EXPECT_TRUE(toolbar->chatBtn()->visible());
  // Lets the fold run out, since a click on the button during the animation would be ignored.
  loop.advance(kFoldMs);
  EXPECT_TRUE(toolbar->functionLinkVisible()) << "the queue row shows after a fold";
  click(toolbar->functionBarBtn());
  EXPECT_TRUE(toolbar->functionBarVisible()) << "the stage's click does not fold it again";
  EXPECT_FALSE(toolbar->chatBtn()->visible());
  EXPECT_FALSE(toolbar->functionLinkVisible());
  loop.advance(kFoldMs);
  EXPECT_EQ(toolbar->functionBarBtn()->rotation(), 135);
  // The head has no part in folding. The bar closes because the click also reaches the stage, and
  // the button then turns back from 135 degrees to 0.
  click(toolbar->roleHead());
  EXPECT_FALSE(toolbar->functionBarVisible());
  loop.advance(kFoldMs);
  EXPECT_EQ(toolbar->functionBarBtn()->rotation(), 0);
}

// During an animation the real bars are hidden and two snapshots move in their place. The function
// bar's snapshot slides right by its width and the other bar's slides down by its height.
TEST_F(ToolBarTest, FoldingMovesSnapshotsOfBothBarsForHalfASecondWhileTheButtonWaits) {
  const auto toolbar = layout();
  const auto bar = hud()->functionBar()->content();
  const auto other = toolbar->otherBar();
  // The resting positions are read before the fold, as every later position is compared with them.
  const double barX = bar->x();
  const double otherY = other->y();
  toolbar->setFunctionBarVisible(false);
  EXPECT_FALSE(bar->visible());
  EXPECT_FALSE(other->visible());
  EXPECT_FALSE(toolbar->functionLinkVisible()) << "the queue row waits for the fold's end";
  // Both snapshots stand just below the function-bar button, the bar's above the other bar's.
  const int button = toolbar->getChildIndex(toolbar->functionBarBtn());
  const auto barShot = toolbar->getChildAt(button - 1);
  const auto otherShot = toolbar->getChildAt(button - 2);
  EXPECT_EQ(barShot->x(), barX);
  EXPECT_EQ(otherShot->y(), otherY);
  toolbar->setFunctionBarVisible(true);
  EXPECT_FALSE(toolbar->functionBarVisible()) << "a toggle waits for the running one";
  // Half of the 500 ms puts the snapshots and the button's rotation strictly between their two
  // ends.
  loop.advance(kFoldMs / 2);
  EXPECT_GT(barShot->x(), barX);
  EXPECT_GT(otherShot->y(), otherY);
  EXPECT_GT(toolbar->functionBarBtn()->rotation(), 0);
  EXPECT_LT(toolbar->functionBarBtn()->rotation(), 135);
  // Brings the total to 550 ms, 50 past the end, so the closing step that hides the snapshots and
  // shows the queue row has run.
  loop.advance(kFoldMs / 2 + 50);
  EXPECT_EQ(barShot->x(), barX + bar->width());
  EXPECT_EQ(otherShot->y(), otherY + other->height());
  EXPECT_FALSE(barShot->visible());
  EXPECT_FALSE(otherShot->visible());
  EXPECT_FALSE(bar->visible());
  EXPECT_TRUE(toolbar->functionLinkVisible());
  // Unfolding brings the real bars back at its end.
  toolbar->setFunctionBarVisible(true);
  EXPECT_FALSE(bar->visible());
  loop.advance(kFoldMs + 50);
  EXPECT_TRUE(bar->visible());
  EXPECT_TRUE(other->visible());
  EXPECT_EQ(barShot->x(), barX);
  EXPECT_EQ(toolbar->functionBarBtn()->rotation(), 135);
}

// Opens the bar with the full function list and taps each button with the pointer. This covers the
// button's place on the stage, the hit and the handler's name in one pass.
TEST_F(ToolBarTest, EveryOpenBarButtonStandsOnTheStageOnceUnfoldedAndItsTapReachesItsHandler) {
  const auto hudView = hud();
  const auto toolbar = std::dynamic_pointer_cast<ToolBar>(hudView->layout());
  const auto bar = hudView->functionBar();
  const auto& all = FunctionType::FullList();
  bar->show(all, all);
  std::vector<std::string> raised;
  for (const std::string& name : all) {
    toolbar->on(name, [&raised, name] { raised.push_back(name); });
  }
  for (const std::string& name : all) {
    // A tap folds the bar after its handler, so each button is tapped after a fresh unfold.
    toolbar->setFunctionBarVisible(true);
    loop.advance(kFoldMs);
    ASSERT_TRUE(toolbar->functionBarVisible());
    // A bar button's child name is the function's name with an underscore in front, while its
    // handler is registered under the plain name.
    const auto button = bar->getChild("_" + name);
    ASSERT_TRUE(button && button->visible()) << name;
    // The bounds are taken in stage coordinates, so they compare directly with the fixture's
    // 800×480 stage.
    const auto box = button->getBounds(stage.get());
    EXPECT_GE(box.x, 0) << name;
    EXPECT_GE(box.y, 0) << name;
    EXPECT_LE(box.x + box.width, 800) << name;
    EXPECT_LE(box.y + box.height, 480) << name;
    click(button);
    ASSERT_FALSE(raised.empty()) << name;
    EXPECT_EQ(raised.back(), name);
    EXPECT_FALSE(toolbar->functionBarVisible()) << name;
    // The tap has started a fold. Without this wait the unfold at the top of the next pass would
    // be dropped as a toggle during a running one.
    loop.advance(kFoldMs);
  }
  // Equality of the whole list shows that each tap raised its own handler exactly once, in list
  // order.
  EXPECT_EQ(raised, all);
}

// The arrow is recognised by the name Guide::NAME, even inside the up state of a button within the
// bar. Whether it is there is decided at the click: once the arrow is removed, the same click
// folds the bar.
TEST_F(ToolBarTest, AClickElsewhereLeavesTheBarOpenWhileATutorialArrowPointsIntoIt) {
  const auto toolbar = layout();
  ASSERT_TRUE(toolbar->functionBarVisible());
  const auto pack =
      std::dynamic_pointer_cast<platform::SimpleButton>(hud()->functionBar()->getChild("_Pack"));
  ASSERT_TRUE(pack);
  const auto normal = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(pack->upState());
  ASSERT_TRUE(normal);
  const auto arrow = std::make_shared<platform::Sprite>();
  arrow->setName(Guide::NAME);
  normal->addChild(arrow);
  click(toolbar->roleHead());
  EXPECT_TRUE(toolbar->functionBarVisible());
  normal->removeChild(arrow);
  click(toolbar->roleHead());
  EXPECT_FALSE(toolbar->functionBarVisible());
}

// The panel needs both a wish, given through visiableHeLuo(), and a folded bar as the last
// accepted state. The steps go through the combinations, including calls made while the fold still
// runs.
TEST_F(ToolBarTest, AWantedGoalChainPanelShowsOnlyOnceAFoldIsAskedFor) {
  const auto toolbar = layout();
  const auto panel = toolbar->heLuo()->content();
  // It stands over the function bar and below the function-bar button.
  EXPECT_EQ(toolbar->getChildIndex(panel) + 1, toolbar->getChildIndex(toolbar->functionBarBtn()));
  EXPECT_LT(toolbar->getChildIndex(hud()->functionBar()->content()), toolbar->getChildIndex(panel));
  EXPECT_FALSE(panel->visible());
  toolbar->visiableHeLuo(true);
  EXPECT_FALSE(panel->visible()) << "the bar is open";
  toolbar->setFunctionBarVisible(false);
  EXPECT_TRUE(panel->visible()) << "shown as the fold starts";
  // This call comes during the fold, so the bar's state does not change, yet the panel hides. As
  // the state is still folded, repeating the wish below brings the panel back.
  toolbar->setFunctionBarVisible(true);
  EXPECT_FALSE(panel->visible()) << "a call during the fold still hides it";
  EXPECT_FALSE(toolbar->functionBarVisible());
  toolbar->visiableHeLuo(true);
  EXPECT_TRUE(panel->visible()) << "the fold was the last state asked for";
  loop.advance(kFoldMs + 50);
  toolbar->visiableHeLuo(false);
  toolbar->setFunctionBarVisible(false);
  EXPECT_FALSE(panel->visible()) << "not wanted";
  toolbar->visiableHeLuo(true);
  toolbar->setFunctionBarVisible(true);
  EXPECT_FALSE(panel->visible());
  loop.advance(kFoldMs + 50);
  toolbar->visiableHeLuo(true);
  EXPECT_FALSE(panel->visible()) << "unfolded";
}

// The panel stands at 537 on an 800 wide stage, which leaves 263 to the right edge. At 1280 it
// moves to 1280 - 263 = 1017, while its height on the stage stays 115.
TEST_F(ToolBarTest, TheGoalChainPanelKeepsToTheRightEdgeAndItsGoalOpensTheWindow) {
  const auto toolbar = layout();
  int raised = 0;
  toolbar->on("HeLuo", [&raised] { ++raised; });
  const auto panel = toolbar->heLuo()->content();
  toolbar->visiableHeLuo(true);
  toolbar->setFunctionBarVisible(false);
  loop.advance(kFoldMs + 50);
  stage->setStageSize(1280, 720);
  hud()->reposition();
  EXPECT_EQ(panel->x(), 1280 - (800 - 537));
  EXPECT_EQ(panel->y(), 115);
  click(toolbar->heLuo()->getChild("_mc"));
  EXPECT_EQ(raised, 1);
}

// A record decides the button's look: a label or text gives the mission name, and a quest with a
// state gives a frame of the state clip. No record makes the button transparent and stops its
// mouse input.
TEST_F(ToolBarTest, QuestTraceShowsTheRecordByItsKindAndNoneMakesTheButtonDeaf) {
  using Trace = town::TaskData::TraceInfo;
  const auto button =
      std::dynamic_pointer_cast<platform::Sprite>(layout()->getChildByName("_QuestTraceBtn"));
  ASSERT_TRUE(button);
  const auto text = [&](const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(button->getChildByName(name))->text();
  };
  const auto state =
      std::dynamic_pointer_cast<platform::MovieClip>(button->getChildByName("_state"));
  struct Case {
    const char* what;
    std::optional<Trace> trace;
    double alpha;
    std::string missionName;
    int stateFrame;  // 0: hidden
  };
  // The label carries font markup, and the field is expected to show only the words inside it.
  Trace future;
  future.label = "<font color=\"#FF0000\">30级可接</font>";
  future.isFuture = 1;
  Trace toHandIn;
  toHandIn.npcId = 2;
  toHandIn.state = town::TaskData::STATUS_NOT_SUBMIT;
  Trace inProgress = toHandIn;
  inProgress.state = town::TaskData::STATUS_NOT_COMPLETE;
  Trace window;
  window.text = "昊天塔";
  const Case cases[] = {
      {"none", std::nullopt, 0, "", 0},   {"future", future, 1, "30级可接", 0},
      {"to hand in", toHandIn, 1, "", 1}, {"in progress", inProgress, 1, "", 2},
      {"window", window, 1, "昊天塔", 0},
  };
  for (const Case& c : cases) {
    layout()->updateQuestTaceBtnIcon(c.trace);
    EXPECT_EQ(button->alpha(), c.alpha) << c.what;
    EXPECT_EQ(button->mouseEnabled(), c.alpha == 1) << c.what;
    // Without a record the text is not rewritten, so there is nothing to compare for that row.
    if (c.trace) {
      EXPECT_EQ(text("_missionName"), c.missionName) << c.what;
    }
    EXPECT_EQ(state->visible(), c.stateFrame != 0) << c.what;
    if (c.stateFrame != 0) {
      EXPECT_EQ(state->currentFrame(), c.stateFrame) << c.what;
    }
  }
  // The text of none stays as the last record left it.
  layout()->updateQuestTaceBtnIcon(std::nullopt);
  EXPECT_EQ(text("_missionName"), "昊天塔");
}

// updateQueue() sorts the caller's list, makes a label for each queue and puts into the row only
// those that are free and not of the chess type.
TEST_F(ToolBarTest, QueueRowShowsFreeQueuesOtherThanTheDiceBoardNamedByTheirSortedPlace) {
  using Q = EventQueueData;
  const auto toolbar = layout();
  const auto& row = hud()->functionLinkLayer();
  const auto queue = [](int id, int type, int status, int sortIndex) {
    auto made = std::make_shared<Q>();
    made->EventId = id;
    made->EventType = type;
    made->setStatus(status);
    made->sortIndex = sortIndex;
    return made;
  };
  std::vector<EventQueueDataPtr> queues;
  toolbar->updateQueue(queues);
  EXPECT_TRUE(toolbar->queueLabels().empty());
  EXPECT_FALSE(row->visible()) << "no queues: the row hides";

  // The sort indexes run against the order of the list, so the sorted ids are 12, 2, 1. Queue 1
  // lands in place 2, which gives its label the name "queue2".
  queues = {queue(1, Q::EM_QUEUE_CAVE, Q::EM_QUEUE_FREE, 2),
            queue(2, Q::EM_QUEUE_SCICENCE, Q::EM_QUEUE_BUSY, 1),
            queue(12, Q::EM_QUEUE_CHESS, Q::EM_QUEUE_FREE, 0)};
  toolbar->updateQueue(queues);
  std::vector<int> sorted;
  for (const auto& q : queues) sorted.push_back(q->EventId);
  EXPECT_EQ(sorted, (std::vector<int>{12, 2, 1})) << "sorted in place by sort index";
  ASSERT_EQ(toolbar->queueLabels().size(), 3u) << "unshown queues keep their labels";
  EXPECT_TRUE(row->visible());
  ASSERT_EQ(row->numChildren(), 1) << "only the free queue that is not the dice board's";
  EXPECT_EQ(row->getChildAt(0), toolbar->queueLabels()[2]->content());
  EXPECT_EQ(row->getChildAt(0)->name(), "queue2");

  toolbar->setFunctionLinkVisible(false);
  toolbar->updateQueue(queues);
  EXPECT_FALSE(row->visible()) << "the flag keeps the row hidden";
  // A count of one after a second update shows that the row was emptied first; otherwise both
  // labels of queue 1 would stand in it.
  EXPECT_EQ(row->numChildren(), 1) << "the old labels left the row";
}

// A link is let through by its leading word and raised unchanged, with all its parts. The last
// three links start with other words and raise nothing.
TEST_F(ToolBarTest, ChatLineRaisesOnlyPlayerItemPetAndReportLinks) {
  const auto toolbar = layout();
  std::vector<std::string> raised;
  toolbar->setOnTextLink([&raised](const std::string& link) { raised.push_back(link); });
  const char* links[] = {"Player_1_A",
                         "PlayerSuperSport_1_A_0",
                         "Item_1_2",
                         "Pet_1_2",
                         "PlayReport_1_d_a_b_War",
                         "SeeMsg_1_2",
                         "Fate_1",
                         "3_x"};
  for (const char* link : links) {
    platform::TextEvent event(platform::TextEvent::LINK, link);
    toolbar->chatTextToolBar()->dispatchEvent(event);
  }
  EXPECT_EQ(raised, (std::vector<std::string>{"Player_1_A", "PlayerSuperSport_1_A_0", "Item_1_2",
                                              "Pet_1_2", "PlayReport_1_d_a_b_War"}));
}

// Before any message the line stands 100 above the button. Afterwards its place depends on its own
// height: its lower edge ends 10 above the button's y less half the button's height.
TEST_F(ToolBarTest, ChatLinesStandAboveTheChatButton) {
  const auto toolbar = layout();
  const auto& line = toolbar->chatTextToolBar();
  EXPECT_EQ(line->y(), toolbar->chatBtn()->y() - 100);
  toolbar->renderChannelChatMsg(std::vector<std::optional<std::string>>{"a", "b"});
  const auto& chat = toolbar->chatBtn();
  EXPECT_DOUBLE_EQ(line->y(), chat->y() - chat->height() / 2 - line->height() - 10);
}

}  // namespace
}  // namespace hud
