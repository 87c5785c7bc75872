/*
 * Runs the exchange shop window against a scripted server on a loopback connection. Opening it
 * sends a request, and the window reaches the stage once the list reply arrives; taps on page and
 * exchange buttons then lead to buy requests, tips or a confirmation box. The tests read those
 * requests back field by field and inspect the rows and page buttons. Time moves by hand, because
 * repeated requests inside the guard interval are dropped. A separate test covers which icon names
 * become file paths.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "activity/ActiveData.h"
#include "activity/ActiveShop.h"
#include "activity/ActiveShopItem.h"
#include "activity/ActiveShopView.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "family/Mod_Family.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/BodyWriter.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "town/NpcData.h"

namespace activity {
namespace {

class Body : public support::BodyWriter<Body> {};

constexpr int kStone = 12040001;
constexpr int kPotion = 12010001;
// Five 32-bit numbers make 20 bytes, and the frame adds 7 around the body, 27 in total. The 11
// awaited when the shop opens is the same 7 plus a single number.
constexpr std::size_t kBuySize = 7 + 5 * 4;

// Reply 134 of shop `shopId` in money kind `kind`, the goods' prices in order.
Body shopList(const std::vector<int>& prices, int kind = ActiveShopView::MONEY_ACTIVE,
              int shopId = ActiveShopView::SHOP_ID) {
  Body body;
  body.i32(-1).i32(shopId).i8(kind).i32(static_cast<std::int32_t>(prices.size()));
  for (std::size_t i = 0; i < prices.size(); ++i) {
    // Even slots hold stones and odd slots potions, so the item id in a buy request helps to tell
    // which slot was tapped.
    body.i32(i % 2 == 0 ? kStone : kPotion).i32(prices[i]).i32(1).i32(0);
    // The condition pairs are part of each good's record; leaving them out would shift the fields
    // of the goods that follow.
    for (int c = 0; c < town::NpcData::CONDITION_COUNT; ++c) body.i32(-1).i32(0);
  }
  return body;
}

// The active-value shop over its built stand-in movie, with modules 0, 3 and 19 bound on a
// loopback connection and two configured goods.
class ActiveShopViewTest : public shell::testing::HudFixture {
 protected:
  ActiveShopViewTest() {
    packMovie("activeshop");
    // The potion's name holds an escaped < to check that it is shown as a plain character. Its
    // levelUser of -1 stands for no level requirement and is shown as NO_LEVEL.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><commonitems><item id="12010001" name="体力&lt;药" icon="12010001")"
        R"( color="ffffff" levelUser="-1"/><item id="12040001" name="幸运石" icon="12040001")"
        R"( color="00aeef" levelUser="10"/></commonitems></Config>)");
    items::ItemType::init();
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="9"><text>活跃度</text></Lang>)"
        R"(<Lang id="2"><text>元宝</text></Lang><Lang id="722"><text>当月活跃度不足</text></Lang>)"
        R"(</Langs></Language>)"));
    // Binding connects the modules to this data object, so that replies pushed by a test reach the
    // model.
    for (const int module :
         {character::Mod_Player::MODULE, town::Mod_Npc::MODULE, family::Mod_Family::MODULE}) {
      core::Mod::Modules().at(module).bind(data);
    }
    // The lambda reads the ingots member when it is called, so a test can change the player's
    // purse after the shop is open.
    useAmounts([this] {
      core::View::PlayerAmounts amounts;
      amounts.gold = ingots;
      return amounts;
    });
  }
  // Closes the window while the base fixture, with its stage and view, still exists.
  ~ActiveShopViewTest() override { shop()->close(); }

  std::shared_ptr<ActiveShopView> shop() { return view->activeshop(); }
  void monthValue(int value) {
    Body body;
    body.i16(value);
    support::pushReply(loop, data, game, character::Mod_Player::MonthActiveValueChange,
                       body.bytes());
  }
  // Opens the shop: its request, then that list.
  void open(const Body& list) {
    shop()->show();
    const auto asked =
        support::sentBodies(loop, game, character::Mod_Player::OpenActiveShop.protocol_req, 11);
    ASSERT_EQ(asked.size(), 1u);
    // Reading moves the position inside the buffer, so it needs a copy of the const element.
    platform::ByteArray body = asked[0];
    EXPECT_EQ(body.readInt(), ActiveShopView::SHOP_ID);
    game.send(
        support::replyFrame(character::Mod_Player::OpenActiveShop.protocol_res, list.bytes()));
    ASSERT_TRUE(waitFor([&] { return shop()->inStage(); }));
  }
  const ActiveShop& layout() { return *shop()->layoutObject(); }
  // Adds up booleans, each visible page button counting as 1.
  int visiblePages() {
    int shown = 0;
    for (int i = 0; i < ActiveShop::MAX_PAGE_NUM; ++i) shown += layout().pageButton(i)->visible();
    return shown;
  }
  int rowsShown() { return layout().rowHolder()->numChildren(); }
  static std::string text(const ActiveShopItem& row, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(row.getChild(name))->text();
  }
  std::vector<platform::ByteArray> buys() {
    return support::sentBodies(loop, game, town::Mod_Npc::BuyItem.protocol_req, kBuySize);
  }

  std::uint32_t ingots = 0;
};

TEST_F(ActiveShopViewTest, FiveGoodsMakeTwoPagesAndAGoodOfPageTwoIsBoughtWithItsOwnSlot) {
  monthValue(500);
  // A page holds four goods, so five goods fill one page and leave a single row on the second.
  open(shopList({10, 20, 30, 40, 50}));
  EXPECT_EQ(visiblePages(), 2);
  // Frame 2 marks the button of the current page and frame 1 the others.
  EXPECT_EQ(layout().pageButton(0)->currentFrame(), 2);
  EXPECT_EQ(rowsShown(), 4);
  // The row objects are reused from page to page: after the page turn this same reference shows
  // the fifth good.
  const auto& first = ActiveShop::row(0);
  EXPECT_EQ(text(*first, "_name"), "幸运石");
  EXPECT_EQ(text(*first, "_level"), "10");
  EXPECT_EQ(text(*first, "_costValue"), "活跃度:10");
  EXPECT_EQ(text(*ActiveShop::row(1), "_level"), ActiveShopItem::NO_LEVEL);
  EXPECT_EQ(text(*ActiveShop::row(1), "_name"), "体力<药");
  EXPECT_EQ(ActiveShop::row(1)->Instance()->y(), first->rowHeight());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(layout().getChild("_monthActiveValue"))
                ->text(),
            "当月活跃度     500");

  tap(layout().pageButton(1));
  EXPECT_EQ(shop()->currentPageIndex(), 1);
  EXPECT_EQ(layout().pageButton(1)->currentFrame(), 2);
  EXPECT_EQ(layout().pageButton(0)->currentFrame(), 1);
  ASSERT_EQ(rowsShown(), 1);
  tap(first->getChild("_exchangeBtn"));
  auto sent = buys();
  ASSERT_EQ(sent.size(), 1u);
  // The slot counts through the whole list: row 0 of page index 1 is 1 x 4 + 0 = 4. An even slot
  // makes it a stone.
  for (const int expected : {-1, ActiveShopView::SHOP_ID, kStone, 4, 1}) {
    EXPECT_EQ(sent[0].readInt(), expected);
  }
  // A second tap within 200 ms is dropped.
  tap(first->getChild("_exchangeBtn"));
  // One millisecond past the guard, the third tap goes through. Exactly one request in the next
  // batch shows that the second was dropped and not merely delayed.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  tap(first->getChild("_exchangeBtn"));
  EXPECT_EQ(buys().size(), 1u);

  // A new month value rewrites the label.
  monthValue(440);
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(layout().getChild("_monthActiveValue"))
                ->text(),
            "当月活跃度     440");
}

TEST_F(ActiveShopViewTest, APriceOverTheMonthsValueSendsNothingAndSaysWhy) {
  monthValue(25);
  // With 25 points the good at 30 is refused and the one at 20 can be bought.
  open(shopList({30, 20}));
  tap(ActiveShop::row(0)->getChild("_exchangeBtn"));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("当月活跃度不足"), std::string::npos) << tips[0];
  tap(ActiveShop::row(1)->getChild("_exchangeBtn"));
  auto sent = buys();
  ASSERT_EQ(sent.size(), 1u);
  // Skips the leading -1 and the shop id to get to the item id.
  sent[0].readInt();
  sent[0].readInt();
  EXPECT_EQ(sent[0].readInt(), kPotion);
  EXPECT_TRUE(view->alert()->boxVisible() == false);
  EXPECT_EQ(tips.size(), 1u) << "a good within the value buys without a tip";
}

TEST_F(ActiveShopViewTest, AGoodPricedInIngotsChecksTheIngotsAndAsksFirst) {
  open(shopList({300}, ActiveShopView::MONEY_INGOT));
  // 200 ingots do not cover the price of 300, so a tip appears and no question is asked. Having
  // exactly 300 is enough.
  ingots = 200;
  tap(ActiveShop::row(0)->getChild("_exchangeBtn"));
  EXPECT_FALSE(view->alert()->boxVisible());
  ASSERT_FALSE(tips.empty());
  ingots = 300;
  tap(ActiveShop::row(0)->getChild("_exchangeBtn"));
  ASSERT_TRUE(waitFor([&] { return view->alert()->boxVisible(); }));
  EXPECT_EQ(alertText(), "确定花费300元宝兑换吗？");
  // The buy request is sent after the player has agreed.
  answerAlert("_yes");
  auto sent = buys();
  ASSERT_EQ(sent.size(), 1u);
  sent[0].readInt();
  EXPECT_EQ(sent[0].readInt(), ActiveShopView::SHOP_ID);
}

TEST_F(ActiveShopViewTest, ThePageSurvivesReopeningAndAnEmptyListShowsNothing) {
  monthValue(500);
  // Nine goods need three pages: 4 + 4 + 1.
  open(shopList({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(visiblePages(), 3);
  tap(layout().pageButton(2));
  shop()->switchSelf();
  EXPECT_FALSE(shop()->inStage());
  // Without this wait the second opening would fall inside the repeat guard and its request would
  // be dropped.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  open(shopList({1, 2, 3, 4, 5}));
  // The remembered page index 2 starts at good 8, but five goods end at index 4, so no row is
  // shown while two page buttons are.
  EXPECT_EQ(shop()->currentPageIndex(), 2);
  EXPECT_EQ(visiblePages(), 2);
  EXPECT_EQ(rowsShown(), 0);
  shop()->close();
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  open(shopList({}));
  EXPECT_EQ(visiblePages(), 0);
  EXPECT_EQ(rowsShown(), 0);
}

TEST_F(ActiveShopViewTest, AnotherShopsListDoesNotOpenIt) {
  shop()->show();
  ASSERT_EQ(support::sentBodies(loop, game, character::Mod_Player::OpenActiveShop.protocol_req, 11)
                .size(),
            1u);
  // The list is well formed but names shop 1 and another money kind, so it must not be taken as
  // the answer to the pending request.
  support::pushReply(loop, data, game, town::Mod_Npc::OpenShop, shopList({10}, 0, 1).bytes());
  loop.advance(10);
  EXPECT_FALSE(shop()->inStage());
}

// Letters, digits, underscore and hyphen are accepted. An empty name, or one with a dot, slash or
// space, gives an empty path.
TEST(GoodsIconFileTest, OnlyPlainIconNamesMakeAPath) {
  EXPECT_EQ(launcher::URI::goodsIconFile("12010001"),
            launcher::URI::goodsIconUrl() + "12010001.jpg");
  EXPECT_EQ(launcher::URI::goodsIconFile("gift_A-1"),
            launcher::URI::goodsIconUrl() + "gift_A-1.jpg");
  for (const char* bad : {"", "../x", "a/b", "a.b", "a b"}) {
    EXPECT_EQ(launcher::URI::goodsIconFile(bad), "") << bad;
  }
}

}  // namespace
}  // namespace activity
