/*
 * Checks the links that show the state of a player's queues, and the window that borrows their
 * layer. Each test puts a record into the static list of EventQueueData, builds a label over it
 * and reads back its text, colour, icon or callback. After a change to the clock, the player level
 * or the record, the label has to be refreshed with updateTime before the result shows. The guide
 * hint is static too, so labels made one after another in a test affect each other through it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "hud/EventQueueData.h"
#include "hud/GuideData.h"
#include "hud/QueueType.h"
#include "hud/toolbar/ToolbarView.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/functionlink/FunctionLinkWin.h"
#include "hud/functionlink/FunctionLinkWinView.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "ui/DialogBox.h"
#include "ui/Symbol.h"

namespace hud {
namespace {

using Q = EventQueueData;

// The "ToolBar" and "FunctionLink" movies over the view root, and the queue rows: 1 a
// building queue, 3 one usable within 300 s, 8 the quiz, 12 the dice board.
class FunctionLinkLabelTest : public shell::testing::WindowFixture {
 protected:
  FunctionLinkLabelTest() {
    packMovie("function_link");
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config><Queues>
      <Queue id="1" type="0" targetui="buildingWin" freeLinkName="建筑空闲" busyLinkName="建筑中"
        unopenLinkName="开启建筑" freecolor="0x00FF00" busycolor="0xFF0000" unopencolor="0x999999"/>
      <Queue id="3" type="4" targetui="strengthen" freeLinkName="强化" busyLinkName="冷却"
        freecolor="0x00FF00" busycolor="0xFF0000" timeupperlimit="300"/>
      <Queue id="8" type="6" targetui="answer" freeLinkName="答题"/>
      <Queue id="12" type="7" targetui="chess" freeLinkName="骰子"/>
    </Queues></Config>)");
    // Runs after the config is assigned, because the rows that queue() looks up come from there.
    QueueType::init();
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }
  // A derived destructor runs before the members and the base fixture go, so the labels are
  // cleared while the fixture they were built on still stands.
  ~FunctionLinkLabelTest() override {
    for (const auto& label : labels) label->clear();
  }

  // Appends a record for one of the rows above, with its remaining time in milliseconds. A
  // negative type takes the type from the row, so the id must have one. An earlier record with the
  // same id is not removed, which is why a test that reuses an id empties the list first.
  static EventQueueDataPtr queue(int id, int status, std::uint32_t ms, int type = -1) {
    auto record = std::make_shared<EventQueueData>();
    record->EventId = id;
    record->Config = QueueType::getQueue(id);
    record->EventType = type >= 0 ? type : record->Config->type;
    record->setStatus(status);
    record->LifeTime = ms;
    Q::_list().push_back(record);
    return record;
  }
  // The label is refreshed once before it is returned, so player data that its text depends on
  // must be set beforehand. Keeping it in the list lets a test use it as a temporary and still
  // have it cleared at the end.
  std::shared_ptr<FunctionLinkLabel> label(const EventQueueDataPtr& record) {
    auto made = std::make_shared<FunctionLinkLabel>();
    made->setData(record);
    made->updateTime();
    labels.push_back(made);
    return made;
  }
  static platform::TextFieldPtr textOf(const FunctionLinkLabel& label) {
    return std::dynamic_pointer_cast<platform::TextField>(label.getChild("_Text"));
  }
  static std::string text(const FunctionLinkLabel& label) { return textOf(label)->text(); }
  // A format without a colour reads as 1, which no test expects, so a missing colour fails the
  // comparison.
  static std::uint32_t colour(const FunctionLinkLabel& label) {
    return textOf(label)->getTextFormat().color.value_or(1);
  }
  void level(int value) { ctrl.playerCtrl()->ownData->roleInfo.level = value; }

  std::vector<std::shared_ptr<FunctionLinkLabel>> labels;
};

TEST_F(FunctionLinkLabelTest, BusyLabelCountsDownIntoTheStoreAndTurnsFreeAtZero) {
  // 3725000 ms are 3725 s, that is 1 h, 2 min and 5 s, shown as 01:02:05.
  const EventQueueDataPtr record = queue(1, Q::EM_QUEUE_BUSY, 3725000);
  const auto busy = label(record);
  EXPECT_EQ(text(*busy), "建筑中01:02:05");
  EXPECT_EQ(colour(*busy), 0xFF0000u);
  EXPECT_NE(busy->htmlText().find("event:buildingWin"), std::string::npos);
  loop.advance(1000);
  // The clock alone does not change the label; this call takes the elapsed second off and writes
  // the rest back into the record.
  busy->updateTime();
  EXPECT_EQ(text(*busy), "建筑中01:02:04");
  // The label counts in seconds while the record keeps milliseconds: 3724 against 3724000.
  EXPECT_EQ(busy->LiftTime(), 3724);
  EXPECT_EQ(record->LifeTime, 3724000u);
  // A name set on the record takes the place of the row's busy name at the next refresh.
  record->busy_name = "加速中";
  busy->updateTime();
  EXPECT_EQ(text(*busy), "加速中01:02:04");
  // Uses up exactly the 3724 s that are left, so the refresh that follows finds zero and sets the
  // record itself to free.
  loop.advance(3724000);
  busy->updateTime();
  EXPECT_EQ(record->Status(), Q::EM_QUEUE_FREE);
  EXPECT_EQ(text(*busy), "建筑空闲");
  EXPECT_EQ(colour(*busy), 0x00FF00u);
}

TEST_F(FunctionLinkLabelTest, TapDoesWhatTheStateCallsFor) {
  struct Case {
    int id;
    int status;
    std::uint32_t ms;
    std::string expected;  // the callback and its argument
    std::uint32_t colour;
  };
  // The last two cases lie on either side of the 300 s limit in row 3. With 301 s left the label
  // acts as busy and reports a click; with 299 s it is coloured as free and follows its link. Row
  // 1 has no limit, so it stays busy even with 5 s left.
  const Case cases[] = {
      {1, Q::EM_QUEUE_UNOPEND, 0, "open 1", 0x999999},
      {1, Q::EM_QUEUE_FREE, 0, "link buildingWin", 0x00FF00},
      {1, Q::EM_QUEUE_BUSY, 5000, "click 1", 0xFF0000},
      {3, Q::EM_QUEUE_BUSY, 301000, "click 3", 0xFF0000},
      {3, Q::EM_QUEUE_BUSY, 299000, "link strengthen", 0x00FF00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Three cases share id 1 and two share id 3, so the records of earlier cases must go.
    Q::_list().clear();
    const auto made = label(queue(c.id, c.status, c.ms));
    // Stays empty when no callback runs, which also fails the comparison.
    std::string called;
    made->setOnOpen([&](int id) { called = "open " + std::to_string(id); });
    made->setOnLink([&](const std::string& target) { called = "link " + target; });
    made->setOnClick([&](int id) { called = "click " + std::to_string(id); });
    tap(made->getChild("_Text"));
    EXPECT_EQ(called, c.expected);
    EXPECT_EQ(colour(*made), c.colour);
  }
}

TEST_F(FunctionLinkLabelTest, UnopenedLinkCarriesNoTargetAndQuizCountsTodaysAnswers) {
  EXPECT_EQ(label(queue(1, Q::EM_QUEUE_UNOPEND, 0))->htmlText().find("event:buildingWin"),
            std::string::npos);
  // Set before the label is made, since label() renders at once; 3 answers used give "(3/10)".
  ctrl.playerCtrl()->ownData->roleInfo.answerNumUsed = 3;
  EXPECT_EQ(text(*label(queue(8, Q::EM_QUEUE_FREE, 0))), "答题(3/10)");
}

TEST_F(FunctionLinkLabelTest, EveryQueueButTheDiceBoardGetsItsIcon) {
  const auto icons = [](const FunctionLinkLabel& made) {
    return std::dynamic_pointer_cast<platform::Sprite>(made.getChild("_icon"))->numChildren();
  };
  const auto building = label(queue(1, Q::EM_QUEUE_FREE, 0));
  EXPECT_EQ(icons(*building), 1);
  // Setting the data again must replace the icon and not stack a second one, so the count stays at
  // 1.
  building->setData(Q::getQueue(1));
  EXPECT_EQ(icons(*building), 1);
  EXPECT_EQ(icons(*label(queue(12, Q::EM_QUEUE_FREE, 0))), 0);
}

TEST_F(FunctionLinkLabelTest, FreeQueueHintIsAskedOnceAtLevelsSixAndSevenAndWithdrawn) {
  level(5);
  label(queue(1, Q::EM_QUEUE_FREE, 0));
  EXPECT_FALSE(FunctionLinkLabel::guideTip());
  level(6);
  const EventQueueDataPtr record = queue(3, Q::EM_QUEUE_FREE, 0);
  const auto first = label(record);
  // A second free label does not take over the hint, which stays with queue 3.
  label(queue(8, Q::EM_QUEUE_FREE, 0));
  EXPECT_TRUE(FunctionLinkLabel::guideTip());
  EXPECT_EQ(FunctionLinkLabel::guideQueueId(), 3);
  EXPECT_EQ(Q::current_guid_name(), first->name());
  EXPECT_EQ(GuideData::idList(), (std::vector<GuideData::Tip>{{0, GuideData::OPEN}}));
  // Another queue turning busy leaves the hint; its own queue turning busy withdraws it.
  label(queue(1, Q::EM_QUEUE_BUSY, 5000));
  EXPECT_TRUE(FunctionLinkLabel::guideTip());
  record->setStatus(Q::EM_QUEUE_BUSY);
  // 600 s is above the 300 s limit of row 3. With less than that the label would count as free and
  // the hint would have no reason to go.
  record->LifeTime = 600000;
  first->setData(record);
  first->updateTime();
  EXPECT_FALSE(FunctionLinkLabel::guideTip());
  EXPECT_EQ(FunctionLinkLabel::guideQueueId(), -1);
  // Asked again, then withdrawn by a free label once the level is past 7.
  label(queue(8, Q::EM_QUEUE_FREE, 0));
  EXPECT_TRUE(FunctionLinkLabel::guideTip());
  level(8);
  label(queue(8, Q::EM_QUEUE_FREE, 0));
  EXPECT_FALSE(FunctionLinkLabel::guideTip());
}

TEST_F(FunctionLinkLabelTest, QueueWindowHoldsTheLinkLayerAndClosingGivesItBackToTheHud) {
  const auto toolbar = view->toolbar();
  const platform::SpritePtr& layer = toolbar->functionLinkLayer();
  const auto other = std::make_shared<platform::Sprite>();
  // This sibling lies above the layer. If closing merely appended the layer again, it would come
  // back at index 1 and not 0.
  toolbar->content()->addChild(other);
  layer->setX(300);
  layer->setY(420);
  const auto win = view->functionLinkWin();
  win->show();
  // The first showing has to wait for the window's movie; the second one further down is on the
  // stage at once.
  ASSERT_TRUE(waitFor([&] { return win->inStage(); }));
  EXPECT_EQ(layer->parent(), win->layoutObject()->content());
  EXPECT_EQ(layer->x(), FunctionLinkWinView::LAYER_X);
  EXPECT_EQ(layer->y(), FunctionLinkWinView::LAYER_Y);

  const auto frame =
      std::dynamic_pointer_cast<ui::DialogBox>(win->layoutObject()->getChild("_Win"));
  ASSERT_TRUE(frame);
  // Closes through the frame's own button, while the end of the test calls close() directly; both
  // must hand the layer back.
  tap(std::static_pointer_cast<platform::DisplayObject>(frame->closeSymbol()));
  EXPECT_FALSE(win->inStage());
  EXPECT_FALSE(win->layoutObject());
  EXPECT_EQ(layer->parent(), toolbar->content());
  EXPECT_EQ(toolbar->content()->getChildIndex(layer), 0);
  EXPECT_EQ(layer->x(), 300);
  EXPECT_EQ(layer->y(), 420);

  win->show();
  EXPECT_TRUE(win->inStage());
  EXPECT_EQ(layer->parent(), win->layoutObject()->content());
  win->close();
  EXPECT_EQ(layer->parent(), toolbar->content());
}

}  // namespace
}  // namespace hud
