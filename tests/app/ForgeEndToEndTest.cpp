/*
 * Runs the client's forge against a server process and checks each result twice: in the item state
 * the client holds, and in the account store reopened from the same accounts location. The steps
 * form one chain, because the star won by strengthening is what the upgrade then takes away, so
 * they cannot be reordered or split. Since the clock is manual, each server answer is awaited by
 * pumping the loop until a condition holds, and the store is read only after the client has seen
 * the change.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/window/View.h"
#include "crafting/Equip.h"
#include "crafting/EquipView.h"
#include "crafting/Strengthen.h"
#include "crafting/UpLevel.h"
#include "crafting/UpgradeType.h"
#include "devserver/Accounts.h"
#include "devserver/ItemStore.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemData.h"
#include "items/ItemEquip.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;
using devserver::ItemStore;
using items::ItemData;

// Fixed guid given to the seeded clothes, so that the forge's initial selection can be matched to
// exactly this item.
constexpr const char* kClothes = "00000000e2e0f001";

// Star level of the equipment the client holds in that slot. An empty slot or an item that is not
// equipment gives -1, which keeps it distinct from a worn item with 0 stars.
int starOf(int slot) {
  const auto worn =
      std::dynamic_pointer_cast<items::ItemEquip>(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, slot));
  return worn ? worn->_startLevel : -1;
}

// A level 25 account with silver, worn clothes and potions against the development server as
// a child process, the client in this process, headless, on the manual clock: the function
// bar's forge button opens the forge, its strengthen button adds a star that the server stores,
// and on the upgrade tab the upgrade turns the clothes into the recipe's result. Writes its
// pictures of both tabs next to the test.
TEST(ForgeEndToEndTest, TheForgeButtonStrengthensAndUpgradesTheWornClothes) {
  // Declared before the session and so destroyed after it: the client goes away first.
  apptest::DevServerRun run;
  std::string role;
  {
    // The inner scope destroys this store object before the server is started on the same
    // accounts.
    devserver::Accounts seeded(run.accounts());
    const auto made = seeded.create("e2e-smith", "铁匠", 1);
    ASSERT_TRUE(made.role);
    role = made.role->guid;
    seeded.setStats(role, {.level = 25, .silver = 1000});
    // Five potions in bag slot 0; the upgrade uses two of them, which leaves the 3 checked at the
    // end.
    seeded.items().put(role, {ItemStore::BAG, 0, "00000000e2e0f000", 12010001, 5});
    seeded.items().put(role, {ItemStore::EQUIP, 1, kClothes, 10020001, 1});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-smith"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  ASSERT_TRUE(pumpUntil(loop, [] { return hud::FunctionType::isOpened(hud::FunctionType::Strengthen); }))
      << run.log();
  const auto toolbar = view.toolbar();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));
  const auto button = toolbar->getControlByName("_Strengthen");
  ASSERT_TRUE(button);
  support::tapCentre(stage, *button);
  const auto forge = view.equip();
  ASSERT_TRUE(pumpUntil(loop, [&] { return forge->inStage() && forge->strengthenPane(); }))
      << run.log();
  ASSERT_NE(forge->strengthenPane()->selected(), nullptr);
  EXPECT_EQ(forge->strengthenPane()->selected()->guid, kClothes);

  support::tapCentre(stage, *forge->strengthenPane()->getChild("_BtnStrengthen2"));
  ASSERT_TRUE(pumpUntil(loop, [] { return starOf(1) == 1; })) << run.log();
  // The pane's own entry is awaited apart from the item container, as one may show the star before
  // the other.
  ASSERT_TRUE(pumpUntil(loop, [&] { return forge->strengthenPane()->selected()->star == 1; }));
  {
    devserver::Accounts stored(run.accounts());
    EXPECT_EQ(stored.items().at(role, ItemStore::EQUIP, 1)->star, 1);
    // Strengthening cost 50 silver: 1000 - 50 = 950.
    EXPECT_EQ(stored.stats(role).silver, 950);
  }
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FORGE_STRENGTHEN_SCREENSHOT));

  support::tapCentre(stage, *forge->layout()->tabButton(crafting::Equip::STATE_UPLEVEL));
  ASSERT_TRUE(pumpUntil(loop, [&] { return forge->upLevelPane() && forge->upLevelPane()->selected(); }));
  EXPECT_EQ(forge->upLevelPane()->selected()->manu->id, "2") << "the clothes' first recipe";
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FORGE_UPGRADE_SCREENSHOT));

  // Moves the manual clock past the repeat guard, so that the upgrade request is not taken for a
  // repeat of an earlier one.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  support::tapCentre(stage, *forge->upLevelPane()->getChild("_BtnUpgrade2"));
  ASSERT_TRUE(pumpUntil(loop, [] {
    const auto worn = ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1);
    return worn && worn->tableId() == 10020002;
  })) << run.log();
  // Read only after the table id has changed, so it is the guid of the upgraded item, whether or
  // not that differs from the old one.
  const std::string made = ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, 1)->guid();
  EXPECT_EQ(starOf(1), 0) << "star 1 less the recipe's one";
  EXPECT_TRUE(pumpUntil(loop, [&] {
    const auto* selected = forge->upLevelPane() ? forge->upLevelPane()->selected() : nullptr;
    return selected == nullptr || selected->guid == made;
  })) << "the new item is selected, or the tab empties when no recipe takes it";
  // The bag is awaited separately from the equipment: the clothes may change before the potion
  // count drops from 5 to 3.
  ASSERT_TRUE(pumpUntil(loop, [] { return ItemData::getItem(ItemData::EM_ITEM_CONTAINER_BAG, 0)->num() == 3; }));
  devserver::Accounts stored(run.accounts());
  const auto worn = stored.items().at(role, ItemStore::EQUIP, 1);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->tableId, 10020002);
  EXPECT_EQ(worn->guid, made);
  EXPECT_EQ(stored.items().at(role, ItemStore::BAG, 0)->count, 3);
  // The upgrade took another 150 silver: 950 - 150 = 800.
  EXPECT_EQ(stored.stats(role).silver, 800);
}

}  // namespace
