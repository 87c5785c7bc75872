/*
 * Plays the experience pool window from end to end: taps and typed amounts go in, and alerts,
 * tips, drawn parts and the requests reaching the scripted server come out. The server's answers
 * are scripted by hand, so the pool in the model changes only when a test calls push(), which also
 * redraws the window. A test normally adds its pets first, then calls open(), which uses up the
 * entry request, and then checks each step with actions() or expectNothingSent(). The pet list is
 * shared by the whole process and is emptied after each test.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "character/ExpType.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "home/PoolType.h"
#include "home/RobotType.h"
#include "home/pool/DrugIcon.h"
#include "home/pool/ExpPool.h"
#include "home/pool/ExpPoolData.h"
#include "home/pool/ExpPoolView.h"
#include "home/pool/PetIcon.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/BodyWriter.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/ProgressBar.h"
#include "ui/TxtComponent.h"

namespace home {
namespace {

using character::PetData;

struct Body : support::BodyWriter<Body> {};

// Level 30 holds 5000, level 31 has no pool row; grades 1 to 6 add 1000 to 6000; a level-n
// pet needs 100 n for the next level; the VIP rows add their level to the pets' cap.
const char* kConfig = R"(<Config>
  <ExperiencePoolLevels><ExperiencePoolLevel level="30" storageExpLimit="5000"/>
    <ExperiencePoolLevel level="80" storageExpLimit="90000"/></ExperiencePoolLevels>
  <DanYaos>
    <DanYao index="1" provideexp="1000" name="一" color="FFFFFF" icon="icons/common/jin.png"/>
    <DanYao index="2" provideexp="2000" name="二" color="58A060" icon="icons/common/mu.png"/>
    <DanYao index="3" provideexp="3000" name="三" color="3A9EE5" icon="icons/common/shui.png"/>
    <DanYao index="4" provideexp="4000" name="四" color="B060E0" icon="icons/common/huo.png"/>
    <DanYao index="5" provideexp="5000" name="五" color="F0A030" icon="icons/common/tu.png"/>
    <DanYao index="6" provideexp="6000" name="六" color="FF4040'&gt;" icon="icons/common/tu.png"/>
  </DanYaos>
  <petExps><petExp level="1" needExp="100"/><petExp level="30" needExp="3000"/>
    <petExp level="70" needExp="7000"/></petExps>
  <humanExps/>
  <Vips><Vip level="0" petLevelAddition="0"/><Vip level="3" petLevelAddition="3"/>
    <Vip level="4" petLevelAddition="4"/></Vips>
</Config>)";

// Short texts for the ids the window asks for. $<1> and $<2> are filled in when shown, so id 1574
// with a price of 10000 and the earth element reads 注入 10000 土.
const char* kLang =
    "<Language><Langs>"
    "<Lang id=\"17\"><text><![CDATA[确定]]></text></Lang><Lang "
    "id=\"18\"><text><![CDATA[取消]]></text></Lang>"
    "<Lang id=\"16\"><text><![CDATA[宠物经验]]></text></Lang><Lang "
    "id=\"715\"><text><![CDATA[元宝不足]]></text></Lang>"
    "<Lang id=\"717\"><text><![CDATA[灵珠不足]]></text></Lang><Lang "
    "id=\"1009\"><text><![CDATA[自动关闭]]></text></Lang>"
    "<Lang id=\"902\"><text><![CDATA[刷新 $<1>]]></text></Lang><Lang "
    "id=\"1503\"><text><![CDATA[VIP4]]></text></Lang>"
    "<Lang id=\"1540\"><text><![CDATA[池:]]></text></Lang><Lang "
    "id=\"1550\"><text><![CDATA[免费($<1>)]]></text></Lang>"
    "<Lang id=\"1551\"><text><![CDATA[元宝刷新]]></text></Lang><Lang "
    "id=\"1570\"><text><![CDATA[最高]]></text></Lang>"
    "<Lang id=\"1572\"><text><![CDATA[免费刷新]]></text></Lang><Lang "
    "id=\"1573\"><text><![CDATA[到顶 $<1>]]></text></Lang>"
    "<Lang id=\"1574\"><text><![CDATA[注入 $<1> $<2>]]></text></Lang>"
    "<Lang id=\"1575\"><text><![CDATA[给 $<1> $<2>]]></text></Lang><Lang "
    "id=\"1576\"><text><![CDATA[全给 $<1>]]></text></Lang>"
    "<Lang id=\"1579\"><text><![CDATA[满了]]></text></Lang><Lang "
    "id=\"1580\"><text><![CDATA[将满]]></text></Lang>"
    "<Lang id=\"1581\"><text><![CDATA[高于 $<1>]]></text></Lang><Lang "
    "id=\"1582\"><text><![CDATA[最高级]]></text></Lang>"
    "<Lang id=\"1470\"><text><![CDATA[丹药:]]></text></Lang><Lang "
    "id=\"1471\"><text><![CDATA[经验:]]></text></Lang>"
    "<Lang id=\"1584\"><text><![CDATA[$<1> 升到 $<2>]]></text></Lang>"
    "</Langs></Language>";

// The pool window over its built stand-in movie, the home table on a loopback connection to
// the scripted server; a level-30 player with 10000 earth beads.
class ExpPoolViewTest : public shell::testing::WindowFixture {
 protected:
  static constexpr std::size_t kHeader = 7;
  // Whole frame sizes, header included: an entry has a body of 24 bytes, a pool operation one of
  // 32.
  static constexpr std::size_t kEnter = kHeader + 24;
  static constexpr std::size_t kAction = kHeader + 32;

  ExpPoolViewTest() {
    packMovie("exp_pool");
    // The configuration is set before the four init calls below, which fill their tables from it.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    PoolType::init();
    RobotType::init();
    character::ExpType::init();
    character::VIPType::init();
    view->init(&model, &ctrl);
    model.DataBase::init(view.get(), &ctrl);
    player = model.player();
    player->roleInfo.level = 30;
    // Place 4 holds the earth beads, the resource a put-in is paid with.
    player->roleInfo.resourcesList[4] = 10000;
    player->playerId = "00000000000000a1";
    ctrl.playerCtrl()->ownData = player;
    ctrl.expPoolCtrl()->ownData = model.expPool();
    pool = model.expPool();
    core::LangManager::init(platform::Xml::parse(kLang));
    // Binds the home and player modules to the model, so that pool and pet pushes are read into it
    // and not only received.
    core::Mod::Modules().at(character::Mod_Home::MODULE).bind(model);
    core::Mod::Modules().at(character::Mod_Player::MODULE).bind(model);
    // Asks for the amounts when they are needed, so a test changes the player's ingots just by
    // setting gold.
    useAmounts([this] { return core::View::PlayerAmounts{0, gold, 0}; });
    // Counts the pool pushes handled; push() waits on this number.
    model.patch(character::Mod_Home::POOL_UPDATE, core::DataListener([this] { ++m_pushes; }));
    EXPECT_TRUE(loadResources({"ToolBar"}));
    model.onConnect([] {});
    EXPECT_TRUE(support::connectClient(loop, model, game));
  }
  ~ExpPoolViewTest() override {
    // The pet list is static and outlives the fixture. Without this, the pets of one test would be
    // the first pets of the next.
    for (int slot = 0; slot < PetData::MAX_PET_NUM; ++slot) {
      PetData::delPet(PetData::PET_VECTOR_LIST, slot, true);
    }
    view.reset();
  }

  std::shared_ptr<ExpPoolView> window() { return view->expPool(); }
  std::shared_ptr<ExpPool> layout() { return window()->layoutObject(); }

  // Fourteen fixed characters and two digits give the 16 characters of a GUID: slot 0 ends in 10,
  // slot 6 in 16.
  static std::string guidOf(int slot) { return "00000002000000" + std::to_string(10 + slot); }
  static void addPet(int slot, int level, std::int64_t exp = 0) {
    const auto pet = PetData::newPet();
    pet->guid = guidOf(slot);
    pet->info.id = pet->guid;
    pet->info.name = "宠" + std::to_string(slot);
    pet->info.level = level;
    pet->info.exp = exp;
    PetData::addPet(PetData::PET_VECTOR_LIST, pet, slot, false);
  }
  // Opens the window and answers the entry with the pool.
  void open(std::int32_t inputs = 0, std::int32_t free = 0, std::int32_t exp = 2500,
            std::int32_t grade = 2) {
    window()->show();
    ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
    // Waits for the entry request and drops it, so that actions() later counts pool operations
    // only. This works for the first opening of a window alone, since a later one sends no entry
    // and the wait would run out.
    ASSERT_TRUE(game.waitForBytes(loop, kEnter));
    game.clearReceived();
    push(inputs, free, exp, grade);
  }
  void push(std::int32_t inputs, std::int32_t free, std::int32_t exp, std::int32_t grade) {
    // Taken before sending: the counter runs on through the whole test, so only its growth shows
    // that this push has arrived.
    const std::size_t before = m_pushes;
    game.send(support::replyFrame(
        625, Body().i8(0x0F).i32(inputs).i32(free).i32(exp).i32(grade).bytes()));
    ASSERT_TRUE(waitFor([&] { return m_pushes > before; }));
  }
  // The pool requests received: operation, amount and pet position of each.
  std::vector<std::vector<std::int32_t>> actions(std::size_t count) {
    // Waits for the full size of that many frames, since a frame may arrive in pieces. The result
    // has one row per frame received, so a surplus request makes the comparison in the test fail.
    EXPECT_TRUE(game.waitForBytes(loop, kAction * count));
    std::vector<std::vector<std::int32_t>> sent;
    for (auto& request : support::splitRequests(game.received())) {
      EXPECT_EQ(request.number, 622);
      request.body.setEndian(platform::Endian::Little);
      std::vector<std::int32_t> values;
      // Reads the first 12 bytes of the 32-byte body; the rest is not looked at.
      for (int i = 0; i < 3; ++i) values.push_back(request.body.readInt());
      sent.push_back(values);
    }
    game.clearReceived();
    return sent;
  }
  void expectNothingSent() { support::expectNothingSent(loop, game); }
  void press(const char* name) {
    // The pause keeps presses in a row from being taken as too quick. Tests that want no time
    // between two taps call tap() directly.
    loop.advance(250);
    tap(layout()->getChild(name));
  }
  void typeAmount(const std::string& text) {
    layout()->amountField()->setText(text);
    // The window reacts to the CHANGE event, so it is sent by hand after the text is set, as
    // typing would do.
    layout()->amountField()->dispatchEvent(platform::Event(platform::Event::CHANGE, true));
  }
  std::string text(const char* name) {
    // The name must belong to a plain text field: the cast gives null for any other part. Buttons
    // with a caption are read with label().
    return std::dynamic_pointer_cast<platform::TextField>(layout()->getChild(name))->text();
  }
  std::string label(const char* name) {
    return std::dynamic_pointer_cast<ui::TxtComponent>(layout()->getChild(name))->text();
  }
  // The last pop-up tip holds the text.
  bool tipped(const std::string& text) const {
    // Looks at the newest tip only, and for a part of it, so text around the message does no harm.
    return !tips.empty() && tips.back().find(text) != std::string::npos;
  }
  void tickAndAnswerYes() {
    // The tick comes before the answer, because answering ends the alert.
    tap(view->alert()->alert()->getChild("_checked"));
    answerAlert("_yes");
  }

  support::FakeGameServer game;
  core::Data& model = core::Data::getInstance(loop);
  std::shared_ptr<character::PlayerData> player;
  std::shared_ptr<ExpPoolData> pool;
  std::uint32_t gold = 1000;
  std::size_t m_pushes = 0;
};

TEST_F(ExpPoolViewTest, OnlyTheFirstOpeningEntersThePoolAndThePushDrawsIt) {
  addPet(0, 5);
  window()->show();
  ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
  ASSERT_TRUE(game.waitForBytes(loop, kEnter));
  auto sent = support::splitRequests(game.received());
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].number, 579);
  sent[0].body.setEndian(platform::Endian::Little);
  EXPECT_EQ(sent[0].body.readInt(), 3);
  game.clearReceived();
  push(1, 2, 2500, 6);
  // 2500 of the 5000 that level 30 holds is half the bar. The amount field starts with the whole
  // pool.
  EXPECT_DOUBLE_EQ(layout()->poolBar()->pos(), 50);
  EXPECT_EQ(layout()->poolBar()->text(), "池:2500/5000");
  EXPECT_EQ(layout()->amountField()->text(), "2500");
  EXPECT_EQ(label("_BtnRefresh"), "免费(2)");
  EXPECT_TRUE(layout()->getChild("_BtnRefreshTop")->visible());
  ASSERT_EQ(layout()->drugIcons().size(), 6U);
  for (const auto& cell : layout()->drugIcons()) {
    EXPECT_EQ(cell->selected(), cell->grade() == 6) << cell->grade();
    EXPECT_EQ(cell->greyed(), cell->grade() != 6) << cell->grade();
  }
  EXPECT_EQ(layout()->drugGrid()->name(), "group2");
  EXPECT_EQ(layout()->petGrid()->name(), "group1");
  // The colour that would leave its attribute is replaced.
  EXPECT_EQ(DrugIcon::tipText(PoolType::getDanYao(6)),
            "丹药:<font color='#FFFFFF'>六</font><br/>经验:6000");
  // A plain six-digit colour goes into the tip unchanged.
  EXPECT_EQ(DrugIcon::tipText(PoolType::getDanYao(2)),
            "丹药:<font color='#58A060'>二</font><br/>经验:2000");

  // A grade without a row lights nothing; more than the capacity fills the bar; no free
  // refresh left gives the paid label.
  push(1, 0, 9000, 9);
  EXPECT_DOUBLE_EQ(layout()->poolBar()->pos(), 100);
  EXPECT_EQ(label("_BtnRefresh"), "元宝刷新");
  for (const auto& cell : layout()->drugIcons()) EXPECT_FALSE(cell->selected());
  // A level without a pool row has no capacity: the bar stays empty.
  player->roleInfo.level = 31;
  push(1, 0, 100, 2);
  // The share of a capacity of 0 is shown as 0 and not worked out by a division.
  EXPECT_DOUBLE_EQ(layout()->poolBar()->pos(), 0);

  window()->close();
  EXPECT_FALSE(window()->inStage());
  window()->show();
  ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
  // The entry belongs to the first opening; the window is back on the stage here, and no second
  // request has gone out.
  expectNothingSent();
}

TEST_F(ExpPoolViewTest, APutInIsRefusedWhenFullOrPoorAndAsksOnEveryOverflow) {
  addPet(0, 5);
  // The pool holds exactly its capacity of 5000, which already counts as full.
  open(0, 0, 5000, 2);
  press("_BtnPutIn");
  EXPECT_EQ(alertText(), "满了");
  answerAlert("_yes");
  expectNothingSent();

  // Capacity 0 counts as full.
  player->roleInfo.level = 31;
  press("_BtnPutIn");
  EXPECT_EQ(alertText(), "满了");
  answerAlert("_yes");
  // Back to level 30, so that the checks below meet the capacity of 5000 again.
  player->roleInfo.level = 30;

  // Two put-ins today: 20000 beads are asked.
  push(2, 0, 1000, 2);
  press("_BtnPutIn");
  // The price is 10000 plus 5000 for each put-in of the day, so two of them make 20000 against the
  // 10000 beads the player has. The refusal is a tip, not an alert, and leaves nothing to answer.
  EXPECT_TRUE(tipped("灵珠不足"));
  expectNothingSent();

  // 1000 + 2000 of grade 2 stays within 5000: the price question with the element, ticked.
  push(0, 0, 1000, 2);
  press("_BtnPutIn");
  EXPECT_EQ(alertText(), "注入 10000 土");
  tickAndAnswerYes();
  // Operation 0 is the put-in. It needs neither an amount nor a pet, so both go out as -1.
  EXPECT_EQ(actions(1), (std::vector<std::vector<std::int32_t>>{{0, -1, -1}}));
  // The tick now stands for the answer: the request leaves without an alert.
  press("_BtnPutIn");
  EXPECT_EQ(actions(1), (std::vector<std::vector<std::int32_t>>{{0, -1, -1}})) << "ticked";

  // 3001 + 2000 would overflow: asked every time, whatever the tick; No sends nothing.
  push(0, 0, 3001, 2);
  press("_BtnPutIn");
  // 3001 + 2000 is 5001, one above the capacity.
  EXPECT_EQ(alertText(), "将满");
  answerAlert("_no");
  expectNothingSent();
  // The No above was not remembered, so the question comes again.
  press("_BtnPutIn");
  EXPECT_EQ(alertText(), "将满");
  answerAlert("_yes");
  // One Yes is enough: the price question behind the overflow question was ticked earlier and is
  // passed over.
  EXPECT_EQ(actions(1).size(), 1U);
  // Exactly on the capacity is no overflow.
  push(0, 0, 3000, 2);
  press("_BtnPutIn");
  // 3000 + 2000 is exactly 5000, so there is no overflow question, and the ticked price question
  // stays silent too.
  EXPECT_EQ(actions(1).size(), 1U);
}

TEST_F(ExpPoolViewTest, RefreshesCheckTheTopGradeFirstAndAskThePaidOneApart) {
  addPet(0, 5);
  // With no ingots at all, the free refresh below can only go through if it does not look at them.
  gold = 0;
  open(0, 1, 0, 6);
  press("_BtnRefresh");
  // A free refresh is left, but the grade is checked before anything is asked or spent.
  EXPECT_TRUE(tipped("最高"));
  expectNothingSent();

  // A free refresh asks without an ingot check; its tick covers later free ones only.
  push(0, 1, 0, 2);
  press("_BtnRefresh");
  EXPECT_EQ(alertText(), "免费刷新");
  tickAndAnswerYes();
  // Operation 5 is the refresh, the same for the free and the paid one.
  EXPECT_EQ(actions(1), (std::vector<std::vector<std::int32_t>>{{5, -1, -1}}));
  // Once the refresh is sent no grade is lit; the next push brings the new one.
  for (const auto& cell : layout()->drugIcons()) EXPECT_FALSE(cell->selected());
  press("_BtnRefresh");
  // No push has come in between, so the count still says one free refresh, and the ticked question
  // is skipped.
  EXPECT_EQ(actions(1).size(), 1U) << "the free tick";

  // Paid: nine ingots are refused with the ingot tip; ten ask for the price.
  push(0, 0, 0, 3);
  gold = 9;
  press("_BtnRefresh");
  EXPECT_TRUE(tipped("元宝不足"));
  expectNothingSent();
  gold = 10;
  press("_BtnRefresh");
  // Free and paid refreshes keep separate ticks.
  EXPECT_EQ(alertText(), "刷新 10") << "the free tick spends no ingots unasked";
  // Answered without a tick, so the paid question is asked again at the next refresh below.
  answerAlert("_yes");
  EXPECT_EQ(actions(1).size(), 1U);

  // A refresh starts no block of its own: a put-in right after it goes.
  tap(layout()->getChild("_BtnRefresh"));
  EXPECT_EQ(alertText(), "刷新 10");
  answerAlert("_yes");
  // A bare tap, with no pause after the refresh; press() would have let 250 ms go by and proved
  // nothing.
  tap(layout()->getChild("_BtnPutIn"));
  EXPECT_EQ(alertText(), "注入 10000 土");
  answerAlert("_yes");
  EXPECT_EQ(actions(2), (std::vector<std::vector<std::int32_t>>{{5, -1, -1}, {0, -1, -1}}));
}

TEST_F(ExpPoolViewTest, TheRefreshToTheTopWantsVipFourAndAHundredIngots) {
  addPet(0, 5);
  // Starts at the top grade on purpose, to show which check comes first. The order is VIP level,
  // top grade, ingots, then the price question.
  open(0, 0, 0, 6);
  player->vipLevel = 3;
  press("_BtnRefreshTop");
  EXPECT_EQ(alertText(), "VIP4") << "even at the top grade";
  answerAlert("_no");
  expectNothingSent();

  player->vipLevel = 4;
  press("_BtnRefreshTop");
  EXPECT_TRUE(tipped("最高"));
  // A lower grade gets past the second check, so that the ingots decide next.
  push(0, 0, 0, 2);
  gold = 99;
  press("_BtnRefreshTop");
  EXPECT_TRUE(tipped("元宝不足"));
  expectNothingSent();
  gold = 100;
  press("_BtnRefreshTop");
  EXPECT_EQ(alertText(), "到顶 100");
  answerAlert("_yes");
  // Operation 7 is the refresh to the top grade, again without an amount or a pet.
  EXPECT_EQ(actions(1), (std::vector<std::vector<std::int32_t>>{{7, -1, -1}}));
}

TEST_F(ExpPoolViewTest, AGiftChecksThePetsCapAndSendsThePetsPlace) {
  // The pet needs 3000 at level 30 and has 1000, so 2000 more would lift it to 31, above the
  // player's level.
  addPet(0, 30, 1000);  // at the cap of a level-30 player: 2000 to its next level
  addPet(1, 5);
  open(0, 0, 2500, 2);
  EXPECT_EQ(layout()->selectedPet()->guid, guidOf(0));
  EXPECT_EQ(text("_TxtPetLevel"), "LV.30");
  EXPECT_EQ(layout()->petBar()->text(), "宠物经验1000/3000");

  // The whole pool would take it to its next level.
  press("_BtnConfirm");
  // The amount starts as the whole pool of 2500, which is more than the 2000 the pet may not
  // reach.
  EXPECT_EQ(alertText(), "高于 0");
  answerAlert("_yes");
  expectNothingSent();
  // A smaller typed amount goes ahead at the cap.
  typeAmount("1999");
  EXPECT_EQ(layout()->mode(), ExpPool::MODE_COUNT);
  press("_BtnConfirm");
  EXPECT_EQ(alertText(), "给 1999 宠0");
  answerAlert("_yes");
  // Operation 4 gives a typed amount; the last number is the pet's place in the list, here 0.
  EXPECT_EQ(actions(1), (std::vector<std::vector<std::int32_t>>{{4, 1999, 0}}));

  // The use-all button gives the whole pool to the second pet.
  tap(layout()->petIcons()[1]->Instance());
  EXPECT_EQ(text("_TxtPetName"), "宠1");
  // Typing first puts the window in count mode with 5 in the field, so the button below has both a
  // mode and an amount to set back.
  typeAmount("5");
  tap(layout()->getChild("_BtnUseAllExp"));
  EXPECT_EQ(layout()->mode(), ExpPool::MODE_ALL);
  EXPECT_EQ(layout()->amountField()->text(), "2500");
  press("_BtnConfirm");
  EXPECT_EQ(alertText(), "全给 宠1");
  answerAlert("_yes");
  // Operation 2 gives everything, to place 1. The pool still reads 2500, because no push has
  // answered the earlier gift of 1999.
  EXPECT_EQ(actions(1), (std::vector<std::vector<std::int32_t>>{{2, 2500, 1}}));

  // A level-70 pet is at the highest level, whatever the cap.
  player->roleInfo.level = 80;
  PetData::GetPetByGUID(guidOf(1))->info.level = 70;
  push(0, 0, 2500, 2);
  typeAmount("10");
  press("_BtnConfirm");
  EXPECT_EQ(alertText(), "最高级");
  answerAlert("_yes");
  expectNothingSent();
}

TEST_F(ExpPoolViewTest, TheAmountFieldKeepsAWholeNumberWithinThePool) {
  addPet(0, 5);
  open(0, 0, 2500, 2);
  // Typed text and what the field shows after it: leading zeros go, nothing typed becomes 0, and a
  // number above the pool is brought down to it. The last case does not fit in 64 bits and must
  // still end at 2500.
  const auto cases = std::vector<std::pair<std::string, std::string>>{
      {"007", "7"}, {"", "0"}, {"99999", "2500"}, {"99999999999999999999", "2500"}};
  for (const auto& [typed, shown] : cases) {
    typeAmount(typed);
    EXPECT_EQ(layout()->amountField()->text(), shown) << typed;
    // The give button follows the amount: off at 0, and on again with the next valid number.
    EXPECT_EQ(layout()->partEnabled("_BtnConfirm"), shown != "0") << typed;
  }
  // An empty pool disables both give buttons at every redraw.
  push(0, 0, 0, 2);
  EXPECT_FALSE(layout()->partEnabled("_BtnConfirm"));
  EXPECT_FALSE(layout()->partEnabled("_BtnUseAllExp"));
}

TEST_F(ExpPoolViewTest, WithoutPetsNothingCanBeGivenAndSevenPetsGiveTwoPages) {
  // Opened with a full amount but an empty pet list, so the missing pet alone is what disables the
  // buttons.
  open(0, 0, 2500, 2);
  EXPECT_TRUE(layout()->getChild("_TxtNoPet")->visible());
  EXPECT_FALSE(layout()->selectedPet());
  EXPECT_FALSE(layout()->partEnabled("_BtnConfirm"));
  EXPECT_FALSE(layout()->partEnabled("_BtnUseAllExp"));
  EXPECT_FALSE(layout()->amountField()->mouseEnabled());
  EXPECT_EQ(text("_TxtPetName"), "");
  EXPECT_EQ(layout()->petBar()->pos(), 0);
  EXPECT_EQ(layout()->petBar()->text(), "");
  EXPECT_FALSE(layout()->getChild("_BtnPage")->visible());

  for (int slot = 0; slot < 7; ++slot) addPet(slot, 1);
  // Adding pets straight to the list redraws nothing; the push does, and it also selects the first
  // pet.
  push(0, 0, 2500, 2);
  EXPECT_FALSE(layout()->getChild("_TxtNoPet")->visible());
  EXPECT_EQ(layout()->selectedPet()->guid, guidOf(0));
  EXPECT_TRUE(layout()->partEnabled("_BtnConfirm"));
  ASSERT_TRUE(layout()->getChild("_BtnPage")->visible());
  // The caption names the page the button leads to, not the one being shown.
  EXPECT_EQ(label("_BtnPage"), "下一页");
  tap(layout()->getChild("_BtnPage"));
  EXPECT_EQ(layout()->petGrid()->pageIndex(), 1);
  EXPECT_EQ(label("_BtnPage"), "上一页");
  tap(layout()->petIcons()[0]->Instance());
  // Six pets fill a page, so the first icon of the second page stands for the seventh pet, slot 6.
  EXPECT_EQ(layout()->selectedPet()->guid, guidOf(6));
  tap(layout()->getChild("_BtnPage"));
  EXPECT_EQ(layout()->petGrid()->pageIndex(), 0);
  // Paging does not touch the selection. It stays with the pet of slot 6, so no icon on the first
  // page takes it over.
  EXPECT_FALSE(layout()->petIcons()[0]->selected());

  // The selected pet leaves the list: the first is selected at the next redraw.
  PetData::delPet(PetData::PET_VECTOR_LIST, 6, true);
  push(0, 0, 2500, 2);
  EXPECT_EQ(layout()->selectedPet()->guid, guidOf(0));
  EXPECT_TRUE(layout()->petIcons()[0]->selected());
}

TEST_F(ExpPoolViewTest, APetLevelUpFloatsOverTheWindowEvenWhenClosed) {
  addPet(0, 5);
  open(0, 0, 2500, 2);
  window()->close();
  Body delta;
  // The bits announce the level alone, so one value follows: 6, written as a single byte.
  delta.guid(guidOf(0)).u32(1u << PetData::EM_PET_DETAIL_ATTR_LEVEL).i8(6);
  game.send(
      support::replyFrame(character::Mod_Player::Update_Pet_Data.protocol_res, delta.bytes()));
  // The pet push has no counter like the pool's, so the wait is for the tip text itself.
  ASSERT_TRUE(waitFor([&] { return !layout()->lastTextTip().empty(); }));
  EXPECT_EQ(layout()->lastTextTip(), "宠0 升到 6");
  EXPECT_EQ(text("_TxtPetLevel"), "LV.6") << "redrawn while closed";
}

}  // namespace
}  // namespace home
