/*
 * Runs the card room window against a loopback server: the test sends deals, reveals and flip
 * results as frames, presses rooms and cards, and reads the requests that come back. Each helper
 * that sends a frame waits until its effect is visible, because frames are read by the loop and
 * not at once. Time moves through the loop too, so the pace of flipping all cards is tested by
 * advancing it. Tests that deal a room must first patch the counter listener, since deal() waits
 * for its count.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandWindowFixture.h"
#include "fatecard/room/FlipCardItemInfo.h"
#include "fatecard/room/MingPaiRoom.h"
#include "fatecard/room/MingPaiRoomView.h"
#include "fatecard/room/SwapcardData.h"
#include "hud/EventQueueData.h"
#include "platform/core/Loop.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"

namespace fatecard {
namespace {

using items::ItemData;
using test::Body;
using test::kBag;

constexpr const char* kRoomLang = R"(<Language><Langs>
  <Lang id="17"><text>确定</text></Lang><Lang id="18"><text>取消</text></Lang>
  <Lang id="700"><text>等级不足</text></Lang><Lang id="900"><text><![CDATA[冷却$<1>分钟]]></text></Lang>
  <Lang id="2087"><text>需要等级</text></Lang><Lang id="715"><text>元宝不够</text></Lang>
  <Lang id="1009"><text>提示将自动关闭</text></Lang><Lang id="1380"><text>不足</text></Lang>
  <Lang id="2072"><text><![CDATA[切换需要$<1>？]]></text></Lang>
  <Lang id="2078"><text>命魂背包已满</text></Lang><Lang id="2079"><text>没有可翻的牌</text></Lang>
  <Lang id="2091"><text><![CDATA[翻牌需要$<1>元宝？]]></text></Lang>
  <Lang id="2093"><text>免费</text></Lang>
</Langs></Language>)";

// The card room over its stand-in movie on the loopback connection; the player at level 12
// with 10 ingots and 500 silver, three free flips left.
class MingPaiRoomViewTest : public test::HandWindowFixture {
 protected:
  MingPaiRoomViewTest() {
    packMovie("mingpairoom");
    core::LangManager::init(platform::Xml::parse(kRoomLang));
    auto& info = data.player()->roleInfo;
    info.level = 12;
    info.gold = 10;
    info.money = 500;
    MingPaiData::freeFlipCard_num() = 3;
  }
  // The pointer is null when a test never opened the room or has let go of it.
  ~MingPaiRoomViewTest() override {
    if (room) room->clear();
  }

  void openRoom() {
    room = view->mingpairoom();
    room->show();
    // Being on the stage is not enough: the tests use the layout right away, so both are awaited.
    ASSERT_TRUE(waitFor([this] { return room->inStage() && room->layout(); }));
  }
  MingPaiRoom& layout() { return *room->layout(); }
  // Pushes a frame and waits until the loop has read it.
  void push(int number, const Body& body, const std::function<bool()>& arrived) {
    gameServer.send(support::replyFrame(number, body.bytes()));
    // The predicate must be false before the frame arrives. One that already holds ends the wait
    // at once, and the test goes on with the frame unread.
    ASSERT_TRUE(waitFor(arrived));
  }
  // Room `id` dealt: prize k a soul for k < 2, else silver 100 + k; the listed cards open on
  // prize k = card.
  void deal(int id, const std::vector<int>& open = {}) {
    Body body;
    body.i8(id).i8(0);
    for (int k = 0; k < 12; ++k) {
      const bool shown = std::find(open.begin(), open.end(), k) != open.end();
      // Three numbers for each prize: its type, its id or amount, and the prize shown by the card
      // at this position, -1 while it is closed. For k = 5 and a closed card that is 0, 105, -1.
      body.i32(k < 2 ? 6 : 0).i32(k < 2 ? test::kSoul1 : 100 + k).i32(shown ? k : -1);
    }
    body.i32(0).i32(0);
    // Counted up before sending and compared with the deals the listener has seen, so a second
    // deal does not take the first one's arrival for its own.
    const int before = ++dealt;
    push(Mod_SwapCard::RoomItemList.protocol_res, body, [this, before] { return seen >= before; });
  }
  void reveal(int card, int prize) {
    push(Mod_SwapCard::UpdateRoomItem.protocol_res, Body().i8(0).i8(card).i8(prize), [card] {
      // Works for a closed card only; an open one already differs from -1 and would end the wait
      // before the frame is read.
      return SwapcardData::room_card_itemIndex()[static_cast<std::size_t>(card)] != -1;
    });
  }
  void flipsUsed(int used) {
    // The frame carries the flips used, while the data keeps those left: 3 used leaves 0, and the
    // next flip has its price.
    push(Mod_SwapCard::SwapCardResult.protocol_res, Body().i32(0).i32(used),
         [used] { return MingPaiData::freeFlipCard_num() == 3 - used; });
  }
  void pressLayout(const std::string& name) {
    layout().getChild(name)->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  }
  std::string flipCost() {
    return std::dynamic_pointer_cast<platform::TextField>(layout().getChild("_flipConsume"))
        ->text();
  }
  // The flip requests' card positions so far.
  std::vector<int> flips(std::size_t expected) {
    // The expected number is how many requests to wait for, not a promise of how many return.
    // Asking for 2 and getting 1 is how the tests show that no further flip was sent.
    std::vector<int> positions;
    for (auto& request : requestsOf(Mod_SwapCard::FlipCard, expected)) {
      request.body.readInt();
      request.body.readByte();
      positions.push_back(request.body.readByte());
    }
    return positions;
  }
  void answer(bool yes, bool tick = false) {
    const auto box = view->alert()->alert();
    // The tick has to come before the button, whose tap answers the question.
    if (tick) shell::testing::WindowFixture::tap(box->getChild("_checked"));
    shell::testing::WindowFixture::tap(box->getChild(yes ? "_yes" : "_no"));
  }

  std::shared_ptr<MingPaiRoomView> room;
  int dealt = 0;
  int seen = 0;
  core::DataListener counter{[this] { ++seen; }};
};

TEST_F(MingPaiRoomViewTest, OpeningAsksForTheRoomOnShowOnceAndShowsItsPrizesAndCards) {
  // Patched before the window opens, so that no deal can pass uncounted.
  data.patch(Mod_SwapCard::RoomItemList, counter);
  openRoom();
  room->show();
  auto entered = requestsOf(Mod_SwapCard::EnterRoom, 1);
  ASSERT_EQ(entered.size(), 1U) << "a second show while open sends nothing";
  EXPECT_EQ(entered[0].body.readInt(), -1);
  EXPECT_EQ(entered[0].body.readByte(), 0);

  deal(3, {0});
  EXPECT_EQ(flipCost(), "免费") << "free flips left";
  ASSERT_TRUE(layout().cardData(0));
  EXPECT_EQ(layout().cardData(0)->ResultIndex, 0);
  EXPECT_FALSE(layout().cardData(1));
  const auto first =
      std::dynamic_pointer_cast<platform::TextField>(layout().getChild("_txtCurrRoomOutput"));
  EXPECT_EQ(first->text(), "黄金牌室产出");
  // The soul a hand cell takes is needed; the won prize moves behind the others, grey.
  ASSERT_EQ(layout().rows().size(), 12U);
  // These rows stay in prize order, so the won prize is still the first. The lines checked below
  // are in display order, where the same prize has moved to the twelfth place.
  EXPECT_TRUE(layout().rows()[0].won);
  EXPECT_FALSE(layout().rows()[1].won);
  EXPECT_NE(layout().rows()[1].name.find("命牌"), std::string::npos);
  const auto lastLine = std::dynamic_pointer_cast<platform::TextField>(
      layout().lines()[11]->content()->getChildByName("_name"));
  EXPECT_NE(lastLine->htmlText().find("666666"), std::string::npos);

  // No free flips and one card open: the room's flip currency and its second price.
  flipsUsed(3);
  EXPECT_EQ(flipCost(), "元宝8");

  room->close();
  // Drops the first entry request, so the one counted next can only come from opening again.
  gameServer.clearReceived();
  loop.advance(250);  // past the entry request's repeat guard
  openRoom();
  auto again = requestsOf(Mod_SwapCard::EnterRoom, 1);
  ASSERT_EQ(again.size(), 1U);
  again[0].body.readInt();
  EXPECT_EQ(again[0].body.readByte(), 3) << "the room on show";
  // No deal was sent after reopening; the card comes from the data kept from room 3.
  EXPECT_TRUE(layout().cardData(0)) << "the last room shows at once";
}

TEST_F(MingPaiRoomViewTest, RoomButtonsCheckLevelPriceAndTheFreeRoomsQueue) {
  data.patch(Mod_SwapCard::RoomItemList, counter);
  openRoom();
  deal(0);
  EXPECT_TRUE(layout().getChild("_Room2")->filters().empty());
  EXPECT_FALSE(layout().getChild("_Room3")->filters().empty()) << "level 16 above 12";
  // Searching from position 0 and expecting 0 tests the start of the tip: the red level notice
  // must come first.
  EXPECT_EQ(layout().roomTip(3).rfind("<font color=\"#ff0000\">需要等级", 0), 0U);
  EXPECT_NE(layout().roomTip(2).find("魂石×1 或 "), std::string::npos);
  EXPECT_EQ(layout().roomTip(1).find("×1 或 "), std::string::npos);

  // Room 3 is refused for its level, room 2 for its price. Neither refusal may open the question
  // box.
  room->onCickRoom(3);
  EXPECT_TRUE(tipped("等级不足"));
  room->onCickRoom(2);
  EXPECT_TRUE(tipped("元宝不够")) << "20 ingots for 10 held";
  EXPECT_FALSE(view->alert()->boxVisible());

  // The item the tip offers pays instead: the question comes with the price.
  items::ItemPtr stone = items::ItemBase::CreateItem(12040001);
  stone->applyRecord({0, "stone", 1, {}});
  ItemData::addItem(ItemData::EM_ITEM_CONTAINER_BAG, stone, 0, true);
  // The player still has 10 ingots, so the price of 20 remains out of reach and it is the stone
  // that lets the question appear. The text names the ingot price all the same.
  room->onCickRoom(2);
  ASSERT_TRUE(view->alert()->boxVisible());
  EXPECT_NE(alertText().find("切换需要20元宝"), std::string::npos);
  answer(true);
  auto dealtRoom = requestsOf(Mod_SwapCard::UpdateRoom, 1);
  ASSERT_EQ(dealtRoom.size(), 1U);
  dealtRoom[0].body.readInt();
  EXPECT_EQ(dealtRoom[0].body.readByte(), 2);
  EXPECT_EQ(dealtRoom[0].body.readInt(), 0);
  gameServer.clearReceived();

  // Room 0 while its refresh queue runs offers the toolbar's speed-up instead.
  const auto queue = std::make_shared<hud::EventQueueData>();
  queue->EventId = hud::EventQueueData::MING_PAI_FRESH_QUEUE_ID;
  queue->EventType = hud::EventQueueData::EM_QUEUE_MINGPAI;
  // One millisecond more than two minutes. 120001 / 60000 is just above 2 and is rounded up, which
  // gives the 3 in the tip below.
  queue->LifeTime = 120001;
  queue->setStatus(hud::EventQueueData::EM_QUEUE_BUSY);
  hud::EventQueueData::_list().push_back(queue);
  room->onCickRoom(0);
  // Either outcome passes, a question or a speed-up request sent directly. What must not happen is
  // a request for a new deal of room 0.
  EXPECT_TRUE(view->alert()->boxVisible() ||
              !requestsOf(character::Mod_Player::QueueAccelerate, 1).empty());
  EXPECT_TRUE(requestsOf(Mod_SwapCard::UpdateRoom, 0).empty());
  layout().getChild("_Room0")->dispatchEvent(platform::Event(platform::MouseEvent::ROLL_OVER));
  EXPECT_EQ(layout().roomTip(0), "冷却3分钟") << "a started minute counts whole";
}

TEST_F(MingPaiRoomViewTest, APaidFlipInIngotsIsCheckedAndAsked) {
  data.patch(Mod_SwapCard::RoomItemList, counter);
  openRoom();
  deal(1, {0, 1, 2, 3, 4});
  flipsUsed(3);
  // The price depends on how many cards are open, not on which card is pressed: with five open,
  // the next flip is the sixth.
  EXPECT_EQ(flipCost(), "元宝12") << "five open: the sixth price";
  room->onCickCard(7);
  EXPECT_TRUE(tipped("元宝不够"));
  EXPECT_TRUE(flips(0).empty());

  // Exactly the price, which is enough; with 10 the same press was refused and nothing was sent.
  data.player()->roleInfo.gold = 12;
  room->onCickCard(7);
  ASSERT_TRUE(view->alert()->boxVisible());
  EXPECT_NE(alertText().find("翻牌需要12元宝"), std::string::npos);
  answer(true);
  EXPECT_EQ(flips(1), std::vector<int>{7});
}

TEST_F(MingPaiRoomViewTest, FlipAllWaitsForTheCardUpdateAndTwoHundredMilliseconds) {
  data.patch(Mod_SwapCard::RoomItemList, counter);
  openRoom();
  // Card 1 is dealt open so that the run has something to skip: its requests go to cards 0, 2 and
  // 3.
  deal(0, {1});
  room->AutoSwapCard();
  EXPECT_EQ(flips(1), std::vector<int>{0});
  // The next flip needs both the card's update and the 200 ms, in either order. Here the update
  // comes first and the time releases card 2; afterwards the time runs out first and the update
  // for card 2 releases card 3.
  reveal(0, 0);
  EXPECT_EQ(flips(2).size(), 1U) << "the update came before the 200 ms";
  loop.advance(MingPaiRoomView::FLIP_PACE_MS);
  EXPECT_EQ(flips(2), (std::vector<int>{0, 2})) << "card 1 is open already";
  loop.advance(MingPaiRoomView::FLIP_PACE_MS);
  EXPECT_EQ(flips(3).size(), 2U) << "the timer waits for the update";
  reveal(2, 2);
  EXPECT_EQ(flips(3).size(), 3U);

  // A full soul bag ends the run before the next request.
  for (int slot = 0; slot < ItemData::sizeOf(kBag); ++slot) inBag(slot, test::kSoul1);
  reveal(3, 3);
  loop.advance(MingPaiRoomView::FLIP_PACE_MS);
  EXPECT_TRUE(tipped("命魂背包已满"));
  EXPECT_FALSE(room->autoRunning());
  EXPECT_EQ(flips(3).size(), 3U);
}

TEST_F(MingPaiRoomViewTest, FlipAllAsksAboveRoomOneOnlyWhileFlipsCostSomething) {
  data.patch(Mod_SwapCard::RoomItemList, counter);
  openRoom();
  deal(2);
  room->AutoSwapCard();
  EXPECT_FALSE(view->alert()->boxVisible()) << "the remaining flips cost nothing";
  EXPECT_EQ(flips(1).size(), 1U);
  // The tap ends the run and is carried out itself, so there are two requests: the run's first
  // flip and the one for card 5.
  room->onCickCard(5);
  EXPECT_FALSE(room->autoRunning()) << "a card tap ends the run";
  EXPECT_EQ(flips(2).size(), 2U) << "the tapped card is flipped";
  gameServer.clearReceived();

  deal(4);
  room->AutoSwapCard();
  ASSERT_TRUE(view->alert()->boxVisible());
  EXPECT_NE(alertText().find("消耗390仙丹"), std::string::npos);
  // The box is ticked before confirming, so the later flips of the run go out without the
  // question.
  answer(true, true);
  EXPECT_EQ(flips(1).size(), 1U);
  reveal(0, 0);
  loop.advance(MingPaiRoomView::FLIP_PACE_MS);
  EXPECT_FALSE(view->alert()->boxVisible()) << "the ticked box skips the question";
  EXPECT_EQ(flips(2).size(), 2U);

  // Closing the window during the run sends nothing more.
  room->close();
  // With the window closed, the update and the elapsed time together would otherwise release the
  // third flip; the count has to stay at two.
  reveal(1, 1);
  loop.advance(MingPaiRoomView::FLIP_PACE_MS);
  EXPECT_EQ(flips(3).size(), 2U);
  // Keeps the fixture's destructor from clearing a room this test has already closed.
  room = nullptr;
}

TEST_F(MingPaiRoomViewTest, TheFreeRoomCountsDownAndGlowsWhenReady) {
  openRoom();
  const auto button =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layout().getChild("_Room0"));
  const auto time = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      button->getChildByName("_mcTime"));
  // 3725 seconds are 3600 + 120 + 5, shown as one hour, two minutes and five seconds. At 0 the
  // clock hides and the button picture returns with the ready effect.
  room->room0FreshTime(3725);
  EXPECT_TRUE(time->visible());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(time->getChildByName("_txt"))->text(),
            "01:02:05");
  EXPECT_FALSE(button->getChildByName("btn0")->visible());
  room->room0FreshTime(0);
  EXPECT_FALSE(time->visible());
  EXPECT_TRUE(button->getChildByName("btn0")->visible());
  ASSERT_TRUE(layout().readyEffect());
  EXPECT_FALSE(layout().getChild("_Room3")->visible());
}

}  // namespace
}  // namespace fatecard
