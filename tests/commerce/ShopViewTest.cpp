/*
 * Drives the NPC shop window through a loopback server: a list reply goes in, cells are tapped or
 * double-tapped, and the requests that come out are compared field by field. Most tests start with
 * open(), which sets the shop's ids, shows it, serves the matching list and discards the opening
 * request. After that sent() tells exactly what the test's own actions caused, and an empty result
 * proves that nothing was sent. Refusals and questions are read from the tips and the alert of the
 * window fixture. The flag that puts the bag in shop mode is static, so it outlives a test unless
 * it is reset.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "WindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "commerce/FamilyShopView.h"
#include "commerce/MCShopBox.h"
#include "commerce/Shop.h"
#include "commerce/ShopTablesConfig.h"
#include "commerce/ShopView.h"
#include "core/mvc/connection/DataListener.h"
#include "core/utils/LangManager.h"
#include "family/Mod_Family.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemType.h"
#include "items/PackageView.h"
#include "launcher/Config.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "ui/Button.h"
#include "ui/DialogBox.h"
#include "ui/Label.h"

namespace commerce {
namespace {

using items::test::Body;
using support::bodyInts;
using support::Request;

constexpr int kNpc = 3;
constexpr int kStone = 12040001;
constexpr int kPill = 12040002;
constexpr int kLearntGlyph = 14010001;  // its skill 1002 is learnt
constexpr int kNewGlyph = 14010002;
// The three shop ids match ShopTable rows in kConfig. 209 is the row of type 9, for which the
// tests expect isSkillShop() and the learning texts.
constexpr int kOrdinary = 101;
constexpr int kLearn = 209;
constexpr int kFame = 201;
constexpr int kMarker = 999;

constexpr const char* kConfig = R"(<Config>
  <commonitems>
    <item id="12040001" name="幸运石" color="00aeef" icon="luck" price="50" rule="2"/>
    <item id="12040002" name="回气丹" color="ffffff" icon="pill" price="8" rule="2"/>
  </commonitems>
  <glyphitems>
    <glyphitem id="14010001" name="火球卷" icon="g1" skil="1002" price="500" rule="6"/>
    <glyphitem id="14010002" name="冰箭卷" icon="g2" skil="1003" price="500" rule="6"/>
  </glyphitems>
  <ShopTables>
    <ShopTable id="101" name="杂货" type="0"/>
    <ShopTable id="201" name="声望商店" type="1"/>
    <ShopTable id="209" name="技能" type="9"/>
  </ShopTables>
</Config>)";

// The NPC shop over its built stand-in movie, its lists served over a loopback connection.
// The player holds 100 silver and 20 ingots unless a test says otherwise.
class ShopViewTest : public shell::testing::WindowFixture {
 protected:
  // The configuration is assigned before the two init() calls, which take no argument and so
  // depend on what is already in place. The connection comes last, once the tables are registered.
  ShopViewTest() {
    packMovie("shop");
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    items::ItemType::init();
    ShopTablesConfig::init();
    core::LangManager::init(platform::Xml::parse(
        "<Language><Langs><Lang id=\"3475\"><text>商店</text></Lang>"
        "<Lang id=\"725\"><text>声望不足</text></Lang><Lang id=\"1\"><text>银币</text></Lang>"
        "<Lang id=\"3467\"><text>已学会</text></Lang></Langs></Language>"));
    useAmounts(amounts);
    data.registerTables();
    // The shop opens the bag, whose pages are the toolbar movie's.
    EXPECT_TRUE(loadResources({"ToolBar"}));
    // A constructor cannot hold a fatal assertion, so a failed connection is recorded here and the
    // test body still runs.
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  // Runs while the base fixture and its view are still alive. Closing a shop that a test left open
  // and clearing the static flag keep the next test in the same process from starting in shop
  // mode.
  ~ShopViewTest() override {
    if (shop()->inStage()) shop()->close();
    items::BoxGrid::isOpenShop() = false;
  }

  std::shared_ptr<ShopView> shop() { return view->shop(); }
  // Empty once the shop is closed, so cell(), markers() and balanceText(), which dereference it,
  // can be used only while a layout exists.
  const std::shared_ptr<Shop>& layout() { return shop()->layoutObject(); }
  items::BoxGrid& grid(int i) { return *shop()->boxList()[static_cast<std::size_t>(i)]; }
  MCShopBox& cell(int i) { return *layout()->grids()[static_cast<std::size_t>(i)]; }

  // Reply 134 of a shop: its goods priced in one currency kind, one of each.
  static Body shopList(int npc, int shopId, const std::vector<int>& goods, int kind = 0,
                       int price = 30) {
    // The header is npc, shop id, a one-byte currency kind and the count, 13 bytes. Each good adds
    // 14 integers: four of its own and five pairs of -1 and 0. Two goods therefore make 13 + 2 *
    // 56 = 125 bytes.
    Body body;
    body.i32(npc).i32(shopId).i8(kind).i32(static_cast<int>(goods.size()));
    for (const int good : goods) {
      body.i32(good).i32(price).i32(1).i32(-1);
      for (int c = 0; c < 5; ++c) body.i32(-1).i32(0);
    }
    return body;
  }
  // Push 143: the buy-back list, each item at that price.
  static Body buyBack(const std::vector<int>& goods, int price) {
    // The count is a single byte here, unlike the four-byte count of the shop list. The text of an
    // entry ends with its index, so two entries of the same item still differ.
    Body body;
    body.i8(static_cast<int>(goods.size()));
    for (std::size_t i = 0; i < goods.size(); ++i) {
      body.i32(price).i32(goods[i]).counted("00000000000000a" + std::to_string(i), 1);
    }
    return body;
  }
  // A frame from the server, waited for until the record's listeners have run.
  void serve(const core::ActionRecord& record, const Body& body) {
    support::pushReply(loop, data, game, record, body.bytes());
  }
  // Asks for the shop and serves its list; the window is shown after.
  void open(int shopId, const std::vector<int>& goods, int kind = 0, int price = 30) {
    loop.advance(201);
    // Ids and type are set before show(), because show() sends them at once: 3, 101 and 1 for the
    // ordinary shop.
    shop()->shopNpcId = kNpc;
    shop()->shopId = shopId;
    shop()->shopType = 1;
    shop()->show();
    serve(town::Mod_Npc::OpenShop, shopList(kNpc, shopId, goods, kind, price));
    // The window enters the stage on the reply, not on show(). A failed ASSERT leaves only this
    // helper, so the calling test would go on.
    ASSERT_TRUE(waitFor([&] { return shop()->inStage(); }));
    // Discards the opening request, so that the next sent() holds only what the test itself
    // causes.
    sent();
  }
  // The requests the server read since the last call: a marker request follows them, and
  // once it has arrived everything before it has.
  std::vector<Request> sent() {
    return support::requestsBefore(loop, data, game, town::Mod_Npc::ShowEventList, {kMarker});
  }
  // Six goods fill a page: seven give 2 markers, and an empty list still gives 1.
  int markers() { return static_cast<int>(layout()->pageUsed().size()); }
  // A hidden field is reported as its own text, so that it cannot be confused with a visible field
  // that is empty.
  std::string balanceText() {
    const auto field =
        std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_shengwangLabel"));
    return field->visible() ? field->text() : "(hidden)";
  }

  support::FakeGameServer game;
  core::View::PlayerAmounts amounts{.money = 100, .gold = 20};
};

// Spelled out instead of calling open(), which would throw away the request under test. Type 2
// differs from the 1 that open() uses, so the byte read back must come from this setting.
TEST_F(ShopViewTest, OpeningAsksOnceWithNineBytesAndShowsTheListBesideTheBag) {
  loop.advance(201);
  shop()->shopNpcId = kNpc;
  shop()->shopId = kOrdinary;
  shop()->shopType = 2;
  shop()->show();
  const auto asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].number, town::Mod_Npc::OpenShop.protocol_req);
  EXPECT_EQ(asked[0].body.length(), 9u);
  // The body is read from a copy because asked is const and reading moves the position. Two
  // integers and a byte make up the nine bytes.
  Request copy = asked[0];
  EXPECT_EQ(copy.body.readInt(), kNpc);
  EXPECT_EQ(copy.body.readInt(), kOrdinary);
  EXPECT_EQ(copy.body.readByte(), 2);
  EXPECT_FALSE(shop()->inStage());

  serve(town::Mod_Npc::OpenShop, shopList(kNpc, kOrdinary, {}));
  ASSERT_TRUE(waitFor([&] { return shop()->inStage(); }));
  EXPECT_TRUE(items::BoxGrid::isOpenShop());
  EXPECT_TRUE(waitFor([&] { return view->pack()->inStage(); }));
  // An empty list: one marker, six empty cells, no currency and no balance line.
  EXPECT_EQ(markers(), 1);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(grid(i).item());
  // The reply did carry currency kind 0, but with no goods the shop reports -1, meaning that no
  // currency applies.
  EXPECT_EQ(shop()->shopMoneyType(), -1);
  EXPECT_EQ(balanceText(), "(hidden)");
  EXPECT_EQ(layout()->frame()->text(), "商店");

  // A second showing while shown sends nothing.
  loop.advance(201);
  shop()->show();
  EXPECT_TRUE(sent().empty());
}

TEST_F(ShopViewTest, SevenGoodsMakeTwoPagesAndThePageTwoHoldsCellZero) {
  open(kOrdinary, {kStone, kStone, kStone, kPill, kPill, kPill, kPill});
  EXPECT_EQ(markers(), 2);
  EXPECT_EQ(shop()->currpage, 1);
  ASSERT_TRUE(grid(5).item());
  // The label joins the currency name, here the text of language entry 1, and the price 30 that
  // open() uses by default.
  EXPECT_EQ(cell(0).priceLabel()->text(), "银币 30");
  tap(layout()->pageUsed()[1]);
  EXPECT_EQ(shop()->currpage, 2);
  ASSERT_TRUE(grid(0).item());
  EXPECT_EQ(grid(0).item()->tableId(), kPill);
  // vectorPos counts through the whole list, not the page: page 2, cell 0 is (2 - 1) * 6 + 0 = 6.
  // The purchase request names goods by this kind of position, so a page-relative value would
  // point at the wrong one.
  EXPECT_EQ(grid(0).item()->vectorPos(), 6);
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(grid(i).item());
  EXPECT_EQ(shop()->shopMoneyType(), 0);
}

// The two ways to buy differ: the button opens a question and sends after yes, while a double tap
// on a silver-priced good sends directly.
TEST_F(ShopViewTest, TheButtonAsksFirstADoubleTapBuysAndBothGoUnguarded) {
  open(kOrdinary, {kStone, kPill});
  tap(cell(1).buyButton());
  EXPECT_EQ(alertText(), "是否购买回气丹?");
  EXPECT_TRUE(sent().empty());
  answerAlert("_yes");
  // No reply to the first purchase has been served when the second is made. It must still go out,
  // so nothing may block buying while an answer is pending.
  grid(0).onDoubleClick(grid(0));
  const auto bought = sent();
  ASSERT_EQ(bought.size(), 2u);
  for (const Request& request : bought) {
    EXPECT_EQ(request.number, town::Mod_Npc::BuyItem.protocol_req);
    EXPECT_EQ(request.body.length(), 20u);
  }
  // Five integers make the 20 bytes: npc, shop, item, position in the list and -1. The pill was
  // listed second, hence 1, and the stone first, hence 0.
  EXPECT_EQ(bodyInts(bought[0]), (std::vector<std::int32_t>{kNpc, kOrdinary, kPill, 1, -1}));
  EXPECT_EQ(bodyInts(bought[1]), (std::vector<std::int32_t>{kNpc, kOrdinary, kStone, 0, -1}));
}

TEST_F(ShopViewTest, APurchaseThePlayerCannotPayIsRefusedBeforeItIsSent) {
  struct Case {
    const char* what;
    int kind;
    int price;
    bool doubleTap;
    std::string question;  // empty: sent at once; "-": refused
  };
  // The limits are inclusive. With 100 silver a price of 100 is sent and 101 refused; with 20
  // ingots a price of 20 leads to the question and 21 is refused. Ingots, kind 1, ask even on a
  // double tap, where silver does not.
  const std::vector<Case> cases{
      {"too little silver", 0, 101, false, "-"},
      {"too little silver, double tap", 0, 101, true, "-"},
      {"too few ingots", 1, 21, true, "-"},
      {"enough ingots ask with the price", 1, 20, false, "是否花费20元宝购买幸运石?"},
      {"enough ingots ask on a double tap too", 1, 20, true, "是否花费20元宝购买幸运石?"},
      {"too little reputation", 2, 5, true, "-"},
      {"enough silver, double tap", 0, 100, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(kOrdinary, {kStone}, c.kind, c.price);
    // Tips gather over the whole test, so they are cleared for the count below to cover this case
    // alone.
    tips.clear();
    if (c.doubleTap) {
      grid(0).onDoubleClick(grid(0));
    } else {
      tap(cell(0).buyButton());
    }
    if (c.question == "-") {
      // A refusal shows exactly one tip and never reaches the question, so there is nothing to
      // answer.
      EXPECT_EQ(tips.size(), 1u);
      EXPECT_FALSE(view->alert()->boxVisible());
      EXPECT_TRUE(sent().empty());
    } else if (c.question.empty()) {
      EXPECT_EQ(sent().size(), 1u);
    } else {
      EXPECT_EQ(alertText(), c.question);
      EXPECT_TRUE(sent().empty());
      answerAlert("_yes");
      EXPECT_EQ(sent().size(), 1u);
    }
    // show() on a shop that is already shown asks for nothing, so it is closed here to let the
    // next case's open() begin with a fresh request.
    shop()->close();
  }
}

TEST_F(ShopViewTest, ALearnShopLabelsItsButtonsAndAsksToLearn) {
  // The good is an ordinary item, so the verb on the button and in the question comes from the
  // shop and not from the item. The same stone in shop 101 is bought, not learnt.
  open(kLearn, {kStone});
  EXPECT_TRUE(shop()->isSkillShop());
  EXPECT_EQ(cell(0).buyButton()->text(), "学习");
  // The buy-back tab changes the label even in a learn shop, and going back to the trade tab has
  // to restore the learning label.
  tap(layout()->getChild("_Repurchase"));
  EXPECT_EQ(cell(0).buyButton()->text(), "回购");
  tap(layout()->getChild("_Trade"));
  EXPECT_EQ(cell(0).buyButton()->text(), "学习");
  tap(cell(0).buyButton());
  EXPECT_EQ(alertText(), "是否学习幸运石?");
  answerAlert("_no");
  EXPECT_TRUE(sent().empty());
}

TEST_F(ShopViewTest, ALearntGlyphIsRefusedWithItsNoticeAndANewOneIsLearnt) {
  // The formation's skill list: skill 1002 learnt, the other seven places empty.
  Body skills;
  // The first entry's 1002 equals the skil attribute of the first glyph in kConfig, which is what
  // makes that glyph learnt. An empty place has -1 as its skill.
  skills.i32(1002).i32(1).i32(0);
  for (int i = 1; i < formation::DeployData::SKILL_COUNT; ++i) skills.i32(-1).i32(0).i32(0);
  platform::ByteArray list = skills.buffer();
  data.deploy()->updateSkillList(list);
  // The controller is handed the same data object that has just read the skill list. Both steps
  // come before the shop opens.
  ctrl.deployCtrl()->ownData = data.deploy();

  open(kLearn, {kLearntGlyph, kNewGlyph});
  tap(cell(0).buyButton());
  EXPECT_EQ(alertText(), "是否学习火球卷?");
  // On the button's path the check comes after the question: the alert opens as usual and only yes
  // brings the notice. The double tap gets the notice straight away, which makes two tips in all.
  answerAlert("_yes");
  grid(0).onDoubleClick(grid(0));
  ASSERT_EQ(tips.size(), 2u);
  for (const std::string& tip : tips) EXPECT_NE(tip.find("已学会"), std::string::npos) << tip;
  EXPECT_TRUE(sent().empty());

  // Skill 1003 is not in the list, so this double tap is sent at once, with list position 1.
  grid(1).onDoubleClick(grid(1));
  const auto learnt = sent();
  ASSERT_EQ(learnt.size(), 1u);
  EXPECT_EQ(bodyInts(learnt[0]), (std::vector<std::int32_t>{kNpc, kLearn, kNewGlyph, 1, -1}));
}

TEST_F(ShopViewTest, ABuyBackListRedrawsTheWindowAndBuysBackAtOnce) {
  open(kOrdinary, {kStone});
  tap(layout()->getChild("_Repurchase"));
  // Switching to buy-back empties the cells of the trade list; they stay empty until a buy-back
  // list arrives.
  EXPECT_FALSE(grid(0).item());
  serve(town::Mod_Npc::Repurchase, buyBack({kPill}, 4));
  ASSERT_TRUE(waitFor([&] { return grid(0).item() != nullptr; }));
  EXPECT_EQ(grid(0).item()->tableId(), kPill);
  EXPECT_EQ(cell(0).priceLabel()->text(), "银币 4");
  tap(cell(0).buyButton());
  // Buying back skips the question even when the button is used, unlike a purchase from the trade
  // list.
  EXPECT_FALSE(view->alert()->boxVisible());
  const auto bought = sent();
  ASSERT_EQ(bought.size(), 1u);
  // A buy-back request has the same five fields, but with -1 in the place of the shop id.
  EXPECT_EQ(bodyInts(bought[0]), (std::vector<std::int32_t>{kNpc, -1, kPill, 0, -1}));
  // Buying back more than the player holds is refused.
  serve(town::Mod_Npc::Repurchase, buyBack({kPill}, 400));
  // The old pill is still in the cell, so waiting for an item would succeed at once. The new price
  // of 400, above the 100 silver held, is what shows that the second list has been drawn.
  ASSERT_TRUE(waitFor([&] { return grid(0).item()->ShopSaleValue() == 400; }));
  tap(cell(0).buyButton());
  EXPECT_TRUE(sent().empty());
}

TEST_F(ShopViewTest, OnlyTheListAskedForRedrawsAShop) {
  // The family shop asks first; the NPC shop's list then opens only the NPC shop.
  view->familyshop()->show();
  loop.advance(201);
  open(kOrdinary, {kStone});
  EXPECT_FALSE(view->familyshop()->inStage());
  // The family shop is still waiting for its own reply: its one listener remains after the NPC
  // shop's list has been handled.
  EXPECT_EQ(
      data.listenerCount(family::Mod_Family::OpenShop.module, family::Mod_Family::OpenShop.action),
      1u);
  // A list of another shop leaves this one as it is; its own next list redraws it.
  serve(town::Mod_Npc::OpenShop, shopList(kNpc, kLearn, {kPill, kPill}));
  // An ignored list leaves no sign to wait for. The round trip to the server gives a wrong redraw
  // the time to appear before the cells are checked.
  sent();
  EXPECT_EQ(grid(0).item()->tableId(), kStone);
  EXPECT_FALSE(grid(1).item());
  serve(town::Mod_Npc::OpenShop, shopList(kNpc, kOrdinary, {kPill, kPill}));
  ASSERT_TRUE(waitFor([&] { return grid(1).item() != nullptr; }));
  EXPECT_EQ(grid(1).item()->tableId(), kPill);
}

TEST_F(ShopViewTest, EachShowingTakesTheCurrencyOfItsOwnList) {
  // Kind 9 shows a balance line and kind 0 hides it. Opening them in this order shows that nothing
  // of the first list's currency survives the closing.
  open(kOrdinary, {kStone}, 9);
  EXPECT_EQ(balanceText(), "我的家族贡献:");
  shop()->close();
  open(kOrdinary, {kStone}, 0);
  EXPECT_EQ(shop()->shopMoneyType(), 0);
  EXPECT_EQ(balanceText(), "(hidden)");
}

TEST_F(ShopViewTest, AReputationShopFollowsThePlayersDetail) {
  const std::string guid = "0000000100000001";
  // The detail sent below carries this same id, which ties the change to the player whose
  // reputation is shown.
  data.player()->playerId = guid;
  data.player()->roleInfo.currentReputation = 12;
  open(kFame, {kStone}, 2);
  EXPECT_EQ(balanceText(), "我的声望:");
  EXPECT_TRUE(layout()->helpShown());
  const auto amount = [&] {
    return std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_shengwang"))->text();
  };
  EXPECT_EQ(amount(), "12");
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(
      body, guid,
      {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_CurrentReputation, core::Value(40)}});
  // The extra listener only signals that the record was dispatched. It is a named object because
  // cancelPatch() has to be given the same listener as patch().
  int heard = 0;
  const core::DataListener counted([&heard] { ++heard; });
  data.patch(character::Mod_Player::Get_Player_Detail, counted);
  game.send(
      support::replyFrame(character::Mod_Player::Get_Player_Detail.protocol_res, body.bytes()));
  ASSERT_TRUE(waitFor([&heard] { return heard > 0; }));
  // The listener holds a reference to the local counter, so it is removed before the test returns.
  data.cancelPatch(character::Mod_Player::Get_Player_Detail, counted);
  // The value in the detail replaces the old one and is not added to it: 12 becomes 40, not 52.
  EXPECT_EQ(amount(), "40");
}

TEST_F(ShopViewTest, ClosingLeavesTheBagOutOfShopModeAndDropsTheListeners) {
  open(kOrdinary, {kStone});
  ASSERT_TRUE(waitFor([&] { return view->pack()->inStage(); }));
  const auto listeners = [&](const core::ActionRecord& record) {
    return data.listenerCount(record.module, record.action);
  };
  EXPECT_EQ(listeners(town::Mod_Npc::Repurchase), 1u);
  shop()->close();
  EXPECT_FALSE(shop()->inStage());
  EXPECT_FALSE(items::BoxGrid::isOpenShop());
  // Closing the shop does not close the bag that it opened. The bag stays on the stage and merely
  // leaves shop mode.
  EXPECT_TRUE(view->pack()->inStage());
  // The layout is dropped on closing, so a later opening has to build a new one.
  EXPECT_FALSE(layout());
  EXPECT_EQ(listeners(town::Mod_Npc::Repurchase), 0u);
  EXPECT_EQ(listeners(town::Mod_Npc::OpenShop), 0u);
  // A list after the close opens nothing.
  serve(town::Mod_Npc::OpenShop, shopList(kNpc, kOrdinary, {kStone}));
  EXPECT_FALSE(shop()->inStage());
}

}  // namespace
}  // namespace commerce
