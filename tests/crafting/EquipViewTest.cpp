/*
 * Drives the forge window from tap to request: a test opens it, taps its buttons or calls its
 * handlers, and compares the bytes that reach the game server's end with a request built here by
 * hand. The base fixture loads the configuration, sets the player's level, silver and gold, and
 * puts a one-star sword and starless clothes into the worn container. Where nothing may be sent,
 * the alert box and the tips show how the forge answered. The upgrade tests add a preset tab and
 * item.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "HudFixture.h"
#include "character/Mod_Home.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/ViewNames.h"
#include "crafting/Equip.h"
#include "crafting/EquipController.h"
#include "crafting/EquipView.h"
#include "crafting/Strengthen.h"
#include "crafting/UpLevel.h"
#include "hud/EventQueueData.h"
#include "hud/FunctionEnum.h"
#include "hud/QueueType.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "items/ItemData.h"
#include "platform/display/MovieClip.h"
#include "shell/alert/AlertView.h"
#include "shell/effects/MovieEffect.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "ui/Button.h"

namespace crafting {
namespace {

using items::ItemData;
constexpr int kWorn = ItemData::EM_ITEM_CONTAINER_EQUIP;
constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;
constexpr const char* kSwordGuid = "00000000000000a1";
constexpr const char* kClothGuid = "00000000000000a2";

class EquipViewTest : public shell::testing::HudFixture {
 protected:
  EquipViewTest() {
    packMovie("equip");
    test::loadForgeConfig();
    // The amounts are read from the role on each call, so a test may change money or gold after
    // opening and the next price check sees it.
    useAmounts([this] {
      core::View::PlayerAmounts amounts;
      amounts.money = static_cast<std::uint32_t>(role().money);
      amounts.gold = static_cast<std::uint32_t>(role().gold);
      return amounts;
    });
    role().level = 25;
    role().money = 1000;
    role().gold = 50;
    test::hold(kWorn, 0, 10010001, 1, kSwordGuid);
    test::hold(kWorn, 1, 10020001, 0, kClothGuid);
    forge = view->equip();
  }
  // The queue list and the item containers are static and outlive the fixture; left filled, they
  // would change the next test's selection and cool-down.
  ~EquipViewTest() override {
    forge->close();
    hud::EventQueueData::_list().clear();
    test::clearContainers();
  }

  character::PlayerRoleInfo& role() { return ctrl.playerCtrl()->ownData->roleInfo; }
  void open() { showWindow(*forge); }
  // The forge request as the client writes it.
  static Bytes upgradeAction(int oper, int recipe, int container, const std::string& guid,
                             int tableId, int slot) {
    // Little-endian fields of 4 + 4 + 1 + 20 + 4 + 1 = 34 bytes; with 7 bytes of framing that
    // gives the 41 the tests pass to takeSent. The guids have sixteen characters and are padded to
    // twenty with zero bytes.
    platform::ByteArray body = littleEndian();
    body.writeInt(oper);
    body.writeInt(recipe);
    body.writeByte(container);
    std::string text = guid;
    text.resize(20, '\0');
    body.writeBytes(text.data(), text.size());
    body.writeInt(tableId);
    body.writeByte(slot);
    return request(character::Mod_Home::UPGRADE_ACTION.protocol_req, body);
  }
  // Runs the loop for 50 ms so that a request on its way could still arrive. Earlier requests must
  // have been taken with takeSent first, or their bytes would be counted here.
  void nothingSent() {
    loop.advance(50);
    EXPECT_EQ(game.receivedSize(), 0u);
  }
  // Adds a busy strengthen queue. The time left is stored in milliseconds while the limit stays in
  // seconds: queue(7, 250, 300) gives a LifeTime of 250000 against a limit of 300.
  void queue(int id, std::uint32_t secondsLeft, double limit) {
    auto row = std::make_shared<hud::QueueType::Queue>();
    row->id = id;
    row->timeupperlimit = limit;
    auto made = std::make_shared<hud::EventQueueData>();
    made->EventId = id;
    made->EventType = hud::EventQueueData::EM_QUEUE_STRENGTHEN;
    made->LifeTime = secondsLeft * 1000;
    made->Config = row;
    made->setStatus(hud::EventQueueData::EM_QUEUE_BUSY);
    hud::EventQueueData::_list().push_back(made);
  }
  // Frame 2 marks the chosen tab and frame 1 the others. The window must be open, since the layout
  // is null once it is closed.
  int frameOf(int tab) {
    return std::dynamic_pointer_cast<platform::MovieClip>(forge->layout()->tabButton(tab))
        ->currentFrame();
  }

  std::shared_ptr<EquipView> forge;
};

// The chosen tab is kept in currState on the view, which survives closing, while the layout and
// the panes are let go and built again.
TEST_F(EquipViewTest, TheForgeOpensOnTheStrengthenTabAndReopensOnTheTabUsedLast) {
  open();
  EXPECT_EQ(frameOf(Equip::STATE_STRENGTHEN), 2);
  EXPECT_EQ(frameOf(Equip::STATE_UPLEVEL), 1);
  ASSERT_TRUE(forge->strengthenPane());
  EXPECT_EQ(forge->layout()->contentLayer()->getChildAt(0), forge->strengthenPane()->content());
  ASSERT_NE(forge->strengthenPane()->selected(), nullptr);
  EXPECT_EQ(forge->strengthenPane()->selected()->guid, kClothGuid) << "the lowest star";

  tap(forge->layout()->tabButton(Equip::STATE_UPLEVEL));
  EXPECT_EQ(forge->currState, Equip::STATE_UPLEVEL);
  EXPECT_EQ(frameOf(Equip::STATE_UPLEVEL), 2);
  ASSERT_TRUE(forge->upLevelPane());
  forge->switchSelf();
  EXPECT_FALSE(forge->inStage());
  EXPECT_FALSE(forge->layout());
  EXPECT_FALSE(forge->strengthenPane()) << "the panes go with the window";
  forge->switchSelf();
  ASSERT_TRUE(forge->inStage());
  EXPECT_EQ(forge->layout()->state(), Equip::STATE_UPLEVEL);
  EXPECT_EQ(frameOf(Equip::STATE_UPLEVEL), 2);
}

// currState starts on the other tab, so ending on strengthen shows that opening by way of the name
// lookup overrides the tab used last.
TEST_F(EquipViewTest, TheQueueListsForgeLinkOpensTheStrengthenTab) {
  forge->currState = Equip::STATE_UPLEVEL;
  const auto window = core::ViewNames::find(*view, "equip");
  ASSERT_EQ(window, forge);
  window->switchSelf();
  ASSERT_TRUE(waitFor([&] { return forge->inStage(); }));
  EXPECT_EQ(forge->layout()->state(), Equip::STATE_STRENGTHEN);
}

TEST_F(EquipViewTest, OpeningAndClosingLeavesNoListenersBehind) {
  const auto before = support::leftovers(*stage);
  open();
  tap(forge->layout()->tabButton(Equip::STATE_UPLEVEL));
  forge->close();
  // close() leaves the timer entry registered; the next timerProcess is what removes it, so the
  // check has to follow a run.
  view->timerProcess();
  EXPECT_FALSE(view->hasTimerProcess(forge->sign())) << "the tick goes at its first run after";
  loop.advance(1100);
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(EquipViewTest, TheUpgradeTabButtonShowsFromLevelTwentyAndGlowsForLowEquipment) {
  role().level = 19;
  open();
  EXPECT_FALSE(forge->layout()->tabButton(Equip::STATE_UPLEVEL)->visible());
  EXPECT_FALSE(forge->layout()->upLevelGlow());
  forge->close();
  role().level = 20;
  open();
  EXPECT_TRUE(forge->layout()->tabButton(Equip::STATE_UPLEVEL)->visible());
  ASSERT_TRUE(forge->layout()->upLevelGlow()) << "the worn items need levels 1 and 5";
  EXPECT_TRUE(forge->layout()->upLevelGlow()->isPlaying());
  tap(forge->layout()->tabButton(Equip::STATE_UPLEVEL));
  EXPECT_FALSE(forge->layout()->upLevelGlow()->isPlaying());
}

TEST_F(EquipViewTest, StrengthenSendsTheSelectedItemUnaskedButNotWithTooLittleSilver) {
  open();
  tap(forge->strengthenPane()->getChild("_BtnStrengthen2"));
  EXPECT_EQ(takeSent(41), upgradeAction(0, -1, kWorn, kClothGuid, 10020001, 1));
  EXPECT_FALSE(view->alert()->boxVisible());
  loop.advance(250);
  // 50 silver does not cover the sword's price of 100. The handler is called directly with the
  // sword because the pane has the clothes selected.
  role().money = 50;
  const auto sword = ctrl.equip()->getEquListForStrengthen().at(0);
  ASSERT_EQ(sword.money, 100);
  forge->onStrengthen(sword);
  nothingSent();
  EXPECT_EQ(tips.size(), 1u) << "silver short of a star";
}

// A queue blocks once its time left reaches the limit: at 250 s of 300 the cooling button is
// hidden, at 300 s it shows, with the time written as 00:05:00.
TEST_F(EquipViewTest, TheCoolDownKeepsStrengtheningOpenUnderTheQueuesLimit) {
  queue(7, 250, 300);
  open();
  view->timerProcess();
  const auto cooling = forge->strengthenPane()->getChild("_BtnCooling");
  EXPECT_FALSE(cooling->visible()) << "250 s of 300";
  hud::EventQueueData::_list().front()->LifeTime = 300'000;
  view->timerProcess();
  EXPECT_TRUE(cooling->visible());
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Button>(cooling)->text(), "冷却中 00:05:00");

  tap(cooling);
  EXPECT_TRUE(view->alert()->boxVisible()) << "the queue speed-up asks with its price";
  nothingSent();
}

// With 100 s of 300 on the queue, the handler behind the cooling button does not ask for a
// speed-up but sends the same request as the strengthen button.
TEST_F(EquipViewTest, TheCoolingButtonStrengthensWhileAQueueIsUsable) {
  queue(7, 100, 300);
  open();
  StrengthenEntry entry = *forge->strengthenPane()->selected();
  forge->onCoolTime(entry);
  EXPECT_EQ(takeSent(41), upgradeAction(0, -1, kWorn, kClothGuid, 10020001, 1));
}

// The success code is raised before opening, while open and after closing. Without a pane it must
// pass quietly and leave no effect waiting for the next opening.
TEST_F(EquipViewTest, TheStrengthenSuccessPlaysTheEffectOnlyWhileOpen) {
  core::OperatorResult::excute(core::OperatorResult::STRENGTHEN_EQUIP_SUCCESS);
  open();
  EXPECT_FALSE(forge->strengthenPane()->effect());
  core::OperatorResult::excute(core::OperatorResult::STRENGTHEN_EQUIP_SUCCESS);
  ASSERT_TRUE(forge->strengthenPane()->effect());
  forge->close();
  core::OperatorResult::excute(core::OperatorResult::STRENGTHEN_EQUIP_SUCCESS);
  EXPECT_EQ(core::OperatorResult::callbackCount(core::OperatorResult::STRENGTHEN_EQUIP_SUCCESS), 1u)
      << "registered once for the run";
}

TEST_F(EquipViewTest, TheLuckStoneUnlockShowsItsTabOnTheOpenForgeAndEveryLaterOne) {
  open();
  EXPECT_FALSE(forge->layout()->tabButton(Equip::STATE_LINGPO)->visible());
  view->functionOpen()->openFunc(hud::FunctionEnum::LING_PO);
  EXPECT_TRUE(forge->layout()->tabButton(Equip::STATE_LINGPO)->visible());
  forge->close();
  open();
  EXPECT_TRUE(forge->layout()->tabButton(Equip::STATE_LINGPO)->visible());
}

// Both fields take effect at opening, so they are set here, before a test calls open().
class EquipUpgradeTest : public EquipViewTest {
 protected:
  EquipUpgradeTest() {
    forge->currState = Equip::STATE_UPLEVEL;
    forge->defaultSelectUpLevelEqu = kSwordGuid;
  }
  // Needs an open window with an item selected; both pointers are followed unchecked.
  const UpLevelEntry& selected() { return *forge->upLevelPane()->selected(); }
};

// The bag holds what recipe 1 asks for, five potions and one ruby, so the request goes out with
// operation 2. The preset guid is put back to sixteen f's once used, so it serves for one
// selection.
TEST_F(EquipUpgradeTest, ThePreselectedItemIsSelectedOnceAndTheUpgradeGoesOutUnasked) {
  test::hold(kBag, 0, 12010001, 5);
  test::hold(kBag, 1, 11010001, 1);
  open();
  ASSERT_NE(forge->upLevelPane()->selected(), nullptr);
  EXPECT_EQ(selected().guid, kSwordGuid);
  EXPECT_EQ(selected().manu->id, "1");
  EXPECT_EQ(forge->defaultSelectUpLevelEqu, "ffffffffffffffff");
  tap(forge->upLevelPane()->getChild("_BtnUpgrade2"));
  EXPECT_EQ(takeSent(41), upgradeAction(2, 1, kWorn, kSwordGuid, 10010001, 0));
}

TEST_F(EquipUpgradeTest, TheVipUpgradeAsksForVipFourThenForThePriceOfWhatIsMissing) {
  test::hold(kBag, 0, 12010001, 3);  // two potions and the ruby missing: 2 × 2 + 10 ingots
  // The fixture's 50 gold would cover the price of 14, so the refusal comes from the VIP level
  // alone.
  ctrl.playerCtrl()->ownData->vipLevel = 3;
  open();
  tap(forge->upLevelPane()->getChild("_BtnUpgradeVip"));
  EXPECT_EQ(alertText(), "VIP4才能使用");
  nothingSent();
  // The box has to be closed, or the boxVisible check further down would see this alert.
  answerAlert("_no");

  ctrl.playerCtrl()->ownData->vipLevel = 4;
  role().gold = 13;
  tap(forge->upLevelPane()->getChild("_BtnUpgradeVip"));
  EXPECT_FALSE(view->alert()->boxVisible()) << "13 ingots do not pay 14";
  EXPECT_FALSE(tips.empty());
  nothingSent();

  role().gold = 14;
  tap(forge->upLevelPane()->getChild("_BtnUpgradeVip"));
  EXPECT_EQ(alertText(), "VIP升级需要14元宝?");
  nothingSent();
  answerAlert("_yes");
  EXPECT_EQ(takeSent(41), upgradeAction(4, 1, kWorn, kSwordGuid, 10010001, 0));
}

// With nothing to buy there is no price to confirm, and the request carries operation 2 instead of
// the 4 of a paid upgrade.
TEST_F(EquipUpgradeTest, AVipUpgradeWithEverythingHeldIsAPlainUpgrade) {
  test::hold(kBag, 0, 12010001, 5);
  test::hold(kBag, 1, 11010001, 1);
  ctrl.playerCtrl()->ownData->vipLevel = 4;
  open();
  tap(forge->upLevelPane()->getChild("_BtnUpgradeVip"));
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_EQ(takeSent(41), upgradeAction(2, 1, kWorn, kSwordGuid, 10010001, 0));
}

TEST_F(EquipUpgradeTest, TheUpgradesSuccessSelectsTheItemNowInTheSlot) {
  test::hold(kBag, 0, 12010001, 5);
  test::hold(kBag, 1, 11010001, 1);
  open();
  tap(forge->upLevelPane()->getChild("_BtnUpgrade2"));
  takeSent(41);
  for (const int code :
       {core::OperatorResult::LEVELUP_EQUIP_SUCCESS, core::OperatorResult::MAKE_EQUIP_SUCCESS}) {
    // Plays the server's exchange: the old item leaves the slot and one with a new guid takes it.
    // Each code gets its own guid, so the second round cannot pass on the first one's selection.
    ItemData::delItem(kWorn, 0, true);
    const std::string made = code == core::OperatorResult::LEVELUP_EQUIP_SUCCESS
                                 ? "00000000000000f1"
                                 : "00000000000000f2";
    test::hold(kWorn, 0, 10010001, 0, made);
    // The list is refreshed before the code is raised, so the new item is already there to be
    // selected by its slot.
    forge->update();
    core::OperatorResult::excute(code);
    EXPECT_EQ(selected().guid, made) << code;
  }
}

// The gem and the zero return without a tip; the potion, a common item, gets as far as the town
// check and is stopped there with one tip.
TEST_F(EquipUpgradeTest, AMaterialLeadsToItsMissionOnlyForCommonItemsInTown) {
  open();
  forge->onClickMaterial(11010001);
  forge->onClickMaterial(0);
  EXPECT_TRUE(tips.empty()) << "a gem and an empty box do nothing";
  forge->onClickMaterial(12010001);
  ASSERT_EQ(tips.size(), 1u) << "outside the town";
  EXPECT_NE(tips[0].find("请回城后再前往"), std::string::npos);
}

}  // namespace
}  // namespace crafting
