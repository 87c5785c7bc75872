#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "activity/ActivitiesView.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "character/VIPType.h"
#include "commerce/MarketData.h"
#include "commerce/MarketNew.h"
#include "commerce/MarketNewView.h"
#include "commerce/MarketType.h"
#include "commerce/VipView.h"
#include "core/utils/LangManager.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/stepper/NumStepper.h"
#include "support/FakeGameServer.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "ui/Button.h"
#include "ui/DialogBox.h"
#include "ui/Symbol.h"
#include "ui/SymbolParts.h"

namespace commerce {
namespace {

using Attr = character::PlayerDetailAttrEnum;
using support::Request;

// VIP 0 may buy 1 group a day, VIP 1 2 groups, VIP 2 5 groups.
constexpr const char* kConfig = R"(<Config>
  <Vips>
    <Vip level="0" exp="10" buyResourcesTimesAddition="1"/>
    <Vip level="1" exp="100" buyResourcesTimesAddition="2"/>
    <Vip level="2" exp="500" buyResourcesTimesAddition="5"/>
  </Vips>
  <MarketLevels>
    <MarketLevel level="1" times="0,30,5" costMoney="1000" tulingzhu="0" packageLimitPerDay="5"/>
    <MarketLevel level="2" times="1,0,0" costMoney="5000" tulingzhu="20000"/>
  </MarketLevels>
</Config>)";

constexpr const char* kLang =
    "<Language><Langs>"
    "<Lang id=\"715\"><text>元宝不足</text></Lang>"
    "<Lang id=\"719\"><text>充值</text></Lang>"
    "<Lang id=\"720\"><text>成为VIP</text></Lang>"
    "<Lang id=\"1981\"><text>今日已无可购买组数</text></Lang>"
    "<Lang id=\"1982\"><text>是否花费$&lt;1&gt;元宝购买$&lt;2&gt;组?</text></Lang>"
    "<Lang id=\"1983\"><text>花费$&lt;1&gt;元宝，获得$&lt;2&gt;土灵珠</text></Lang>"
    "</Langs></Language>";

// A market push: the flag byte, then the fields of the set bits in order.
struct Push {
  platform::ByteArray bytes;
  Push() { bytes.setEndian(platform::Endian::Little); }
  Push& flags(int bits) {
    bytes.writeByte(bits);
    return *this;
  }
  Push& i32(std::int32_t value) {
    bytes.writeInt(value);
    return *this;
  }
  Push& f32(float value) {
    bytes.writeFloat(value);
    return *this;
  }
  Push& i8(int value) {
    bytes.writeByte(value);
    return *this;
  }
};

// The market window over its built stand-in movie, the player's detail and the market push
// served over a loopback connection. The player holds 10 ingots unless a test says otherwise.
class MarketTest : public shell::testing::GameWindowFixture {
 protected:
  MarketTest() {
    packMovie("market_new");
    core::LangManager::init(platform::Xml::parse(kLang));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    character::VIPType::init();
    MarketType::init();
    useAmounts(amounts);
    data.registerTables();
    data.player()->playerId = kOwnGuid;
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }

  std::shared_ptr<MarketData> model() { return data.market(); }
  std::shared_ptr<MarketNewView> market() { return view->market(); }
  std::shared_ptr<MarketNew> layout() { return market()->layoutObject(); }
  shell::NumStepper& stepper() { return *layout()->stepper(); }
  void open() { showWindow(*market()); }
  // A frame from the server, waited for until the record's listeners have run.
  void serve(const core::ActionRecord& record, const std::vector<std::uint8_t>& body) {
    support::pushReply(loop, data, game, record, body);
  }
  void push(Push& body) { serve(character::Mod_Home::MARKET_UPDATE, body.bytes.bytes()); }
  // A push its reader cuts short runs no listener: it is sent as it is, and waited past with
  // a push that carries nothing.
  void pushShort(Push& body) {
    game.send(
        support::replyFrame(character::Mod_Home::MARKET_UPDATE.protocol_res, body.bytes.bytes()));
    Push nothing;
    push(nothing.flags(0xE0));
  }
  void groupsBought(int count) {
    Push body;
    push(body.flags(1 << MarketData::UPDATE_MAKET_GoldDayTradeCount).i32(count));
  }
  // The player's detail delta with the VIP level.
  void detail(std::int64_t vipLevel) {
    pushDetail({{Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL, core::Value(vipLevel)}});
  }
  std::string info() {
    return ui::requirePart<platform::TextField>(*layout(), "_TxtInfo")->htmlText();
  }
  std::string vipLabel() { return ui::requirePart<ui::Button>(*layout(), "_BtnChongZhi")->text(); }
  void buy() { tap(layout()->getChild("_BtnZhaoCai")); }

  core::View::PlayerAmounts amounts{.gold = 10};
};

TEST_F(MarketTest, PricesRiseByGroupOfTheDayAndTheLimitFollowsTheVipLevel) {
  struct Case {
    int bought;
    std::int64_t more;
    std::int64_t price;
  };
  for (const Case c : {Case{0, 1, 2},
                       {0, 3, 12},
                       {3, 2, 18},
                       {1, 1, 4},
                       {0, 0, 0},
                       {2, -1, 0},
                       // The last group of a 32-bit count costs 2 × 2^31 ingots, past 32 bits.
                       {std::numeric_limits<std::int32_t>::max(), 1, std::int64_t{1} << 32}}) {
    model()->goldDayTradeCount = c.bought;
    EXPECT_EQ(model()->costOfMore(c.more), c.price) << c.bought << " + " << c.more;
  }
  EXPECT_EQ(MarketData::getCostGold(-4), 0);
  // A price past 64 bits is capped, not wrapped.
  EXPECT_EQ(MarketData::getCostGold(5'000'000'000), std::numeric_limits<std::int64_t>::max());

  struct Limit {
    std::int64_t vip;
    int bought;
    int left;
  };
  for (const Limit c : {Limit{0, 0, 1}, {1, 1, 1}, {2, 0, 5}, {0, 3, -2}, {9, 0, 0}}) {
    data.player()->vipLevel = c.vip;
    model()->goldDayTradeCount = c.bought;
    EXPECT_EQ(model()->goldDayTradeLeft(), c.left) << "VIP " << c.vip << ", " << c.bought;
    EXPECT_EQ(model()->getMarketInfo().goldDayTradeLeft, c.left);
    EXPECT_EQ(model()->getMarketInfo().goldDayTradeCount, c.bought);
  }
  data.player()->vipLevel = 0;
  model()->goldDayTradeCount = std::numeric_limits<int>::min();
  EXPECT_EQ(model()->goldDayTradeLeft(), std::numeric_limits<int>::max());
  // The market controller's own model is the data root's "market".
  EXPECT_EQ(data.callGetter("market"), model());
}

TEST_F(MarketTest, ThePushSetsTheFieldsOfItsBitsAndAShortOneChangesNothing) {
  const auto& m = *model();
  Push all;
  all.flags(0x1F).i32(40).i32(3).f32(1.5f).f32(0.25f).i8(-1);
  push(all);
  EXPECT_EQ(m.dayTradeResourceCount, 40000);
  EXPECT_EQ(m.goldDayTradeCount, 3);
  EXPECT_EQ(m.timeModulus, 1.5);
  EXPECT_EQ(m.totalPriceFactor, 0.25);
  EXPECT_EQ(m.trend, -1);

  // Flags 0 and the bits above 4 carry nothing; a trend alone is one byte.
  Push none;
  push(none.flags(0xE0));
  Push trend;
  push(trend.flags(1 << MarketData::UPDATE_MAKET_Trend).i8(1));
  EXPECT_EQ(m.trend, 1);
  EXPECT_EQ(m.goldDayTradeCount, 3);

  // Every field before the missing last one stays as it was.
  Push cut;
  pushShort(cut.flags(0x1F).i32(90).i32(7).f32(2.0f).f32(3.0f));
  Push noCount;
  pushShort(noCount.flags(1 << MarketData::UPDATE_MAKET_GoldDayTradeCount).i8(5));
  EXPECT_EQ(m.dayTradeResourceCount, 40000);
  EXPECT_EQ(m.goldDayTradeCount, 3);
  EXPECT_EQ(m.timeModulus, 1.5);
  EXPECT_EQ(m.totalPriceFactor, 0.25);
  EXPECT_EQ(m.trend, 1);
}

TEST_F(MarketTest, TheGroupsBoughtRefreshTheActivityStripButNotTheOpenWindow) {
  for (const char* stem : {"activities", "button_effect"}) packMovie(stem);
  stage->addChild(view->toolbar()->content());
  const auto strip = view->activities();
  strip->show();
  ASSERT_TRUE(waitFor([&] { return strip->inStage(); }));
  // The market's button comes with the strip's next refresh.
  hud::FunctionType::enable(hud::FunctionType::DuoBaoEnabled);
  // A push without the groups bought leaves the strip alone.
  Push resources;
  push(resources.flags(1 << MarketData::UPDATE_MAKET_DayTradeResourceCount).i32(2));
  EXPECT_FALSE(strip->hasActivity(hud::FunctionType::DuoBao));

  groupsBought(0);
  EXPECT_TRUE(strip->hasActivity(hud::FunctionType::DuoBao));
  EXPECT_TRUE(strip->highlighted(hud::FunctionType::DuoBao));

  data.player()->vipLevel = 2;
  open();
  EXPECT_EQ(stepperMax(stepper()), 5);
  groupsBought(1);
  EXPECT_FALSE(strip->highlighted(hud::FunctionType::DuoBao));
  // The window keeps its groups left until the next detail.
  EXPECT_EQ(stepperMax(stepper()), 5);
  detail(2);
  EXPECT_EQ(stepperMax(stepper()), 4);
}

TEST_F(MarketTest, OpeningBoundsTheStepperByTheGroupsLeftAndShowsThePrice) {
  data.player()->vipLevel = 2;
  groupsBought(1);
  open();
  EXPECT_EQ(stepper().value(), 1);
  EXPECT_EQ(stepper().minnum(), 1);
  EXPECT_EQ(stepperMax(stepper()), 4);
  EXPECT_EQ(vipLabel(), "充值");
  EXPECT_NE(info().find("#00cc00"), std::string::npos) << info();
  EXPECT_NE(info().find("花费4元宝，获得20000土灵珠"), std::string::npos) << info();
  stepper().setValue(3);
  EXPECT_NE(info().find("花费18元宝，获得60000土灵珠"), std::string::npos) << info();

  // A detail that leaves the groups left as they were keeps the player's choice.
  detail(2);
  EXPECT_EQ(stepper().value(), 3);
  // Fewer groups left put the stepper back to 1.
  groupsBought(2);
  detail(2);
  EXPECT_EQ(stepper().value(), 1);
  EXPECT_EQ(stepperMax(stepper()), 3);
  // The stepper's field keeps typed numbers within the bounds.
  const auto field = std::dynamic_pointer_cast<platform::TextField>(stepper().getChild("_Txt"));
  field->setText("9");
  field->dispatchEvent(platform::Event(platform::Event::CHANGE, true));
  EXPECT_EQ(stepper().value(), 3);
}

TEST_F(MarketTest, NoGroupLeftShowsZeroAndTheBuyButtonOffersTheVipWindow) {
  // A limit below the groups bought counts as none left.
  for (const int bought : {1, 3}) {
    model()->goldDayTradeCount = bought;
    if (!market()->inStage()) open();
    detail(0);
    EXPECT_EQ(stepper().value(), 0) << bought;
    EXPECT_EQ(stepperMax(stepper()), 0) << bought;
  }
  EXPECT_EQ(vipLabel(), "成为VIP");
  EXPECT_NE(info().find("#ffff66"), std::string::npos) << info();
  EXPECT_NE(info().find("今日已无可购买组数"), std::string::npos) << info();

  buy();
  EXPECT_EQ(alertText(), "今日已无可购买组数");
  answerAlert("_yes");
  EXPECT_TRUE(waitFor([&] { return view->vip()->inStage(); }));
  EXPECT_TRUE(market()->inStage());
  EXPECT_TRUE(sent().empty());
}

TEST_F(MarketTest, APurchaseChecksTheIngotsAsksWithThePriceAndSendsFortyBytes) {
  data.player()->vipLevel = 2;
  open();
  // Four groups cost 20 ingots, two more than held: a notice, no question, nothing sent.
  stepper().setValue(4);
  amounts.gold = 19;
  buy();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("元宝不足"), std::string::npos) << tips[0];
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_TRUE(sent().empty());

  // Enough for two: the question names the price; No sends nothing, Yes the trade.
  amounts.gold = 6;
  stepper().setValue(2);
  buy();
  EXPECT_EQ(alertText(), "是否花费6元宝购买2组?");
  answerAlert("_no");
  EXPECT_TRUE(sent().empty());
  buy();
  answerAlert("_yes");
  const auto trades = sent();
  ASSERT_EQ(trades.size(), 1u);
  EXPECT_EQ(trades[0].number, character::Mod_Home::MARKET_ACTION.protocol_req);
  ASSERT_EQ(trades[0].body.length(), 40u);
  Request trade = trades[0];
  for (const int value : {2, -1, -1, -1}) EXPECT_EQ(trade.body.readInt(), value);
  EXPECT_EQ(trade.body.readFloat(), -1.0f);
  for (const int value : {0, 0, 0, 0, 2}) EXPECT_EQ(trade.body.readInt(), value);

  // A second trade within 200 ms is held back by the repeat guard.
  buy();
  answerAlert("_yes");
  loop.advance(100);
  buy();
  answerAlert("_yes");
  EXPECT_EQ(sent().size(), 1u);
}

TEST_F(MarketTest, ClosingKeepsTheLayoutAndItsDetailListenerForTheRun) {
  const auto listeners = [&] {
    return data.listenerCount(character::Mod_Player::Get_Player_Detail.module,
                              character::Mod_Player::Get_Player_Detail.action);
  };
  const std::size_t before = listeners();
  open();
  const auto kept = layout();
  EXPECT_EQ(listeners(), before + 1);
  tap(std::static_pointer_cast<platform::DisplayObject>(
      ui::requirePart<ui::DialogBox>(*kept, "_win")->closeSymbol()));
  EXPECT_FALSE(market()->inStage());
  EXPECT_EQ(layout(), kept);

  // The refresh runs while closed too: a new VIP level raises the groups left.
  detail(2);
  EXPECT_EQ(stepperMax(stepper()), 5);
  market()->switchSelf();
  ASSERT_TRUE(waitFor([&] { return market()->inStage(); }));
  EXPECT_EQ(layout(), kept);
  EXPECT_EQ(listeners(), before + 1);
  market()->switchSelf();
  EXPECT_FALSE(market()->inStage());

  // Each later closing leaves the stage, the frame pulse and the delays as the first did.
  const auto settle = [&] {
    loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  };
  settle();
  const support::Leftovers closed = support::leftovers(*stage);
  open();
  market()->close();
  settle();
  EXPECT_EQ(support::leftovers(*stage), closed);
}

TEST(MarketTypeTest, ALevelIsReadOnceWithItsTimeInSeconds) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
  MarketType::init();
  const auto& first = MarketType::getMarketLevel(1);
  EXPECT_EQ(first.at("times"), "1805");
  EXPECT_EQ(first.at("costMoney"), "1000");
  EXPECT_EQ(first.at("packageLimitPerDay"), "5");
  EXPECT_EQ(&MarketType::getMarketLevel(1), &first);
  EXPECT_EQ(MarketType::getMarketLevel(2).at("times"), "3600");
  // Levels without a row share one empty record.
  EXPECT_EQ(&MarketType::getMarketLevel(7), &MarketType::getMarketLevel(8));
  EXPECT_EQ(MarketType::getMarketLevel(7).count("costMoney") == 0 ||
                MarketType::getMarketLevel(7).at("costMoney").empty(),
            true);
}

}  // namespace
}  // namespace commerce
