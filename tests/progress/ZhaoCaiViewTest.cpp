/*
 * Drives the money-drawing window through its stepper, buttons and confirmation box, and checks
 * the texts it shows and the frames it sends. The fixture fills the language texts, the VIP and
 * level tables and the own player before it connects to the fake server. A test then sets the
 * draws used or the ingots held, opens the window, and pushes a detail to change the limits or
 * taps the draw button. Draws left, price and ingots together decide whether that tap ends in a
 * tip, a price question or the way to the VIP window.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "character/ExpType.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "character/VIPType.h"
#include "commerce/VipView.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "progress/zhaocai/ZhaoCai.h"
#include "progress/zhaocai/ZhaoCaiView.h"
#include "shell/stepper/NumStepper.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "ui/Button.h"
#include "ui/DialogBox.h"
#include "ui/Symbol.h"
#include "ui/SymbolParts.h"

namespace progress {
namespace {

using Attr = character::PlayerDetailAttrEnum;
using support::Request;

// VIP 0 draws 3 times a day, VIP 1 5 times; a draw gives 500 silver at level 1.
constexpr const char* kConfig = R"(<Config>
  <Vips>
    <Vip level="0" exp="10" buyMoneyTimes="3"/>
    <Vip level="1" exp="100" buyMoneyTimes="5"/>
  </Vips>
  <humanExps><humanExp level="1" exp="100" zhaocai="500"/></humanExps>
</Config>)";

// Texts 4021 and 4022 each hold two escaped placeholders. The first takes the price in both; the
// second takes the number of draws in 4021 but the silver in 4022. With one draw used and two
// asked for, 4021 reads 是否花费10元宝招财2次？
constexpr const char* kLang =
    "<Language><Langs>"
    "<Lang id=\"17\"><text>确定</text></Lang><Lang id=\"18\"><text>取消</text></Lang>"
    "<Lang id=\"715\"><text>元宝不足</text></Lang>"
    "<Lang id=\"2440\"><text>今日招财次数已用完</text></Lang>"
    "<Lang id=\"4021\"><text>是否花费$&lt;1&gt;元宝招财$&lt;2&gt;次？</text></Lang>"
    "<Lang id=\"4022\"><text>花费$&lt;1&gt;元宝，获得$&lt;2&gt;铜钱</text></Lang>"
    "</Langs></Language>";

// The money-drawing window over its built stand-in movie, the player's detail served over a
// loopback connection; a level 1 player holding 100 ingots unless a test says otherwise.
class ZhaoCaiViewTest : public shell::testing::GameWindowFixture {
 protected:
  // The config has to be in place before the two init calls, which take no argument and prepare
  // the VIP and level tables behind the draw limit and the silver. ownData is then set to the same
  // object as data.player(), so what a test writes there is what the controller holds.
  ZhaoCaiViewTest() {
    packMovie("zhaocai");
    core::LangManager::init(platform::Xml::parse(kLang));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    character::VIPType::init();
    character::ExpType::init();
    useAmounts(amounts);
    data.registerTables();
    data.player()->playerId = kOwnGuid;
    data.player()->roleInfo.level = 1;
    ctrl.playerCtrl()->ownData = data.player();
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }

  std::shared_ptr<ZhaoCaiView> window() { return view->ZhaoCai(); }
  std::shared_ptr<ZhaoCai> layout() { return window()->layoutObject(); }
  shell::NumStepper& stepper() { return *layout()->stepper(); }
  void open() { showWindow(*window()); }
  // The player's detail delta with the draws used today and the VIP level.
  void detail(std::int64_t used, std::int64_t vipLevel) {
    pushDetail({{Attr::EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY, core::Value(used)},
                {Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL, core::Value(vipLevel)}});
  }
  std::string info() {
    return ui::requirePart<platform::TextField>(*layout(), "_TxtInfo")->htmlText();
  }
  std::string vipLabel() { return ui::requirePart<ui::Button>(*layout(), "_BtnChongZhi")->text(); }
  // Replaces the field's text and then sends the CHANGE event by hand, in place of a keystroke.
  // The text goes first, because the stepper bounds what the field holds when the event arrives.
  void type(const std::string& text) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(stepper().getChild("_Txt"));
    field->setText(text);
    field->dispatchEvent(platform::Event(platform::Event::CHANGE, true));
  }
  void draw() { tap(layout()->getChild("_BtnZhaoCai")); }

  // Handed over once in the constructor; a test that changes gold later relies on the next tap
  // seeing the new number.
  core::View::PlayerAmounts amounts{.gold = 100};
};

// Draw number n of a day costs 2n ingots, and the total starts after the draws already used. With
// 2 used and 2 asked for, draws 3 and 4 cost 6 + 8 = 14; a count of 0 costs nothing.
TEST(ZhaoCaiPriceTest, EachDrawOfTheDayCostsTwoIngotsMoreThanTheOneBefore) {
  struct Case {
    std::int64_t used, count, price;
  };
  for (const Case& c :
       {Case{0, 1, 2}, Case{0, 3, 12}, Case{2, 2, 14}, Case{4, 1, 10}, Case{0, 0, 0}}) {
    EXPECT_EQ(ZhaoCaiView::price(c.used, c.count), c.price) << c.used << " " << c.count;
  }
}

TEST_F(ZhaoCaiViewTest, OpeningBoundsTheStepperByTheDrawsLeftAndShowsPriceAndSilver) {
  open();
  EXPECT_EQ(stepper().value(), 1);
  EXPECT_EQ(stepper().minnum(), 1);
  EXPECT_EQ(stepperMax(stepper()), 3);
  EXPECT_EQ(vipLabel(), "成为VIP");
  EXPECT_NE(info().find("花费2元宝，获得500铜钱"), std::string::npos) << info();
  // Three draws from a fresh day cost 2 + 4 + 6 = 12 ingots and give 3 * 500 = 1500 silver.
  stepper().setValue(3);
  EXPECT_NE(info().find("花费12元宝，获得1500铜钱"), std::string::npos) << info();

  // A detail puts the stepper back to 1, bounded by the draws left of the new VIP level.
  detail(2, 1);
  // VIP 1 allows 5 draws and 2 are used, so the maximum is 3 again although both inputs changed.
  EXPECT_EQ(vipLabel(), "充值");
  EXPECT_EQ(stepper().value(), 1);
  EXPECT_EQ(stepperMax(stepper()), 3);
  stepper().setValue(2);
  EXPECT_NE(info().find("花费14元宝，获得1000铜钱"), std::string::npos) << info();
  // Typing keeps the count within the bounds; an empty field shows the lower bound.
  type("9");
  EXPECT_EQ(stepper().value(), 3);
  type("");
  EXPECT_EQ(stepper().value(), 1);
}

// VIP 0 allows 3 draws, so 7 used would leave -4; the maximum has to stop at 0, and the value,
// which otherwise starts at 1, follows it down.
TEST_F(ZhaoCaiViewTest, NoDrawLeftFixesTheStepperAtZeroAndTheButtonOffersTheVipWindow) {
  // Draws used past the limit count as none left.
  for (const std::int64_t used : {3, 7}) {
    data.player()->roleInfo.usedDrawMoneyTimes = used;
    if (!window()->inStage()) open();
    detail(used, 0);
    EXPECT_EQ(stepper().value(), 0) << used;
    EXPECT_EQ(stepperMax(stepper()), 0) << used;
    EXPECT_NE(info().find("今日招财次数已用完"), std::string::npos) << info();
  }
  // With no draw left the tap asks a different question, and Yes leads to the VIP window without
  // any frame reaching the server.
  draw();
  EXPECT_EQ(alertText(), "今日招财次数已用完");
  answerAlert("_yes");
  EXPECT_TRUE(waitFor([&] { return view->vip()->inStage(); }));
  EXPECT_TRUE(sent().empty());
}

TEST_F(ZhaoCaiViewTest, ADrawChecksTheIngotsAsksWithThePriceAndSendsTheCount) {
  // One of the three draws of VIP 0 is used, so 2 is the highest count the stepper can take here.
  data.player()->roleInfo.usedDrawMoneyTimes = 1;
  open();
  stepper().setValue(2);
  // Two draws after one cost 4 + 6 = 10: one ingot less is a tip and no question.
  amounts.gold = 9;
  draw();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("元宝不足"), std::string::npos) << tips[0];
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_TRUE(sent().empty());

  // Ingots equal to the price suffice; No sends nothing, Yes the count.
  amounts.gold = 10;
  draw();
  EXPECT_EQ(alertText(), "是否花费10元宝招财2次？");
  answerAlert("_no");
  EXPECT_TRUE(sent().empty());
  draw();
  answerAlert("_yes");
  const auto draws = sent();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].number, character::Mod_Player::ZHAO_CAI_ACTION.protocol_req);
  ASSERT_EQ(draws[0].body.length(), 4u);
  // Reading needs a body that can be changed, so a copy is read. The 4 bytes hold the count alone;
  // the price is not sent.
  Request request = draws[0];
  EXPECT_EQ(request.body.readInt(), 2);
}

// The detail that arrives while the window is closed uses up all draws, yet the stepper keeps its
// old maximum of 3. Opening again keeps the same layout and works the bounds out anew: 3 - 3 = 0.
TEST_F(ZhaoCaiViewTest, ClosedWindowIgnoresTheDetailUntilItOpensAgain) {
  open();
  const auto kept = layout();
  tap(std::static_pointer_cast<platform::DisplayObject>(
      ui::requirePart<ui::DialogBox>(*kept, "_win")->closeSymbol()));
  EXPECT_FALSE(window()->inStage());
  detail(3, 0);
  EXPECT_EQ(stepperMax(stepper()), 3);
  window()->switchSelf();
  ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
  EXPECT_EQ(layout(), kept);
  EXPECT_EQ(stepper().value(), 0);
  EXPECT_EQ(stepperMax(stepper()), 0);
}

}  // namespace
}  // namespace progress
