/*
 * Drives the formation window with pointer gestures and scripted server replies, then checks the
 * requests, tips and confirmation boxes that result. The fixture constructor loads texts,
 * configuration, the main role and one pet; open() then walks through the list and skill requests
 * that the window needs before a gesture makes sense. Gestures go through the stage's input, and
 * what the client sends is split into numbered requests whose bodies are read field by field.
 * Taking the sent requests also clears them, so each check covers just what happened since the
 * previous one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeployFixture.h"
#include "HudFixture.h"
#include "character/ExpType.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "core/utils/LangManager.h"
#include "formation/Deploy.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "formation/DeployView.h"
#include "formation/Mod_Deploy.h"
#include "items/ItemType.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"
#include "shell/tip/Tip.h"
#include "support/ReplyFrame.h"
#include "ui/Image.h"
#include "ui/TxtComponent.h"

namespace formation {
namespace {

using test::Body;
using test::kPet;
using test::kPet2;
using test::kSelf;
// Written for a slot without a unit, both in the fixture's formation records and in the exchange
// request.
constexpr const char* kInvalid = "ffffffffffffffff";
// The main role and the pets share this picture address, so icons cannot tell units apart and a
// test has to go by GUID.
constexpr const char* kSameLook = "deploy/fox.png";
// The active and shown formation, at a level that opens all its five slots 0, 4, 8, 2, 6.
constexpr int kViewed = 2;

// The formation window over the stand-in "Deploy" movie, its model fed by replies of the
// scripted server, the main role on slot 0 and a pet on slot 4 of formation 2.
class DeployViewTest : public shell::testing::HudFixture {
 protected:
  // The configuration has to be in place before ItemType and ExpType initialise, because the glyph
  // and level rows passed here become part of it. Skill 2001 has a glyph at level 3 and skill 3001
  // one at level 10; a role carries two pets from level 12 to 14 and four at 15.
  DeployViewTest() {
    packMovie("deploy");
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="718"><text><![CDATA[银币不足]]></text></Lang>
      <Lang id="1341"><text><![CDATA[阵法未开放]]></text></Lang>
      <Lang id="1342"><text><![CDATA[启用成功]]></text></Lang>
      <Lang id="1344"><text><![CDATA[主角不能下阵]]></text></Lang>
      <Lang id="1345"><text><![CDATA[$<1>级开启]]></text></Lang>
      <Lang id="1361"><text><![CDATA[尚无阵法]]></text></Lang>
      <Lang id="1362"><text><![CDATA[$<1>级可带$<2>个]]></text></Lang>
      <Lang id="1363"><text><![CDATA[已达上限]]></text></Lang>
      <Lang id="1364"><text><![CDATA[可提升]]></text></Lang></Langs></Language>)"));
    test::loadDeployConfig(R"(
      <glyphitems><glyphitem id="14010001" name="火球一" skil="2001" level="3"/>
        <glyphitem id="14030001" name="冰锥一" skil="3001" level="10"/></glyphitems>
      <humanExps><humanExp level="12" petBattleNum="2"/><humanExp level="13" petBattleNum="2"/>
        <humanExp level="14" petBattleNum="2"/><humanExp level="15" petBattleNum="4"/>
      </humanExps>)");
    items::ItemType::init();
    character::ExpType::init();
    // Big enough to cover a slot's unit icon, so that presses land on it.
    ui::Image::cache()[kSameLook] = std::make_shared<platform::BitmapData>(40, 40);
    useAmounts(amounts);
    Mod_Deploy::registerHandlers(data);
    // The controller and the message handlers work on the same model object, so a served reply is
    // what the window shows.
    ctrl.deployCtrl()->ownData = data.deploy();
    data.player()->playerId = kSelf;
    data.player()->avatarInfo->fullHeadUrl = kSameLook;
    data.player()->avatarInfo->circleFullHeadUrl = kSameLook;
    ctrl.playerCtrl()->ownData->roleInfo.level = 12;
    addPet(kPet, 0);
  }
  // This body runs before the base fixture is torn down, so an open window closes while the view
  // and stage still exist.
  ~DeployViewTest() override {
    if (window()) deploy()->close();
  }

  // The slot is a place in the pet list, not in a formation: kPet has place 0 here but stands on
  // formation slot 4.
  static void addPet(const std::string& guid, int slot, const std::string& url = kSameLook) {
    const character::PetPtr pet = character::PetData::newPet();
    pet->guid = guid;
    pet->info.id = guid;
    pet->avatarInfo.fullHeadUrl = url;
    pet->avatarInfo.circleFullHeadUrl = url;
    character::PetData::addPet(character::PetData::PET_VECTOR_LIST, pet, slot, false);
  }
  std::shared_ptr<DeployView> deploy() { return view->deploy(); }
  // Null before the window has opened and again after it has closed.
  std::shared_ptr<Deploy> window() { return deploy()->layoutObject(); }

  // Sends the reply and runs the loop until the model has read it.
  void serve(const core::ActionRecord& record, const platform::ByteArray& body) {
    // The listener is registered before the reply goes out, so a reply that is read at once is
    // still counted.
    int ran = 0;
    const core::DataListener listener([&ran] { ++ran; });
    data.patch(record, listener);
    game.send(support::replyFrame(record.protocol_res, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return ran > 0; }));
    data.cancelPatch(record, listener);
  }
  // The full list: formation 1 at level 1, formation 2 (active) at level 3 with the units.
  Body formations(const std::map<int, std::string>& units = {{0, kSelf}, {4, kPet}}) {
    Body body;
    // Five is the number of records that follow. Formation 2 at level 3 meets the highest unlock
    // level of its slots (0, 0, 1, 2, 3), which makes all five usable, and skill 2001 sits on slot
    // 2.
    body.i32(-1).i32(kViewed).i32(5).record(1, 1).record(kViewed, 3, units, {{2, 2001}});
    for (int id = 3; id <= 5; ++id) body.record(id, 1);
    return body;
  }
  static platform::ByteArray skills() {
    Body body;
    // Eight rows go out with no count ahead of them. The first is offered as an upgrade, the
    // second for learning, and the rows with id 0 and -1 are empty places without a button.
    const int rows[8][3] = {{2001, 1, 1}, {3001, 0, 0}, {0, 0, -1}, {0, 0, -1},
                            {0, 0, -1},   {0, 0, -1},   {0, 0, -1}, {0, 0, -1}};
    for (const auto& row : rows) body.i32(row[0]).i32(row[1]).i32(row[2]);
    return body.buffer();
  }
  // Opens the window through its requests: the list, then the skills.
  void open(const Body& list) {
    // The model needs a list before show(), which otherwise just tips. Showing asks for the list
    // again (500), the second reply lets the window appear, and the window then asks for the
    // skills (108). The asserts on the numbers also use up these requests, so a test does not see
    // them.
    serve(Mod_Deploy::Deploy_List, list.buffer());
    deploy()->show();
    ASSERT_EQ(numbers(), std::vector<int>{500});
    serve(Mod_Deploy::Deploy_List, list.buffer());
    ASSERT_TRUE(waitFor([&] { return window() != nullptr && deploy()->inStage(); }));
    ASSERT_EQ(numbers(), std::vector<int>{108});
    serve(Mod_Deploy::GET_SKILL_LIST, skills());
  }
  void open() { open(formations()); }

  // The requests sent since the last look, after the loop had a moment to send them.
  std::vector<support::Request> sentRequests() {
    // The condition is never true, so the loop runs for the full 30 ms. An empty result therefore
    // means that nothing was sent in that time.
    loop.runUntil([] { return false; }, std::chrono::milliseconds(30));
    auto out = support::splitRequests(game.received());
    game.clearReceived();
    return out;
  }
  // Takes the requests as sentRequests() does, so their bodies cannot be looked at afterwards.
  std::vector<int> numbers() {
    std::vector<int> out;
    for (const auto& request : sentRequests()) out.push_back(request.number);
    return out;
  }

  // Bounds are taken in stage coordinates, the ones the pointer input expects, however deeply the
  // object is nested.
  platform::Point centre(const platform::DisplayObjectPtr& object) {
    const auto bounds = object->getBounds(stage.get());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  // The icon on a formation slot, as opposed to unitIcon(), which is the entry in the list of
  // units.
  platform::DisplayObjectPtr unitOf(int slot) { return window()->grid(slot).playerIcon().content(); }
  platform::DisplayObjectPtr skillOf(int slot) { return window()->grid(slot).skillIcon().content(); }
  // Press on one object, move in two steps, release at the point.
  void drag(const platform::DisplayObjectPtr& from, platform::Point to) {
    // The start is measured before the press, since the object may move once lifted. From (10, 10)
    // to (50, 30) the pointer passes (30, 20), so the drag gets an intermediate move before it
    // reaches the target.
    const auto at = centre(from);
    stage->input().pointerDown(at.x, at.y);
    stage->input().pointerMove((at.x + to.x) / 2, (at.y + to.y) / 2);
    stage->input().pointerMove(to.x, to.y);
    stage->input().pointerUp(to.x, to.y);
  }
  void drag(const platform::DisplayObjectPtr& from, const platform::DisplayObjectPtr& to) {
    drag(from, centre(to));
  }
  // The loop's clock is not advanced between the taps, so they count as one double-click.
  void doubleClick(const platform::DisplayObjectPtr& object) {
    support::tapCentre(*stage, *object);
    support::tapCentre(*stage, *object);
  }
  // A point of the window away from every slot and list.
  platform::Point outside() {
    return centre(window()->getChild("__id1_"));
  }

  // Reads at the current position and moves on, so calls must follow the order of the fields,
  // after the byte order has been set.
  static int readInt(platform::ByteArray& body) { return body.readInt(); }
  static std::string readGuid(platform::ByteArray& body) {
    // A GUID takes a fixed 20 bytes: 16 digits and zero padding, which is cut off at the first
    // zero byte.
    std::string text = body.readUTFBytes(20);
    return text.substr(0, text.find('\0'));
  }

  // The only tip shown since the last clearing, whatever its markup, holds the text.
  bool tipped(const std::string& text) const {
    // Two tips fail even if both hold the text, so a test clears the tips before it expects a new
    // one.
    return tips.size() == 1 && tips[0].find(text) != std::string::npos;
  }

  core::View::PlayerAmounts amounts;
};

TEST_F(DeployViewTest, BeforeAnyFormationTheWindowTipsAndSendsNothing) {
  // The wish to start on the skill tab has to survive a refused opening and is used up by the
  // first real one.
  deploy()->defautShowSkillTab = true;
  deploy()->show();
  EXPECT_TRUE(tipped("尚无阵法"));
  EXPECT_TRUE(numbers().empty());
  EXPECT_TRUE(deploy()->defautShowSkillTab);
  open();
  EXPECT_EQ(window()->currTab(), Deploy::SKILL_DEPLOY);
  EXPECT_FALSE(deploy()->defautShowSkillTab);
}

TEST_F(DeployViewTest, AListUnitDroppedOnASlotIsPlacedThere) {
  addPet(kPet2, 1);
  open();
  ASSERT_EQ(window()->unitCount(), 3u);
  // The list holds the main role, kPet and kPet2 in this order, so index 2 is the pet that is not
  // placed yet.
  drag(window()->unitIcon(2).content(), unitOf(8));
  const auto sent = sentRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, 501);
  // Reading moves the position, so it is done on a copy of the const request.
  platform::ByteArray body = sent[0].body;
  body.setEndian(platform::Endian::Little);
  // Formation id and slot at 4 bytes each, then the 20-byte GUID.
  ASSERT_EQ(body.length(), 28u);
  EXPECT_EQ(readInt(body), kViewed);
  EXPECT_EQ(readInt(body), 8);
  EXPECT_EQ(readGuid(body), kPet2);
  // A unit already placed does not lift; a unit dropped on a skill icon sends nothing.
  drag(window()->unitIcon(1).content(), unitOf(8));
  drag(window()->unitIcon(2).content(), skillOf(8));
  EXPECT_TRUE(sentRequests().empty());
}

TEST_F(DeployViewTest, ASlotUnitDroppedOnAnEmptySlotIsExchangedWithNone) {
  open();
  drag(unitOf(4), unitOf(8));
  const auto sent = sentRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, 505);
  // The formation id, then slot and GUID for each of the two places: 4 + 2 * (4 + 20).
  ASSERT_EQ(sent[0].body.length(), 52u);
  platform::ByteArray body = sent[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(readInt(body), kViewed);
  EXPECT_EQ(readInt(body), 4);
  EXPECT_EQ(readGuid(body), kPet);
  EXPECT_EQ(readInt(body), 8);
  // The empty side of the exchange is sent in full, with the all-f GUID in place of a unit.
  EXPECT_EQ(readGuid(body), kInvalid);
}

TEST_F(DeployViewTest, TwoUnitsThatLookAlikeStillChangePlaces) {
  addPet(kPet2, 1);
  open(formations({{0, kSelf}, {4, kPet}, {8, kPet2}}));
  // Makes sure the case is the intended one: comparing picture addresses would find no difference
  // between these two slots.
  ASSERT_EQ(window()->grid(4).playerIcon().iconUrl(), window()->grid(8).playerIcon().iconUrl());
  drag(unitOf(4), unitOf(8));
  const auto sent = sentRequests();
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray body = sent[0].body;
  body.setEndian(platform::Endian::Little);
  // Skips the formation id, the first slot with its GUID and the second slot number: 4 + 24 + 4.
  body.setPosition(32);
  EXPECT_EQ(readGuid(body), kPet2);
  // A unit dropped back on its own slot is no exchange.
  drag(unitOf(4), unitOf(4));
  EXPECT_TRUE(sentRequests().empty());
}

TEST_F(DeployViewTest, TakingOffSendsSlotMinusOneButNeverForTheMainRoleOrAnEmptySlot) {
  struct Case {
    const char* name;
    std::function<void()> gesture;
    std::vector<int> sent;  // request number, then slot and the unit's or skill's place
    const char* tip;
  };
  // The gestures are lambdas because the table is built before open(), when there is no window
  // yet; each looks up its icons when it runs. No reply is served between the cases, so the pet is
  // still on slot 4 for the second one.
  const std::vector<Case> cases{
      {"pet dragged outside", [&] { drag(unitOf(4), outside()); }, {501}, nullptr},
      {"pet double-clicked", [&] { doubleClick(unitOf(4)); }, {501}, nullptr},
      {"skill dragged outside", [&] { drag(skillOf(2), outside()); }, {490}, nullptr},
      {"main role dragged outside", [&] { drag(unitOf(0), outside()); }, {}, "主角不能下阵"},
      {"main role double-clicked", [&] { doubleClick(unitOf(0)); }, {}, "主角不能下阵"},
      {"empty slot double-clicked", [&] { doubleClick(unitOf(8)); }, {}, nullptr},
      {"empty skill double-clicked", [&] { doubleClick(skillOf(8)); }, {}, nullptr},
      {"locked slot double-clicked", [&] { doubleClick(unitOf(1)); }, {}, nullptr},
  };
  open();
  for (const Case& c : cases) {
    tips.clear();
    c.gesture();
    loop.advance(1000);  // no double-click across cases
    const auto sent = sentRequests();
    std::vector<int> numbersSent;
    for (const auto& request : sent) numbersSent.push_back(request.number);
    EXPECT_EQ(numbersSent, c.sent) << c.name;
    // The refused gestures send nothing, so there is no body to read.
    if (!sent.empty()) {
      platform::ByteArray body = sent[0].body;
      body.setEndian(platform::Endian::Little);
      EXPECT_EQ(readInt(body), kViewed) << c.name;
      EXPECT_EQ(readInt(body), -1) << c.name;
      // Both bodies start with the formation and slot -1; a unit request (501) goes on with a
      // GUID, a skill request (490) with the skill's id.
      if (sent[0].number == 501) {
        EXPECT_EQ(readGuid(body), kPet) << c.name;
      } else {
        EXPECT_EQ(readInt(body), 2001) << c.name;
      }
    }
    EXPECT_TRUE(c.tip ? tipped(c.tip) : tips.empty()) << c.name;
  }
}

TEST_F(DeployViewTest, ActivateIsGuardedAndCelebratesOnlyTheServersConfirmation) {
  open();
  // Buttons count from 0 and formations from 1, so button 2 selects formation 3 for viewing while
  // formation 2 stays active.
  window()->deployButton(2).content()->dispatchEvent(
      platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(data.deploy()->currentDeployId(), 3);
  const auto active = window()->getChild("_TheDefault");
  // The success text is looked for among the window's direct children, as a text field with
  // exactly these words.
  const auto risingText = [&] {
    for (int i = 0; i < window()->Instance()->numChildren(); ++i) {
      const auto text =
          std::dynamic_pointer_cast<platform::TextField>(window()->Instance()->getChildAt(i));
      if (text && text->text() == "启用成功") return true;
    }
    return false;
  };
  tap(active);
  loop.advance(100);
  // A second tap 100 ms after the first must not send another request.
  tap(active);
  const auto sent = sentRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, 502);
  EXPECT_FALSE(risingText());
  // Result 11 is not the success code, so neither the text nor the in-use mark may appear,
  // although the reply names formation 3.
  serve(Mod_Deploy::Active_Deploy, Body().i32(11).i32(3).buffer());
  EXPECT_FALSE(risingText());
  EXPECT_FALSE(window()->deployButton(2).getChild("_mcUsed")->visible());
  serve(Mod_Deploy::Active_Deploy, Body().i32(DeployData::DEPLOY_ACTIVE_SUCCESS).i32(3).buffer());
  EXPECT_TRUE(risingText());
  EXPECT_TRUE(window()->deployButton(2).getChild("_mcUsed")->visible());
  // The mark moves: formation 2 loses it when formation 3 gets it.
  EXPECT_FALSE(window()->deployButton(1).getChild("_mcUsed")->visible());
}

TEST_F(DeployViewTest, SkillsAreCheckedThenConfirmedWithTheirPrice) {
  open();
  const auto clip = [&](int i) { return window()->operateClip(i); };
  ASSERT_TRUE(clip(0)->visible());
  EXPECT_EQ(clip(0)->currentFrame(), 2);  // 2001 can be upgraded
  EXPECT_EQ(clip(1)->currentFrame(), 1);  // 3001 can be learned
  EXPECT_FALSE(clip(2)->visible());

  // Learning 3001 costs 100 reputation and 500 coins. With 99 reputation the ample coins do not
  // help, and no box opens.
  ctrl.playerCtrl()->ownData->roleInfo.currentReputation = 99;
  amounts.money = 10000;
  tap(clip(1));
  EXPECT_TRUE(tipped("声望不足"));
  EXPECT_EQ(alertText(), "(no box)");

  ctrl.playerCtrl()->ownData->roleInfo.currentReputation = 1000;
  // Reputation is now enough and the coins are one short.
  amounts.money = 499;
  tips.clear();
  tap(clip(1));
  EXPECT_TRUE(tipped("银币不足"));
  EXPECT_EQ(alertText(), "(no box)");

  // Having exactly the price is enough.
  amounts.money = 500;
  tap(clip(1));
  EXPECT_EQ(alertText(), "是否花费500银币学习冰锥术?");
  answerAlert("_yes");
  auto sent = sentRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].number, 495);
  platform::ByteArray learned = sent[0].body;
  learned.setEndian(platform::Endian::Little);
  EXPECT_EQ(readInt(learned), 3001);

  // An upgrade checks and names the next level's price and sends the next level's id.
  amounts.money = 900;
  tap(clip(0));
  EXPECT_EQ(alertText(), "是否花费900银币升级火球术?");
  answerAlert("_yes");
  sent = sentRequests();
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray upgraded = sent[0].body;
  upgraded.setEndian(platform::Endian::Little);
  EXPECT_EQ(readInt(upgraded), 2002);
}

TEST_F(DeployViewTest, ASkillWhoseGlyphIsAtLevelTenIsNotUpgraded) {
  open();
  Body body;
  // Skill 3001 now comes as learned, in the first row; its glyph is at level 10.
  const int rows[8][3] = {{3001, 1, 1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1},
                          {0, 0, -1},   {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  for (const auto& row : rows) body.i32(row[0]).i32(row[1]).i32(row[2]);
  serve(Mod_Deploy::GET_SKILL_LIST, body.buffer());
  // Ample reputation and coins rule out the price checks as the reason why nothing happens.
  ctrl.playerCtrl()->ownData->roleInfo.currentReputation = 1000;
  amounts.money = 10000;
  tap(window()->operateClip(0));
  EXPECT_EQ(alertText(), "(no box)");
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(sentRequests().empty());
}

TEST_F(DeployViewTest, APressedSkillShowsItsTipLaterAndOneNotLearnedIsNotDragged) {
  open();
  window()->setCurrTab(Deploy::SKILL_DEPLOY);
  // Index 1 is skill 3001, which the served list gives as not learned.
  drag(window()->skillIcon(1).content(), skillOf(8));
  EXPECT_TRUE(sentRequests().empty());
  EXPECT_FALSE(window()->grid(8).skillIcon().shining());
  EXPECT_FALSE(shell::Tip::getInstance().hasOpened());
  // The tip waits for the delay counted from the press and still opens after the pointer was
  // released elsewhere.
  loop.advance(Deploy::SKILL_TIP_DELAY_MS);
  EXPECT_TRUE(waitFor([] { return shell::Tip::getInstance().hasOpened(); }));
}

TEST_F(DeployViewTest, OfThirteenUnitsTheThirteenthNeverShows) {
  open();
  // The entries go straight to the window, past the model, so the count is not bound to the pets
  // that exist.
  std::vector<DeployData::TeamEntry> units(13);
  for (std::size_t i = 0; i < units.size(); ++i) units[i].id = "unit" + std::to_string(i);
  window()->updatePlayerList(units);
  const auto& pager = window()->playerList();
  const auto button = std::dynamic_pointer_cast<ui::TxtComponent>(window()->getChild("_btnPage"));
  ASSERT_TRUE(button);
  // An icon counts as shown while its parent is the pager's item layer; those of other pages are
  // not in it.
  const auto shown = [&] {
    std::vector<int> out;
    for (std::size_t i = 0; i < window()->unitCount(); ++i) {
      if (window()->unitIcon(static_cast<int>(i)).content()->parent() == pager->itemLayer())
        out.push_back(static_cast<int>(i));
    }
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  tap(button);
  EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8, 9, 10, 11}));
  // Two pages of six cover indices 0 to 11. The next tap returns to the first page, so index 12
  // has no page.
  tap(button);
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(button->text(), "下一页");
}

TEST_F(DeployViewTest, SevenUnitsShowTheSeventhOnThePageAfter) {
  // Five more pets with the main role and kPet make seven, one more than a page holds.
  for (int i = 1; i <= 5; ++i) {
    char guid[17];
    // Sixteen hex digits and the closing zero fill the 17 characters; i = 1 gives
    // 0000000000000101.
    std::snprintf(guid, sizeof guid, "%016x", 0x100 + i);
    addPet(guid, i);
  }
  open();
  const auto button = std::dynamic_pointer_cast<ui::TxtComponent>(window()->getChild("_btnPage"));
  ASSERT_EQ(window()->unitCount(), 7u);
  EXPECT_EQ(button->text(), "下一页");
  EXPECT_FALSE(window()->unitIcon(6).content()->parent());
  tap(button);
  EXPECT_EQ(window()->unitIcon(6).content()->parent(), window()->playerList()->itemLayer());
  EXPECT_EQ(button->text(), "上一页");
}

TEST_F(DeployViewTest, TheCarriedPetCountNamesTheNextLevelThatCarriesMore) {
  open();
  // One pet is placed out of the two allowed at level 12; the main role on slot 0 is not counted.
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(window()->getChild("_txtTakeNum"))->text(),
            "1/2");
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(window()->getChild("_txtTakeNumInfo"))->text(),
      "可提升");
}

TEST_F(DeployViewTest, ClosingDropsTheWindowAndTheNextOpeningAsksAgain) {
  open();
  deploy()->close();
  EXPECT_FALSE(window());
  EXPECT_FALSE(deploy()->inStage());
  EXPECT_FALSE(view->hasResource(DeployView::ASSET));
  // Moves the clock past the repeat guard; open() expects the list request to go out again.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  open();
  EXPECT_TRUE(deploy()->inStage());
}

}  // namespace
}  // namespace formation
