#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/FateCardStore.h"
#include "devserver/ItemStore.h"
#include "fatecard/hand/MingHunUpLevel.h"
#include "fatecard/hand/MingHunUpLevelView.h"
#include "fatecard/hand/MingPaiChaKan.h"
#include "fatecard/hand/MingPaiChaKanView.h"
#include "fatecard/hand/MingPaiData.h"
#include "fatecard/hand/MingPaiShengJie.h"
#include "fatecard/hand/MingPaiShengJieView.h"
#include "fatecard/room/MingHunExchangeInfo.h"
#include "fatecard/room/MingPaiDuiHuan.h"
#include "fatecard/room/MingPaiDuiHuanView.h"
#include "fatecard/room/MingPaiRoom.h"
#include "fatecard/room/MingPaiRoomView.h"
#include "fatecard/room/SwapcardData.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxGrid.h"
#include "items/IBox.h"
#include "items/ItemData.h"
#include "items/ItemMingHun.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;
using devserver::FateCardStore;
using items::ItemData;

constexpr int kSoulBag = ItemData::EM_ITEM_CONTAINER_MINGHUN;

// A level-30 account against the development server as a child process; the client in this
// process, headless, on the manual clock: the function bar's fate-card button opens the hand
// window over the starting souls, a double tap on the first soul sets it into the first cell
// (206, answered by 222 and 203), set all places the rest; the first soul's tile button opens
// the level-up window, whose level-up (225) comes back as 220; the server keeps the hand,
// the level and the soul power. Writes its pictures of the hand and of the level-up window
// next to the test.
TEST(FateCardEndToEndTest, TheFateCardButtonOpensTheHandWhereSoulsAreSetIntoTheirCells) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-cards", "牌手", 1);
    ASSERT_TRUE(player.role);
    guid = player.role->guid;
    seeded.setStats(guid, {.level = 30, .silver = 100, .ingots = 100});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-cards"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return ItemData::GetItemNumByContiner(kSoulBag) == 4 &&
           fatecard::MingPaiData::GetMingPaiByOwnerGUID(guid) != nullptr;
  })) << run.log();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));

  const auto button = view.toolbar()->getControlByName("_Vodai");
  ASSERT_TRUE(button);
  support::tapCentre(stage, *button);
  const auto window = view.mingpaichakan();
  ASSERT_TRUE(pumpUntil(loop, [&] { return window->inStage(); })) << run.log();
  const auto hand = window->md();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->owner(), guid);

  // Two taps 100 ms apart on the first soul: it fits cells 0 to 2 and goes to cell 0.
  const items::BoxGrid& first = *window->boxList()[0];
  support::pointAndTap(stage, *first.box()->content());
  loop.advance(100);
  support::pointAndTap(stage, *first.box()->content());
  ASSERT_TRUE(pumpUntil(loop, [&] { return hand->GetMingHun(0) != nullptr; })) << run.log();
  EXPECT_FALSE(ItemData::getItem(kSoulBag, 0));
  EXPECT_TRUE(window->cardList()[0]->item()) << "the cell shows it";
  // The server logs the move after its replies.
  EXPECT_TRUE(pumpUntil(loop, [&] { return apptest::logged(run, "of a soul: 5/0"); }));

  // Set all fills the first group and the second group's first cell.
  window->layout()
      ->getChild("_BtnInstall")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return hand->GetMingHun(1) && hand->GetMingHun(2) && hand->GetMingHun(3);
  })) << run.log();
  EXPECT_TRUE(hand->getBoxGroupAttrActive(0));
  EXPECT_FALSE(window->layout()->getChild("_Active0")->visible());
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FATE_HAND_SCREENSHOT));

  // The first cell's tile button opens the level-up window; its button asks, and the
  // answer levels the soul (225, answered by 220), which closes the window.
  ASSERT_TRUE(pumpUntil(loop, [] {
    return core::Data::getInstance().player()->roleInfo.hunLi == 500;
  })) << run.log();
  const auto tile = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      window->cardList()[0]->box()->icon()->getChildAt(0));
  ASSERT_TRUE(tile);
  // The unfolded function bar stands over the window's lower edge, where the cells are: the
  // tile's button is clicked directly.
  tile->getChildByName("_levelUp")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  const auto upLevel = view.getView<fatecard::MingHunUpLevelView>();
  ASSERT_TRUE(pumpUntil(loop, [&] { return upLevel->inStage(); })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_SOUL_LEVEL_UP_SCREENSHOT));
  upLevel->layout()
      ->getChild("_BtnUpgrade")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(view.alert()->boxVisible());
  support::pointAndTap(stage, *view.alert()->alert()->getChild("_yes"));
  const auto soul = [&] {
    return std::dynamic_pointer_cast<items::ItemMingHun>(hand->GetMingHun(0));
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return soul() && soul()->level() == 2; })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return !upLevel->inStage(); }));
  EXPECT_TRUE(
      pumpUntil(loop, [] { return core::Data::getInstance().player()->roleInfo.hunLi == 400; }));

  window->close();
  EXPECT_FALSE(window->inStage());
  devserver::Accounts stored(run.accounts());
  EXPECT_TRUE(stored.items().list(guid, FateCardStore::SOUL_BAG).empty());
  const auto hand0 = stored.items().at(guid, FateCardStore::HAND, 0);
  ASSERT_TRUE(hand0);
  EXPECT_EQ(hand0->star, 2) << "the soul's level";
  EXPECT_EQ(stored.items().list(guid, FateCardStore::HAND).size(), 4U);
  EXPECT_EQ(stored.fateCards().soulPower(guid), 400);
}

// The same server: the hand window's flip button leads to the card room, which the server
// answers with the free room; flip all turns the twelve cards one by one (three free, then for
// silver), the souls won arrive in the soul bag, and the server keeps the open room. Writes its
// picture of the room next to the test.
TEST(FateCardEndToEndTest, TheHandLeadsToTheCardRoomWhereFlipAllTurnsEveryCard) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-room", "翻牌手", 1);
    ASSERT_TRUE(player.role);
    guid = player.role->guid;
    seeded.setStats(guid, {.level = 30, .silver = 500, .ingots = 100});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-room"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  ASSERT_TRUE(pumpUntil(loop, [&] { return ItemData::GetItemNumByContiner(kSoulBag) == 4; }))
      << run.log();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));
  support::tapCentre(stage, *view.toolbar()->getControlByName("_Vodai"));
  const auto hand = view.mingpaichakan();
  ASSERT_TRUE(pumpUntil(loop, [&] { return hand->inStage(); })) << run.log();
  hand->layout()
      ->getChild("_gotoMingPaiRoom")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  const auto room = view.mingpairoom();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return room->inStage() && room->layout() && fatecard::SwapcardData::room_flag() == 1;
  })) << run.log();
  EXPECT_FALSE(hand->inStage());

  room->layout()
      ->getChild("_AutoSwapCardBtn")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(pumpUntil(loop, [] { return fatecard::SwapcardData::IsOpenAll(); })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [] { return ItemData::GetItemNumByContiner(kSoulBag) == 10; }))
      << run.log();
  for (int card = 0; card < fatecard::MingPaiRoom::MAX_CARD_NUM; ++card) {
    EXPECT_TRUE(room->layout()->cardData(card)) << card;
  }
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_CARD_ROOM_SCREENSHOT));

  // The soul exchange window, reached by its getter, stays beside the room; its first row buys
  // 青龙魂 for 20 of the 100 starting chips.
  const auto exchange = view.mingpaiexchage();
  exchange->show();
  ASSERT_TRUE(pumpUntil(loop, [&] { return exchange->inStage(); })) << run.log();
  EXPECT_TRUE(room->inStage());
  const auto chipText = [&] {
    return std::dynamic_pointer_cast<platform::TextField>(
               exchange->layout()->getChild("_chipInfoTxt"))
        ->text();
  };
  EXPECT_EQ(chipText(), "命魂碎片:100");
  exchange->layout()
      ->getInfoByIndex(0)
      .getChild("_exchangeBtn")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(pumpUntil(loop, [] { return ItemData::GetItemNumByContiner(kSoulBag) == 11; }))
      << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return chipText() == "命魂碎片:80"; })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_SOUL_EXCHANGE_SCREENSHOT));
  exchange->hide();

  const auto frame =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->layout()->getChild("_win"));
  ASSERT_TRUE(frame);
  frame->getChildByName("TitleWindowClose")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_TRUE(pumpUntil(loop, [&] { return !room->inStage(); }));
  devserver::Accounts stored(run.accounts());
  const auto kept = stored.fateCards().room(guid);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->room, 0);
  EXPECT_EQ(std::count(kept->cards.begin(), kept->cards.end(), -1), 0);
  EXPECT_EQ(stored.items().list(guid, FateCardStore::SOUL_BAG).size(), 11U);
  EXPECT_EQ(stored.fateCards().chips(guid), 80);
  // Nine paid flips of the free room: 4 + 5 + ... + 12 silver, and 200 won back.
  EXPECT_EQ(stored.stats(guid).silver, 500 - 72 + 200);
}

// A level-40 account with the starting soul power and chips: the star-up window, given the own
// hand (nothing in the client gives it one), raises the first card into the second for 500
// soul power and 20 chips, which the server keeps.
TEST(FateCardEndToEndTest, TheStarUpWindowRaisesTheOwnHandsCardAgainstTheServer) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-star", "升星手", 1);
    ASSERT_TRUE(player.role);
    guid = player.role->guid;
    seeded.setStats(guid, {.level = 40, .silver = 100, .ingots = 100});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-star"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  const auto card = [&guid] {
    const auto hand = fatecard::MingPaiData::GetMingPaiByOwnerGUID(guid);
    return hand ? hand->cardId() : 0;
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return card() == FateCardStore::FIRST_CARD; })) << run.log();
  const auto star = core::View::getInstance().mingpaistar();
  star->setMjOwnerGuid(guid);
  star->show();
  ASSERT_TRUE(pumpUntil(loop, [&] { return star->layout() && star->inStage(); })) << run.log();
  star->layout()
      ->getChild("_starBtn")
      ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(pumpUntil(loop, [&] { return card() == FateCardStore::SECOND_CARD; })) << run.log();
  EXPECT_TRUE(pumpUntil(loop, [] {
    const auto& role = core::Data::getInstance().player()->roleInfo;
    return role.hunLi == 0 && role.mingHunBreak == 80;
  }));
  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.fateCards().hand(guid).card, FateCardStore::SECOND_CARD);
  EXPECT_EQ(stored.fateCards().soulPower(guid), 0);
  EXPECT_EQ(stored.fateCards().chips(guid), 80);
}

}  // namespace
