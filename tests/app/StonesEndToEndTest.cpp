/*
 * Drives a headless client through the stone features against a real server process, with pointer
 * input sent through the stage, and checks the results in the client's bag and pet data. The
 * account is seeded before the server starts, and the server's store is read again at the end to
 * confirm the stone in the pet. Each stage pumps the loop until the state the next one relies on
 * has arrived, so the stages must keep their order. The later bag counts follow from the seeded
 * ones.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "character/PetData.h"
#include "core/mvc/window/View.h"
#include "crafting/Equip.h"
#include "crafting/EquipView.h"
#include "crafting/Holes.h"
#include "crafting/LingPoPane.h"
#include "crafting/petstone/LingShiItem.h"
#include "crafting/petstone/Mix.h"
#include "crafting/petstone/MixView.h"
#include "crafting/petstone/Mosaic.h"
#include "crafting/petstone/MosaicView.h"
#include "crafting/petstone/PetStone.h"
#include "crafting/petstone/PetStoneView.h"
#include "devserver/Accounts.h"
#include "devserver/ItemStore.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemData.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "role/PetInfoExt.h"
#include "role/RoleDetailInfo.h"
#include "role/RoleDetailInfoView.h"
#include "role/RoleTeamItem.h"
#include "scene/MapStatic.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/paging/PageGrid.h"
#include "support/Tap.h"
#include "town/map/TownMapView.h"
#include "ui/Image.h"

namespace {

using apptest::picturesSettled;
using apptest::pumpUntil;
using apptest::tapPastAnnouncement;
using items::ItemData;

// Item table ids: the forge turns kLuck into kLuckUp, while kStone goes into the pet's hole.
constexpr int kStone = 16010001;
constexpr int kLuck = 12040001;
constexpr int kLuckUp = 12040002;

// Stage coordinates, as the input router takes them: bounds at x 100 with width 40 give x 120.
platform::Point centre(platform::Stage& stage, const platform::DisplayObject& object) {
  const auto bounds = object.getBounds(&stage);
  return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// A seeded account at level 30 with luck stones and spirit stones in the bag, the development
// server as a child process and the client in this process, headless, on the manual clock. The
// forge's third tab merges eight luck stones; the pet page's mosaic button opens the spirit-
// stone window, where a stone dragged onto the first hole is set there by the server. Writes
// its screenshots of the luck-stone tab and both spirit-stone tabs next to the test.
TEST(StonesEndToEndTest, TheForgeMergesLuckStonesAndTheMosaicSetsAStone) {
  apptest::DevServerRun run;
  std::string role;
  std::string pet;
  {
    // The block ends this object's life before run.start(), so seeding is over when the server
    // process begins.
    devserver::Accounts seeded(run.accounts());
    const auto made = seeded.create("e2e-stones", "石匠", 1);
    ASSERT_TRUE(made.role);
    role = made.role->guid;
    seeded.setStats(role, {.level = 30, .silver = 1000, .ingots = 500});
    const auto pets = seeded.pets(role);
    ASSERT_FALSE(pets.empty());
    pet = pets.front().guid;
    seeded.items().seed(role);
    // Nine is one more than a merge takes, so 9 - 8 = 1 must remain later. Both added items share
    // the role's first 12 GUID characters, and the suffixes t10 and t11 keep their own GUIDs
    // apart.
    seeded.items().put(role, {devserver::ItemStore::BAG, 10, role.substr(0, 12) + "t10", kLuck, 9});
    seeded.items().put(role,
                       {devserver::ItemStore::BAG, 11, role.substr(0, 12) + "t11", kStone, 6});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-stones"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(pumpUntil(loop, [&stage] { return scene::MapStatic::mapStage() == &stage; }))
      << run.log();
  core::View& view = core::View::getInstance();
  // Standing in the map is not enough: the steps below also need the bag and the pet's record on
  // the client.
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return view.townMap()->inMap() &&
           ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, kLuck) == 9 &&
           character::PetData::GetPetByGUID(pet) != nullptr;
  })) << run.log();
  if (view.functionOpen()->inStage()) view.functionOpen()->close();

  // The forge on its luck-stone tab: the kind fills the eight slots and the merge is confirmed.
  const auto forge = view.equip();
  // Set before show(), so no tap on a tab is needed.
  forge->currState = crafting::Equip::STATE_LINGPO;
  forge->show();
  // The pane may not exist yet, hence the null check first; its content must be on the stage
  // before taps can reach it.
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return forge->lingPoPane() && forge->lingPoPane()->content()->stage() != nullptr;
  })) << run.log();
  const auto pane = forge->lingPoPane();
  ASSERT_FALSE(pane->stoneGrid()->itemList().empty());
  support::pointAndTap(stage, *pane->stoneGrid()->itemList()[0]->content());
  // Confirms that the first cell held the seeded kind, since the tap goes by position alone.
  ASSERT_EQ(pane->currentStone(), kLuck);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_LINGPO_SCREENSHOT));
  // The button only raises the confirmation box; the merge goes ahead from its "_yes" button.
  support::pointAndTap(stage, *pane->getChild("_BtnMix"));
  ASSERT_TRUE(view.alert()->boxVisible());
  support::pointAndTap(stage, *view.alert()->alert()->getChild("_yes"));
  // One wait covers both counts, so it does not matter which changes first.
  ASSERT_TRUE(pumpUntil(loop, [] {
    return ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, kLuckUp) == 1 &&
           ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, kLuck) == 1;
  })) << run.log();
  EXPECT_EQ(pane->currentStone(), crafting::LingPoPane::EMPTY) << "the tab is empty again";
  forge->close();

  // The pet page's mosaic button opens the spirit-stone window on the mosaic tab.
  const auto head = [&view]() -> platform::DisplayObjectPtr {
    // Looked up anew at each call, and null as long as the toolbar has no ToolBar layout.
    const auto toolbar = std::dynamic_pointer_cast<hud::ToolBar>(view.toolbar()->layout());
    return toolbar ? toolbar->roleHead()->getChildByName("_Head") : nullptr;
  };
  const auto own = view.roleDetailInfo();
  ASSERT_TRUE(tapPastAnnouncement(loop, stage, head, [&own] { return own->inStage(); }))
      << run.log();
  const auto panel = std::dynamic_pointer_cast<role::RoleDetailInfo>(own->layout());
  // The size check guards index 1 below, and the mode check after the tap proves that this entry
  // is a pet.
  ASSERT_TRUE(panel && panel->teamItems().size() > 1);
  support::pointAndTap(stage, *panel->teamItems()[1]->content());
  ASSERT_EQ(panel->mode(), role::RoleDetailInfo::Mode::Pet);
  const auto mosaicButton = [&panel]() -> platform::DisplayObjectPtr {
    return panel->petInfo()->getChild("_BtnMosaic");
  };
  const auto mosaic = view.mosaic();
  ASSERT_TRUE(tapPastAnnouncement(loop, stage, mosaicButton, [&mosaic] {
    return mosaic->inStage();
  })) << run.log();
  const auto layout = mosaic->layoutObject();
  // The selected pet's id is read after the drag, so a null selection has to stop the test here.
  ASSERT_TRUE(layout->selected());
  ASSERT_FALSE(layout->holes()->holeList()[0].lock) << "a new pet has its first hole open";

  // An injected drag from the stone cell onto the first hole sets the stone there.
  const auto& cell = static_cast<const crafting::LingShiItem&>(*layout->stoneGrid()->itemList()[0]);
  // The cell is cast without a runtime check and picked by position, so this makes sure the drag
  // carries the seeded stone.
  ASSERT_EQ(cell.entry()->tableId, kStone);
  const auto from = centre(stage, *cell.content());
  const auto to = centre(stage, *layout->holes()->holeList()[0].hole);
  // The order matters: the pointer is over the cell when pressed, moves while held down, and is
  // released over the hole.
  stage.input().pointerMove(from.x, from.y);
  stage.input().pointerDown(from.x, from.y);
  stage.input().pointerMove(to.x, to.y);
  stage.input().pointerUp(to.x, to.y);
  // Taken from the window's own selection and kept as a copy, because the store is checked with it
  // after the window is closed.
  const std::string set = layout->selected()->id;
  // Setting uses up one stone, so the bag goes from 6 to 5 as the pet's first entry becomes
  // kStone.
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto stored = character::PetData::GetPetByGUID(set);
    return stored && stored->stoneList[0] == kStone &&
           ItemData::GetItemNumByTableID(ItemData::EM_ITEM_CONTAINER_BAG, kStone) == 5;
  })) << run.log();
  // The data can change before the hole is redrawn, so the screenshot waits for the hole's entry
  // and its pictures as well.
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return layout->holes()->holeList()[0].entry &&
           layout->holes()->holeList()[0].entry->hasLingShi && picturesSettled();
  }));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_MOSAIC_SCREENSHOT));

  // The merge tab, with the kind chosen.
  view.petStone()->layoutObject()->setState(crafting::PetStone::STATE_MIX);
  ASSERT_TRUE(pumpUntil(loop, [&view] { return view.mix()->inStage(); })) << run.log();
  // Fills the slots directly and confirms no merge, so this stage is only about the picture.
  view.mix()->layoutObject()->fillSlots(kStone);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_MIX_SCREENSHOT));
  view.petStone()->close();

  // A fresh object reads the stored accounts, so this check does not lean on what the client
  // believes.
  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.petStones().holes(set)[0], kStone) << "the server stored the stone";
}

}  // namespace
