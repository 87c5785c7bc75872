/*
 * Runs the family shop window against a fake server and checks what the cells show, which alert
 * appears and which requests go out. A test serves a family record if it needs one, opens the shop
 * and only then serves its list, because a list that arrives while the shop is closed is ignored.
 * Taps and further server replies follow. Reading the sent requests also uses them up, so each
 * read covers just the steps since the one before. The data root and the grid's static settings
 * are shared, so the fixture fills them before a test and resets the grid's afterwards.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyBodies.h"
#include "ItemFixture.h"
#include "RecordingTip.h"
#include "WindowFixture.h"
#include "activity/ActiveShopView.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "commerce/FamilyShopView.h"
#include "commerce/MCShopBox.h"
#include "commerce/Shop.h"
#include "commerce/ShopTablesConfig.h"
#include "commerce/ShopView.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/LangManager.h"
#include "family/Family.h"
#include "family/Mod_Family.h"
#include "familywar/DonateView.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemType.h"
#include "items/PackageView.h"
#include "launcher/Config.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/FakeGameServer.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "support/Tap.h"
#include "town/Mod_Npc.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace commerce {
namespace {

using family::testing::FamilyBody;
using family::testing::kFamilyA;
using family::testing::kOwn;
using items::test::Body;
using support::bodyInts;
using support::Request;

constexpr int kStone = 12040001;  // research: family level 2, experience 300
constexpr int kPill = 12040002;   // research: family level 1, experience 50
// Body of the marker request that sent() puts behind the requests under test.
constexpr int kMarker = 999;
constexpr int kResearched = items::ItemBase::FAMILY_TECHNOLOGY_RESEARCH_SUCCESS;
constexpr int kCanResearch = items::ItemBase::FAMILY_TECHNOLOGY_CAN_RESEARCH;
// The money type byte of the served list, which the shop must report back as its shopMoneyType.
constexpr int kContribution = 9;

// The price attributes differ from the served prices on purpose of the checks: a pill label that
// contains 30 got it from the list, since the price here is 8. The developLevel and developExp
// values are the thresholds for the red tint, the hover tip and the research question.
constexpr const char* kConfig = R"(<Config>
  <commonitems>
    <item id="12040001" name="幸运石" color="00aeef" icon="luck" price="50" rule="2"
          developLevel="2" developExp="300"/>
    <item id="12040002" name="回气丹" color="ffffff" icon="pill" price="8" rule="2"
          developLevel="1" developExp="50"/>
  </commonitems>
  <ShopTables>
    <ShopTable id="10" name="家族商店" type="0"/>
    <ShopTable id="101" name="杂货" type="0"/>
  </ShopTables>
</Config>)";

// One good of the list: its table id, research state and price in family contribution.
struct Good {
  // The order of the fields matters, as the tests fill them by position: {kStone, kCanResearch}
  // keeps the price of 30. That default equals the player's contribution, so a good without a
  // stated price is just affordable.
  int tableId;
  int develop = kResearched;
  int price = 30;
};

// The family shop over its built stand-in movie, its lists served over a loopback connection.
// The player belongs to family A (or leads it) as a test says, and holds 30 contribution.
// The family model reaches the data root as the run's instance, so the windows use that one.
class FamilyShopViewTest : public shell::testing::WindowFixture {
 protected:
  FamilyShopViewTest() {
    for (const char* stem : {"shop", "donate"}) packMovie(stem);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    // Both tables are built from the config assigned above, so the assignment has to come first.
    items::ItemType::init();
    ShopTablesConfig::init();
    core::LangManager::init(platform::Xml::parse(
        "<Language><Langs>"
        "<Lang id=\"4255\"><text>需要家族等级$&lt;1&gt;，家族经验$&lt;2&gt;</text></Lang>"
        "<Lang id=\"4256\"><text>尚未研发</text></Lang>"
        "<Lang id=\"3473\"><text>贡献不足，去捐献？</text></Lang>"
        "<Lang id=\"3474\"><text>花$&lt;1&gt;经验研制$&lt;2&gt;？</text></Lang>"
        "<Lang id=\"1062\"><text>家族商店</text></Lang>"
        "<Lang id=\"1610\"><text>帮助</text></Lang>"
        "</Langs></Language>"));
    // A static pointer to a member of this fixture. The destructor clears it, or it would dangle
    // into the next test.
    items::BoxGrid::tip() = &hoverTips;
    view->init(&net, &ctrl);
    // The qualified name runs the base class's init and no override of it in Data, so the tables
    // are registered by a call of their own.
    net.DataBase::init(view.get(), &ctrl);
    net.registerTables();
    net.player()->playerId = kOwn;
    net.player()->roleInfo.familyid = kFamilyA;
    net.player()->familycontribute = 30;
    EXPECT_TRUE(loadResources({"ToolBar"}));
    EXPECT_TRUE(support::connectClient(loop, net, game));
  }
  // A test may end with the shop open, so it is closed here while the server and the tip still
  // exist: members are destroyed after this body. The open-shop flag is static and would otherwise
  // carry over.
  ~FamilyShopViewTest() override {
    if (shop()->inStage()) shop()->close();
    items::BoxGrid::isOpenShop() = false;
    items::BoxGrid::tip() = nullptr;
  }

  std::shared_ptr<FamilyShopView> shop() { return view->familyshop(); }
  // Null once the shop has closed, so cell() and balanceText() may be used only while it is open.
  const std::shared_ptr<Shop>& layout() { return shop()->layoutObject(); }
  // The index counts cells on the current page, not goods in the list: with six cells a page, good
  // 6 is grid(0) of the second page. grid() gives the logic of a cell and cell() its graphics.
  items::BoxGrid& grid(int i) { return *shop()->boxList()[static_cast<std::size_t>(i)]; }
  MCShopBox& cell(int i) { return *layout()->grids()[static_cast<std::size_t>(i)]; }
  bool tinted(int i) { return !cell(i).icon()->filters().empty(); }

  // Reply 134 of shop 10: its goods priced in family contribution.
  static Body shopList(const std::vector<Good>& goods, int shopId = ShopTablesConfig::SHOP_FAMILY) {
    // The header is 13 bytes, with the money type as its only single byte. Each good adds four
    // numbers and five pairs of -1 and 0, 56 bytes, so a list of one good takes 69. A wrong width
    // would shift everything read after it.
    Body body;
    body.i32(0).i32(shopId).i8(kContribution).i32(static_cast<int>(goods.size()));
    for (const Good& good : goods) {
      body.i32(good.tableId).i32(good.price).i32(1).i32(good.develop);
      for (int c = 0; c < 5; ++c) body.i32(-1).i32(0);
    }
    return body;
  }
  // A frame from the server, waited for until the record's listeners have run.
  void serve(const core::ActionRecord& record, const std::vector<std::uint8_t>& body) {
    support::pushReply(loop, net, game, record, body);
  }
  // The own family's record: led by the player or by someone else.
  void leadFamily(int level, std::uint32_t exp) {
    family::testing::Row row{.guid = kFamilyA, .name = "甲", .level = level, .exp = exp};
    serve(family::Mod_Family::DETAIL, FamilyBody().detail(row).bytes());
  }
  void joinFamily(int level) {
    serve(family::Mod_Family::DETAIL,
          FamilyBody().detail(kFamilyA, "甲", "00000000000000b9", level, 1).bytes());
  }
  void result(int code, int param) {
    // The tests use code 84 for a research success and 85 for a refusal, with the table id of the
    // good as param.
    serve(family::Mod_Family::OPERATOR_RESULT,
          FamilyBody().i32(code).i32(param).i32(0).i32(0).bytes());
  }
  // Asks for the shop and serves its list; the window is shown after, and the bag, which
  // loads its own movie, beside it.
  void open(const std::vector<Good>& goods) {
    // Steps past the 200 ms repeat guard, so that a test which opens the shop several times gets
    // its list request out each time.
    loop.advance(201);
    // Showing comes before serving because it adds the listener for the list. The window itself
    // appears only when the list has arrived.
    shop()->show();
    serve(family::Mod_Family::OpenShop, shopList(goods).bytes());
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on with a
    // shop that may have no layout.
    ASSERT_TRUE(waitFor([&] { return shop()->inStage() && view->pack()->inStage(); }));
    // Discards the list request, so that the test's next sent() holds only what its own taps
    // caused.
    sent();
  }
  // The requests the server read since the last call: a marker request follows them, and
  // once it has arrived everything before it has.
  std::vector<Request> sent() {
    return support::requestsBefore(loop, net, game, town::Mod_Npc::ShowEventList, {kMarker});
  }
  std::string balanceText() {
    const auto label =
        std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_shengwangLabel"));
    const auto amount =
        std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_shengwang"));
    // A hidden label gives a text of its own, so a balance that is right but not visible fails the
    // comparison.
    return label->visible() ? label->text() + amount->text() : "(hidden)";
  }
  std::size_t listeners(const core::ActionRecord& record) {
    return net.listenerCount(record.module, record.action);
  }

  support::FakeGameServer game;
  role::testing::RecordingTip hoverTips;
  // The shared instance rather than a fresh object, which is why the constructor sets the player's
  // id, family and contribution for each test.
  core::Data& net = core::Data::getInstance(loop);
};

TEST_F(FamilyShopViewTest, OpeningAsksForShopTenAndShowsTheContributionBesideTheBag) {
  // The steps of open() are written out here, because the test checks the state between the
  // request and the list.
  loop.advance(201);
  shop()->show();
  const auto asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].number, family::Mod_Family::OpenShop.protocol_req);
  EXPECT_EQ(bodyInts(asked[0]), (std::vector<std::int32_t>{10}));
  EXPECT_TRUE(waitFor([&] { return view->pack()->inStage(); })) << "the bag shows at once";
  EXPECT_FALSE(shop()->inStage());
  // Another shop's list opens nothing.
  serve(family::Mod_Family::OpenShop, shopList({{kStone}}, 101).bytes());
  // Shop 101 has a row in the config, so its list is turned down for not being the shop asked for,
  // not for being unknown.
  EXPECT_FALSE(shop()->inStage());

  serve(family::Mod_Family::OpenShop, shopList({{kStone}, {kPill}}).bytes());
  ASSERT_TRUE(waitFor([&] { return shop()->inStage(); }));
  EXPECT_TRUE(items::BoxGrid::isOpenShop());
  EXPECT_TRUE(layout()->helpShown());
  EXPECT_EQ(shop()->shopMoneyType(), kContribution);
  EXPECT_EQ(balanceText(), "我的家族贡献:30");
  EXPECT_EQ(layout()->pageUsed().size(), 1u);
  EXPECT_EQ(grid(1).item()->tableId(), kPill);
  // The balance follows the player's detail.
  platform::ByteArray delta;
  // The byte order has to be set before the delta is written, as it applies to the writes that
  // follow.
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(
      delta, kOwn,
      {{character::PlayerDetailAttrEnum::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION,
        core::Value(45)}});
  serve(character::Mod_Player::Get_Player_Detail, delta.bytes());
  EXPECT_EQ(balanceText(), "我的家族贡献:45");
}

TEST_F(FamilyShopViewTest, OpeningLeavesTheOtherShopsListenersAndAPairOfRequestsBothGo) {
  loop.advance(201);
  view->shop()->shopNpcId = 3;
  view->shop()->shopId = 101;
  view->shop()->show();
  view->activeshop()->show();
  shop()->show();
  // Counted after the three showings, so a showing that removed another shop's listener would give
  // 0 here.
  EXPECT_EQ(listeners(town::Mod_Npc::OpenShop), 1u);
  EXPECT_EQ(listeners(character::Mod_Player::OpenActiveShop), 1u);
  EXPECT_EQ(listeners(family::Mod_Family::OpenShop), 1u);
  // The active-value shop's 305 (0, 21) and the family shop's (19, 25) are guarded apart.
  const auto asked = sent();
  // The two requests numbered 305 leave at the same moment. A repeat guard keyed by the number
  // alone would drop the second, and the count would be 2.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[1].number, 305);
  EXPECT_EQ(bodyInts(asked[1]), (std::vector<std::int32_t>{8}));
  EXPECT_EQ(asked[2].number, 305);
  EXPECT_EQ(bodyInts(asked[2]), (std::vector<std::int32_t>{10}));
  // The family list opens the family shop only.
  serve(family::Mod_Family::OpenShop, shopList({{kStone}}).bytes());
  ASSERT_TRUE(waitFor([&] { return shop()->inStage(); }));
  EXPECT_FALSE(view->shop()->inStage());
  EXPECT_FALSE(view->activeshop()->inStage());
}

TEST_F(FamilyShopViewTest, AMemberSeesUnresearchedGoodsAndCannotBuyThem) {
  joinFamily(5);
  open({{kStone, kCanResearch}, {kPill}});
  EXPECT_FALSE(grid(0).developvisible());
  EXPECT_EQ(cell(0).priceLabel()->text(), "尚未研发");
  EXPECT_TRUE(cell(0).priceLabel()->visible());
  EXPECT_TRUE(cell(0).buyButton()->visible());
  grid(0).onClick(grid(0));
  grid(0).onDoubleClick(grid(0));
  // The cell keeps its buy button, yet a click and a double click on it end silently: no request
  // and no alert.
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(view->alert()->boxVisible());
  // A researched good goes on a tap and on a later double tap, unguarded.
  EXPECT_NE(cell(1).priceLabel()->text().find("30"), std::string::npos);
  grid(1).onClick(grid(1));
  // The wait makes the double click count as a purchase of its own, giving two requests. A double
  // click that follows its click sooner belongs to the same purchase, as ASlowDoubleTapBuysOnce
  // checks.
  loop.advance(items::BoxGrid::kDoubleClickMs);
  grid(1).onDoubleClick(grid(1));
  const auto bought = sent();
  ASSERT_EQ(bought.size(), 2u);
  for (const Request& request : bought) {
    EXPECT_EQ(request.number, town::Mod_Npc::BuyItem.protocol_req);
    EXPECT_EQ(request.body.length(), 20u);
    EXPECT_EQ(bodyInts(request), (std::vector<std::int32_t>{-1, 10, kPill, 1, -1}));
  }
}

TEST_F(FamilyShopViewTest, ThePriceEqualToTheContributionBuysOneMoreOffersTheDonation) {
  // The player holds 30: a price of 30 is still met, while 31 is one short, which tints the icon
  // and brings the donation question instead of a request.
  const std::vector<std::pair<int, bool>> cases{{30, true}, {31, false}};
  for (const auto& [price, buys] : cases) {
    SCOPED_TRACE(price);
    open({{kPill, kResearched, price}});
    EXPECT_EQ(tinted(0), !buys);
    grid(0).onClick(grid(0));
    if (buys) {
      EXPECT_EQ(sent().size(), 1u);
      EXPECT_FALSE(view->alert()->boxVisible());
    } else {
      EXPECT_EQ(alertText(), "贡献不足，去捐献？");
      EXPECT_TRUE(sent().empty());
    }
    shop()->close();
  }
  open({{kPill, kResearched, 31}});
  // The double click has to pass the same balance check as the click, or it would buy at 31 with
  // 30 held.
  grid(0).onDoubleClick(grid(0));
  answerAlert("_yes");
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(waitFor([&] { return view->donate()->inStage(); }))
      << "Yes opens the donation window";
}

// The second tap of a slow double tap comes after the first one's click ran: the cell gets a
// click and then a double click, and buys once.
TEST_F(FamilyShopViewTest, ASlowDoubleTapBuysOnce) {
  open({{kPill, kResearched, 30}});
  const auto& icon = *grid(0).box()->icon();
  // Goes through the stage instead of calling onClick, so the order in which the cell receives
  // click and double click is the real one.
  support::pointAndTap(*stage, icon);
  loop.advance(250);
  support::pointAndTap(*stage, icon);
  // Gives a click that is still waiting time to run, so that a second purchase would be counted
  // below.
  loop.advance(400);
  EXPECT_EQ(sent().size(), 1u);
}

TEST_F(FamilyShopViewTest, TheLeaderResearchesByTheCellIndexOnThePage) {
  // Level 1 with 100 experience is below the stone's 2 and 300. The button, the question and the
  // request come all the same, so the window does not hold research back for a family that falls
  // short.
  leadFamily(1, 100);
  // Six researched pills fill the first page, which pushes the stone to list position 6 and so to
  // cell 0 of the second page.
  std::vector<Good> goods(6, Good{kPill});
  goods.push_back({kStone, kCanResearch});
  open(goods);
  EXPECT_FALSE(grid(0).developvisible()) << "a researched good";
  tap(layout()->pageUsed()[1]);
  ASSERT_EQ(grid(0).item()->vectorPos(), 6);
  EXPECT_TRUE(grid(0).developvisible());
  EXPECT_FALSE(cell(0).priceLabel()->visible());
  EXPECT_FALSE(cell(0).buyButton()->visible());
  EXPECT_EQ(hoverTips.of(grid(0).developButton()), "需要家族等级2，家族经验300");
  EXPECT_FALSE(grid(1).developvisible()) << "an empty cell";
  // A tap on the cell does nothing for a good not researched.
  grid(0).onClick(grid(0));
  EXPECT_TRUE(sent().empty());
  tap(grid(0).developButton());
  EXPECT_EQ(alertText(), "花300经验研制幸运石？");
  answerAlert("_yes");
  const auto asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].number, family::Mod_Family::Develop.protocol_req);
  // The second number is 0, the cell on the page, and not 6, the position in the list. On the
  // first page both would be equal and the test could not tell them apart.
  EXPECT_EQ(bodyInts(asked[0]), (std::vector<std::int32_t>{kStone, 0}));
}

TEST_F(FamilyShopViewTest, AResearchSuccessMarksEveryGoodOfItsTableIdAndRedrawsThePage) {
  leadFamily(3, 1000);
  open({{kStone, kCanResearch}, {kPill, kCanResearch}, {kStone, kCanResearch}});
  result(85, kStone);
  EXPECT_TRUE(grid(0).developvisible()) << "a refusal changes nothing";
  result(84, kStone);
  // The reply names a table id and no position, so both stones, at 0 and 2, change while the pill
  // between them stays open to research.
  for (const int i : {0, 2}) {
    EXPECT_TRUE(grid(i).item()->isdeveloped());
    EXPECT_FALSE(grid(i).developvisible());
    EXPECT_TRUE(cell(i).buyButton()->visible());
    EXPECT_EQ(hoverTips.of(grid(i).developButton()), "(none)");
  }
  EXPECT_TRUE(grid(1).developvisible());
  // On the buy-back tab the success marks the goods and leaves the cells.
  tap(layout()->getChild("_Repurchase"));
  result(84, kPill);
  // The buy-back list is empty, so a redraw of the shop page at this point would wrongly put the
  // pill into this cell.
  EXPECT_FALSE(grid(1).item());
  tap(layout()->getChild("_Trade"));
  EXPECT_TRUE(grid(1).item()->isdeveloped());
}

TEST_F(FamilyShopViewTest, IconsAreTintedRedForWhatTheFamilyOrThePlayerCannotReach) {
  struct Case {
    const char* what;
    int level;  // 0: no own family record
    std::uint32_t exp;
    Good good;
    bool red;
  };
  // The case without a family record must stay first, as nothing in the loop takes back a record
  // served by leadFamily. The others sit at the edges: 299 of 300 experience is red and 300 is
  // not, a price of 31 against 30 held is red and 30 is not.
  const std::vector<Case> cases{
      {"no family record, not researched", 0, 0, {kStone, kCanResearch}, false},
      {"family level too low", 1, 1000, {kStone, kCanResearch}, true},
      {"family experience too low", 2, 299, {kStone, kCanResearch}, true},
      {"the family reaches it", 2, 300, {kStone, kCanResearch}, false},
      {"researched, too dear", 2, 300, {kStone, kResearched, 31}, true},
      {"researched, affordable", 2, 300, {kStone, kResearched, 30}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.level > 0) leadFamily(c.level, c.exp);
    open({c.good});
    EXPECT_EQ(tinted(0), c.red);
    // Exactly one filter, so a tint applied again on a redraw must replace the first and not pile
    // up.
    EXPECT_EQ(cell(0).icon()->filters().size(), c.red ? 1u : 0u);
    shop()->close();
  }
}

TEST_F(FamilyShopViewTest, TheBuyBackListShowsNoMarkerWhenEmptyAndBuysBackAtOnce) {
  open({{kStone}});
  tap(layout()->getChild("_Repurchase"));
  EXPECT_TRUE(layout()->pageUsed().empty());
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(grid(i).item());
  Body back;
  // Seven entries are one more than the six cells, which gives the two pages expected below. Their
  // ids differ only in the last digit, a0 to a6.
  back.i8(7);
  for (int i = 0; i < 7; ++i) {
    back.i32(4).i32(kPill).counted("00000000000000a" + std::to_string(i), 1);
  }
  serve(town::Mod_Npc::Repurchase, back.bytes());
  EXPECT_EQ(layout()->pageUsed().size(), 2u);
  EXPECT_TRUE(cell(0).buyButton()->visible());
  EXPECT_TRUE(cell(5).buyButton()->visible());
  grid(5).onClick(grid(5));
  const auto bought = sent();
  ASSERT_EQ(bought.size(), 1u);
  // A buy-back uses the same request as a purchase, with -1 in place of the shop id and 5, the
  // position of the tapped entry, as the fourth number.
  EXPECT_EQ(bodyInts(bought[0]), (std::vector<std::int32_t>{-1, -1, kPill, 5, -1}));
}

TEST_F(FamilyShopViewTest, ClosingDropsItsOwnListenersAndLeavesTheBagOpen) {
  open({{kStone}});
  // Other objects listen for this record too, so the count is taken while the shop is open and
  // must fall by exactly one. The three records checked for 0 have no listener but the shop's.
  const std::size_t results = listeners(family::Mod_Family::OPERATOR_RESULT);
  shop()->close();
  EXPECT_FALSE(shop()->inStage());
  EXPECT_FALSE(items::BoxGrid::isOpenShop());
  EXPECT_TRUE(view->pack()->inStage());
  EXPECT_FALSE(layout());
  EXPECT_EQ(listeners(family::Mod_Family::OpenShop), 0u);
  EXPECT_EQ(listeners(town::Mod_Npc::Repurchase), 0u);
  EXPECT_EQ(listeners(character::Mod_Player::Get_Player_Detail), 0u);
  EXPECT_EQ(listeners(family::Mod_Family::OPERATOR_RESULT), results - 1);
  serve(family::Mod_Family::OpenShop, shopList({{kStone}}).bytes());
  EXPECT_FALSE(shop()->inStage());
  // With the bag open beside it, a showing leaves nothing behind.
  const support::Leftovers closed = support::leftovers(*stage);
  open({{kStone, kCanResearch}});
  shop()->close();
  EXPECT_EQ(support::leftovers(*stage), closed);
}

}  // namespace
}  // namespace commerce
