/*
 * Runs the incense window against a scripted game server and checks its texts, its choice of mode
 * and the packets it sends. familyAt and counters push server data into the client and wait for it
 * to be read; taps on named controls then lead to a tip, a question box or an operation packet.
 * The amounts of silver and ingots come from fixture fields that a test may change at any moment.
 * An offering closes the window whatever its outcome, while buying an extra one leaves it open.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyBodies.h"
#include "WindowFixture.h"
#include "character/VIPType.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/DataListener.h"
#include "core/utils/LangManager.h"
#include "family/Family.h"
#include "family/Mod_Family.h"
#include "familywar/FamilyIncense.h"
#include "familywar/FamilyIncenseType.h"
#include "familywar/FamilyIncenseView.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/TxtComponent.h"

namespace familywar {
namespace {

using family::testing::FamilyBody;

// The incense window over its built stand-in movie with module 19 on a loopback connection to
// the scripted server. Modes 0 and 1 cost silver (2000 and 100 a family level), mode 2 ingots
// (10 a level); VIP 2 is the first level that may buy extra offerings.
class FamilyIncenseViewTest : public shell::testing::WindowFixture {
 protected:
  static constexpr const char* kFamily = family::testing::kFamilyA;
  // Rates are per family level: at level 3, mode 0 costs 6000 silver and mode 2 costs 30 ingots.
  // VIP levels 0 and 1 have zero extra offerings, which makes 2 the level named when buying is
  // refused.
  static constexpr const char* kConfig =
      "<Config><FamilyJossSticks>"
      "<FamilyJossStick model=\"0\" vipLevel=\"0\" costmoneytype=\"0\" costrate=\"2000\" "
      "rewardrate=\"199.9\" reputationrewardrate=\"2\"/>"
      "<FamilyJossStick model=\"1\" vipLevel=\"0\" costmoneytype=\"0\" costrate=\"100\" "
      "rewardrate=\"30\" reputationrewardrate=\"3\"/>"
      "<FamilyJossStick model=\"2\" vipLevel=\"1\" costmoneytype=\"1\" costrate=\"10\" "
      "rewardrate=\"300\" reputationrewardrate=\"20\"/>"
      "</FamilyJossSticks><Vips>"
      "<Vip level=\"0\" buyJossSticksTimes=\"0\"/><Vip level=\"1\" buyJossSticksTimes=\"0\"/>"
      "<Vip level=\"2\" buyJossSticksTimes=\"2\"/><Vip level=\"3\" buyJossSticksTimes=\"3\"/>"
      "</Vips></Config>";
  // The placeholders are written as $&lt;1&gt; because a bare < would open a tag in the XML;
  // parsing turns them back into $<1>.
  static constexpr const char* kLang =
      "<Language><Langs>"
      "<Lang id=\"17\"><text>确定</text></Lang><Lang id=\"18\"><text>取消</text></Lang>"
      "<Lang id=\"716\"><text>VIP等级不足</text></Lang>"
      "<Lang id=\"715\"><text>元宝不足</text></Lang><Lang id=\"718\"><text>银币不足</text></Lang>"
      "<Lang id=\"4257\"><text>花费$&lt;1&gt;银币，获得$&lt;2&gt;贡献，$&lt;3&gt;声望</text></Lang>"
      "<Lang id=\"4258\"><text>中:$&lt;1&gt;,$&lt;2&gt;,$&lt;3&gt;</text></Lang>"
      "<Lang id=\"4259\"><text>高:$&lt;1&gt;,$&lt;2&gt;,$&lt;3&gt;</text></Lang>"
      "<Lang id=\"4328\"><text>今日上香次数已用完</text></Lang>"
      "<Lang id=\"4443\"><text>今日上香次数尚未用完</text></Lang>"
      "<Lang id=\"4444\"><text>花费$&lt;1&gt;元宝购买一次？</text></Lang>"
      "<Lang id=\"4445\"><text>今日购买次数已用完</text></Lang>"
      "</Langs></Language>";
  // Frame sizes of the operation packet: the offering and the extra offering.
  static constexpr std::size_t kOffering = 7 + 8;
  // The part after the 7 is the packet's int32 values: 8 bytes for operation 23 with its mode, 4
  // bytes for operation 24 alone.
  static constexpr std::size_t kBuy = 7 + 4;

  // Tables, handlers and listeners are all set up before the connection is made, so no reply can
  // arrive without someone to read it. The player controller is given the model's own player, so
  // both see the same counters.
  FamilyIncenseViewTest() {
    packMovie("family_incense");
    view->init(&model, &ctrl);
    model.DataBase::init(view.get(), &ctrl);
    ctrl.playerCtrl()->ownData = model.player();
    core::LangManager::init(platform::Xml::parse(kLang));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    FamilyIncenseType::init();
    character::VIPType::init();
    family::Mod_Family::registerHandlers(model);
    // The callback reads silver and gold each time it is called, so a test can assign them after
    // the window is open. The casts require values that fit an unsigned 32-bit integer.
    useAmounts([this] {
      return core::View::PlayerAmounts{static_cast<std::uint32_t>(silver),
                                       static_cast<std::uint32_t>(gold), 0};
    });
    model.player()->roleInfo.familyid = kFamily;
    // The two listeners just count notices. familyAt and counters compare these counts to learn
    // that a reply has been read, even one that repeats the old values.
    model.patch(family::Mod_Family::DETAIL, core::DataListener([this] { ++m_details; }));
    model.patch(family::Mod_Family::UPDATE_INCENSE_TIMES,
                core::DataListener([this] { ++m_pushes; }));
    model.onConnect([] {});
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed
    // connection is recorded and the test goes on.
    EXPECT_TRUE(support::connectClient(loop, model, game));
  }
  // The view belongs to the base fixture and would outlive this class's silver and gold, which the
  // amounts callback reads. It is therefore released here, while they still exist.
  ~FamilyIncenseViewTest() override {
    incense()->clear();
    view.reset();
  }

  std::shared_ptr<FamilyIncenseView> incense() { return view->familyIncense(); }
  std::shared_ptr<FamilyIncense> window() { return incense()->layoutObject(); }
  character::PlayerData& player() { return *model.player(); }

  // The own family's record at that level, once the client has read it.
  void familyAt(int level) {
    // The count is taken before the reply is sent; taken afterwards, it might already include the
    // notice being waited for.
    const std::size_t before = m_details;
    FamilyBody body;
    body.detail(kFamily, "天下第一", family::testing::kOwn, level, 1);
    game.send(support::replyFrame(773, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return m_details > before; }));
  }
  // The counters push with the values of the set bits, once the client has read it, then the
  // scene view's refresh.
  void counters(std::int32_t mask, const std::vector<std::int32_t>& values) {
    const std::size_t before = m_pushes;
    FamilyBody body;
    body.i32(mask);
    // One value follows for each set bit, lowest bit first, and nothing is sent for a clear bit.
    // Bit 0 is the offerings left, bit 1 the purchases left and bit 2 the price, so mask 0b101
    // with {1, 40} sets the first and the last.
    for (const std::int32_t value : values) body.i32(value);
    game.send(support::replyFrame(522, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return m_pushes > before; }));
    incense()->update();
  }
  void open() { showWindow(*incense()); }
  std::string text(const std::string& name) {
    const auto field =
        std::dynamic_pointer_cast<platform::TextField>(incense()->getControlByName(name));
    // The marker keeps a missing or differently typed control apart from a field that is merely
    // empty.
    return field ? field->text() : "(no field)";
  }
  void tapChild(const std::string& name) { tap(incense()->getControlByName(name)); }
  bool lastTipHas(const std::string& text) const {
    // The empty check comes first because back() on an empty vector is undefined.
    return !tips.empty() && tips.back().find(text) != std::string::npos;
  }
  // The operation packets the client sent as their int32 values, waiting for that many bytes.
  std::vector<std::vector<std::int32_t>> operations(std::size_t bytes) {
    std::vector<std::vector<std::int32_t>> sent;
    for (auto& request : support::sentInts(loop, game, bytes)) {
      EXPECT_EQ(request.number, 770);
      sent.push_back(request.values);
    }
    return sent;
  }
  void expectNothingSent() { support::expectNothingSent(loop, game); }

  support::FakeGameServer game;
  core::Data& model = core::Data::getInstance(loop);
  std::int64_t silver = 1'000'000;
  std::int64_t gold = 1000;
  std::size_t m_details = 0;
  std::size_t m_pushes = 0;
};

TEST_F(FamilyIncenseViewTest, OpeningShowsTheLevelTheCountAndTheOptionTextsInShortNumbers) {
  familyAt(5);
  open();
  EXPECT_EQ(text("_level"), "5");
  EXPECT_EQ(text("_count"), "0/1");
  // 2000 × 5 is 1万; 199.9 × 5 is 999 once truncated.
  EXPECT_EQ(text("_t1"), "花费1万银币，获得999贡献，10声望");
  // At level 5, mode 1 gives 100 × 5, 30 × 5 and 3 × 5. Mode 2's reward on the next line is 300 ×
  // 5 = 1500, shortened to 1千.
  EXPECT_EQ(text("_t2"), "中:500,150,15");
  EXPECT_EQ(text("_t3"), "高:50,1千,100");
  EXPECT_EQ(window()->option(), 1);
  const auto buy =
      std::dynamic_pointer_cast<ui::TxtComponent>(incense()->getControlByName("_buyTimes"));
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->text(), "重置");
}

TEST_F(FamilyIncenseViewTest, WithoutTheOwnFamilysRecordTheFieldsStayAsTheSymbolHasThem) {
  // The offering is already used, yet the window still shows "0/1" without a family record, which
  // proves that the field was left untouched. Once the record is there, the same counter reads
  // "1/1".
  player().familyIncenseTimes = 1;
  open();
  EXPECT_EQ(text("_count"), "0/1");
  EXPECT_EQ(text("_t1"), "普通上香");
  incense()->close();
  // A mode without a row keeps its text too.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config><FamilyJossSticks/></Config>");
  // The table has to be rebuilt after the config changes, since lookups use what init stored.
  FamilyIncenseType::init();
  familyAt(2);
  open();
  EXPECT_EQ(text("_level"), "2");
  EXPECT_EQ(text("_count"), "1/1");
  EXPECT_EQ(text("_t3"), "至尊上香");
}

TEST_F(FamilyIncenseViewTest, OkSendsTheChosenModeAndClosesWithOption1AgainNextTime) {
  familyAt(1);
  open();
  tapChild("_ok");
  // Options count from 1 and modes from 0, so option 1 sends mode 0 and option 2, further down,
  // sends mode 1.
  EXPECT_EQ(operations(kOffering), (std::vector<std::vector<std::int32_t>>{{23, 0}}));
  EXPECT_FALSE(incense()->inStage());
  EXPECT_EQ(window(), nullptr);

  loop.advance(250);  // past the repeat guard
  open();
  EXPECT_EQ(window()->option(), 1);
  // An option can be chosen by its radio button, its clip or the text inside the clip. The taps
  // alternate between options, so each one has to change the choice to pass.
  tapChild("_r2");  // the radio button
  EXPECT_EQ(window()->option(), 2);
  tapChild("_sb1");  // the option's clip
  EXPECT_EQ(window()->option(), 1);
  tapChild("_t2");  // inside the clip
  EXPECT_EQ(window()->option(), 2);
  tapChild("_ok");
  EXPECT_EQ(operations(kOffering), (std::vector<std::vector<std::int32_t>>{{23, 1}}));
}

TEST_F(FamilyIncenseViewTest, AnIngotModeAsksWithItsCostAndASilverModeChecksTheCoins) {
  familyAt(3);
  open();
  tapChild("_sb3");
  tapChild("_ok");
  // The window closes as soon as OK is tapped; the question box stays behind on its own, and
  // refusing it sends nothing.
  EXPECT_FALSE(incense()->inStage());
  EXPECT_EQ(alertText(), "本次上香需要花费30元宝，确定吗？");
  answerAlert("_no");
  expectNothingSent();

  open();
  tapChild("_r3");
  tapChild("_ok");
  answerAlert("_yes");
  EXPECT_EQ(operations(kOffering), (std::vector<std::vector<std::int32_t>>{{23, 2}}));
  // The mode's VIP level is the server's to check.
  FamilyBody refusal;
  refusal.i32(94).i32(0).i32(0).i32(0);
  game.send(support::replyFrame(771, refusal.bytes()));
  EXPECT_TRUE(waitFor([&] { return lastTipHas("VIP等级不足"); }));

  // One ingot short of the 30 needed. The balance is checked before the question, so there is a
  // tip and no box.
  gold = 29;
  open();
  tapChild("_r3");
  tapChild("_ok");
  EXPECT_TRUE(lastTipHas("元宝不足"));
  EXPECT_EQ(alertText(), "(no box)");
  silver = 5999;  // mode 0 costs 6000 at level 3
  open();
  tapChild("_ok");
  EXPECT_TRUE(lastTipHas("银币不足"));
  EXPECT_FALSE(incense()->inStage());
  expectNothingSent();
}

TEST_F(FamilyIncenseViewTest, TheCountersPushRefreshesTheOpenWindowAndAUsedOfferingSendsNothing) {
  familyAt(1);
  open();
  // The server sends offerings left while the window shows offerings used out of one, so 0 left
  // reads "1/1" and 1 left reads "0/1".
  counters(0b001, {0});  // no offering left
  EXPECT_EQ(text("_count"), "1/1");
  counters(0b010, {4});  // only the buy times left change
  EXPECT_EQ(window()->leftBuyTimes(), 4);
  // Counters whose bits were clear keep their values: the offering stays used, and the price stays
  // at -1, meaning none has been received.
  EXPECT_EQ(player().familyIncenseTimes, 1);
  EXPECT_EQ(player().familyIncenseBuyNeedGold, -1);
  counters(0b101, {1, 40});  // bit 0's value comes first
  EXPECT_EQ(text("_count"), "0/1");
  EXPECT_EQ(player().familyIncenseBuyNeedGold, 40);
  counters(0b001, {0});
  tapChild("_ok");
  EXPECT_TRUE(lastTipHas("今日上香次数已用完"));
  EXPECT_FALSE(incense()->inStage());
  expectNothingSent();
  // Closed, a push changes the counters but no window.
  counters(0b001, {1});
  EXPECT_EQ(window(), nullptr);
}

TEST_F(FamilyIncenseViewTest, BuyingAnswersEachRefusalAndSendsNothing) {
  familyAt(1);
  // The first case would pass every later check, so its tip shows that an unused offering is
  // tested first. The third has purchases left, but a price of -1 is refused just like having none
  // left.
  const struct {
    std::int64_t used;
    std::int64_t vip;
    std::int64_t left;
    std::int64_t price;
    const char* tip;
  } cases[] = {
      {0, 3, 2, 10, "今日上香次数尚未用完"},  // today's offering first
      {1, 2, 0, 10, "今日购买次数已用完"},
      {1, 3, 2, -1, "今日购买次数已用完"},  // no price yet
  };
  open();
  for (const auto& [used, vip, left, price, tip] : cases) {
    SCOPED_TRACE(tip);
    // Two cases expect the same tip, so the old tips are cleared to keep one case's message from
    // passing for the next.
    tips.clear();
    player().familyIncenseTimes = used;
    player().vipLevel = vip;
    player().familyIncenseLeftBuyTimes = left;
    player().familyIncenseBuyNeedGold = price;
    tapChild("_buyTimes");
    EXPECT_TRUE(lastTipHas(tip));
    EXPECT_EQ(alertText(), "(no box)");
    EXPECT_TRUE(incense()->inStage());
  }
  expectNothingSent();
}

TEST_F(FamilyIncenseViewTest, BelowTheVipLimitBuyingOffersTheVipWindow) {
  familyAt(1);
  open();
  // The day's offering must be used up first; otherwise the tip about an unused offering would
  // come before the VIP question.
  player().familyIncenseTimes = 1;
  player().vipLevel = 1;
  tapChild("_buyTimes");
  EXPECT_EQ(alertText(), "VIP2及以上才能购买上香次数，是否成为VIP？");
  answerAlert("_yes");
  EXPECT_TRUE(waitFor([&] { return view->vip()->inStage(); }));
  expectNothingSent();
}

TEST_F(FamilyIncenseViewTest, BuyingAsksWithThePriceAndSendsOnYesWhenTheIngotsSuffice) {
  familyAt(1);
  open();
  // No offering left, one purchase left and a price of 40, so with VIP 2 every condition for
  // buying is met.
  counters(0b111, {0, 1, 40});
  player().vipLevel = 2;
  tapChild("_buyTimes");
  EXPECT_EQ(alertText(), "花费40元宝购买一次？");
  answerAlert("_yes");
  EXPECT_EQ(operations(kBuy), (std::vector<std::vector<std::int32_t>>{{24}}));
  EXPECT_TRUE(incense()->inStage());

  // One ingot short of the price. Unlike an ingot offering, a purchase asks first and checks the
  // balance after the yes, so the box still has to be answered before the tip appears.
  gold = 39;
  tapChild("_buyTimes");
  answerAlert("_yes");
  EXPECT_TRUE(lastTipHas("元宝不足"));
  expectNothingSent();
}

}  // namespace
}  // namespace familywar
