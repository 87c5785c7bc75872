#include <cstddef>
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
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxGrid.h"
#include "items/IBox.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/PackageView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "platform/text/TextField.h"
#include "role/OtherHead.h"
#include "role/OtherHeadView.h"
#include "role/OtherRoleDetailInfoView.h"
#include "role/RoleDetailInfo.h"
#include "role/RoleDetailInfoView.h"
#include "role/RoleTeamItem.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "support/Tap.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"
#include "ui/Image.h"

namespace {

using apptest::picturesSettled;
using apptest::pumpUntil;
using apptest::tapPastAnnouncement;
using items::ItemData;

const std::string kSeeded(devserver::GameSession::SEEDED_GUID);
const std::string kSeededPet(devserver::GameSession::SEEDED_PET_GUID);

// The GUIDs of the strip's filled items, the player's first.
std::vector<std::string> stripGuids(const role::RoleDetailInfo& panel) {
  std::vector<std::string> guids;
  for (const auto& item : panel.teamItems()) {
    if (item->hasRole) guids.push_back(item->guid());
  }
  return guids;
}

// Every picture of the stage has arrived and faded in.
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// A seeded account in the starting town, the development server as a child process and the
// client in this process, headless, on the manual clock. A tap on the toolbar's head opens the
// character panel with the player and the carried pets; a double tap on a worn item takes it
// off through the server and opens the bag, in the panel's place, holding it. A tap on the seeded second player
// standing in the town opens his head card, whose view button asks his detail again and opens
// the inspection panel on him. Writes its screenshots of both panels next to the test.
TEST(RoleEndToEndTest, ThePanelTakesOffAnItemAndTheHeadCardOpensTheInspection) {
  apptest::DevServerRun run;
  std::string role;
  std::vector<devserver::PetRow> pets;
  {
    devserver::Accounts seeded(run.accounts());
    const auto made = seeded.create("e2e-wearer", "张三", 1);
    ASSERT_TRUE(made.role);
    role = made.role->guid;
    seeded.setStats(role, {.level = 30, .silver = 1000, .ingots = 500});
    pets = seeded.pets(role);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-wearer"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();

  ASSERT_TRUE(pumpUntil(loop, [&stage] { return scene::MapStatic::mapStage() == &stage; }))
      << run.log();
  core::View& view = core::View::getInstance();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return view.townMap()->inMap() &&
           character::PetData::getPetNum(character::PetData::PET_VECTOR_LIST) ==
               static_cast<int>(pets.size()) &&
           ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_EQUIP) > 0;
  })) << run.log();

  // The toolbar's head opens the own panel on its strip: the player, then the carried pets.
  const auto head = [&view]() -> platform::DisplayObjectPtr {
    const auto toolbar = std::dynamic_pointer_cast<hud::ToolBar>(view.toolbar()->layout());
    return toolbar ? toolbar->roleHead()->getChildByName("_Head") : nullptr;
  };
  const auto own = view.roleDetailInfo();
  ASSERT_TRUE(tapPastAnnouncement(loop, stage, head, [&own] { return own->inStage(); }))
      << run.log();
  const auto panel = std::dynamic_pointer_cast<role::RoleDetailInfo>(own->layout());
  ASSERT_TRUE(panel);
  std::vector<std::string> expected{role};
  for (const devserver::PetRow& pet : pets) expected.push_back(pet.guid);
  EXPECT_EQ(stripGuids(*panel), expected);

  // The player page; a double tap on the first worn item sends UseItem, and the server's move
  // puts it into the bag, which opens.
  support::pointAndTap(stage, *panel->teamItems()[0]->content());
  ASSERT_EQ(panel->mode(), role::RoleDetailInfo::Mode::Player);
  const items::BoxGrid* worn = nullptr;
  for (const auto& grid : own->grids()) {
    if (grid->item() && worn == nullptr) worn = grid.get();
  }
  ASSERT_NE(worn, nullptr);
  const std::string item = worn->item()->guid();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return worn->box()->content()->stage() != nullptr && picturesSettled();
  }));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_CHARACTER_SCREENSHOT));
  support::pointAndTap(stage, *worn->box()->content());
  loop.advance(100);
  support::pointAndTap(stage, *worn->box()->content());
  const auto bag = view.pack();
  const auto inBag = [&item] {
    const auto found = items::ItemBase::GetItemByGUID(item);
    return found && found->vectorType() == ItemData::EM_ITEM_CONTAINER_BAG;
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return inBag() && bag->inStage() && bag->layout(); }))
      << run.log();
  EXPECT_NE(run.log().find("UseItem(action:8): took off " + item), std::string::npos) << run.log();
  const int slot = items::ItemBase::GetItemByGUID(item)->vectorPos();
  ASSERT_GT(bag->grids().size(), static_cast<std::size_t>(slot));
  ASSERT_TRUE(bag->grids()[static_cast<std::size_t>(slot)]->item());
  EXPECT_EQ(bag->grids()[static_cast<std::size_t>(slot)]->item()->guid(), item);
  EXPECT_EQ(ItemData::getItem(ItemData::EM_ITEM_CONTAINER_EQUIP, worn->index), nullptr);
  EXPECT_FALSE(own->inStage()) << "the bag takes the panel's place";
  bag->close();

  // The seeded player stands in the town; a tap on his figure opens his head card, which his
  // detail fills.
  const auto town = view.townMap()->town();
  const auto figure = [&town]() -> platform::DisplayObjectPtr {
    const auto found = town->players().find(kSeeded);
    if (found == town->players().end() || found->second->width() <= 0) return nullptr;
    return found->second;
  };
  // Tapped until the scene hands the card the player, so that one detail request goes out.
  const auto card = view.otherHead();
  ASSERT_TRUE(tapPastAnnouncement(loop, stage, figure, [&card] {
    return card->_playerInfo != nullptr;
  })) << run.log();
  EXPECT_EQ(card->_playerInfo->id, kSeeded);
  ASSERT_TRUE(pumpUntil(loop, [&card] { return card->inStage(); })) << run.log();
  const auto layout = std::dynamic_pointer_cast<role::OtherHead>(card->layout());
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->x(), role::OtherHeadView::X);
  EXPECT_EQ(layout->y(), role::OtherHeadView::Y);
  ASSERT_TRUE(pumpUntil(loop, [&] { return layout->nameText()->text() == "李四"; })) << run.log();
  EXPECT_EQ(card->guid(), kSeeded);

  // Its view button asks the detail once more (past the request layer's repeat guard) and the
  // inspection panel opens on that player and his pet, in read mode.
  const std::string asked = "Get_OtherPlayer_Detail(action:";
  const std::size_t before = count(run.log(), asked);
  loop.advance(250);
  const auto inspection = view.otherRoleDetailInfo();
  if (view.functionOpen()->inStage()) view.functionOpen()->close();
  support::pointAndTap(stage, *layout->btnMsg());
  ASSERT_TRUE(pumpUntil(loop, [&inspection] { return inspection->inStage(); })) << run.log();
  EXPECT_EQ(count(run.log(), asked), before + 1) << run.log();
  const auto other = std::dynamic_pointer_cast<role::RoleDetailInfo>(inspection->layout());
  ASSERT_TRUE(other);
  EXPECT_TRUE(other->readMode());
  EXPECT_EQ(stripGuids(*other), (std::vector<std::string>{kSeeded, kSeededPet}));
  support::pointAndTap(stage, *other->teamItems()[0]->content());
  EXPECT_EQ(other->mode(), role::RoleDetailInfo::Mode::Player);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_INSPECT_SCREENSHOT));
}

}  // namespace
