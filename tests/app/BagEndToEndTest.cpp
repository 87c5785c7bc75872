#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/ItemStore.h"
#include "items/BoxGrid.h"
#include "items/IBox.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/PackageView.h"
#include "items/WareHouseView.h"
#include "launcher/InitLoadingView.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Sprite.h"
#include "scene/Map.h"
#include "scene/MapStatic.h"
#include "shell/tip/Tip.h"
#include "support/Tap.h"
#include "ui/Image.h"

namespace {

using apptest::pumpUntil;
using devserver::ItemStore;
using devserver::StoredItem;
using items::ItemData;

constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;
constexpr int kWare = ItemData::EM_ITEM_CONTAINER_STORAGE;

// What the account holds: a potion stack, a sword, a stack of stones and a shirt in the bag,
// more stones in the warehouse.
const std::vector<StoredItem>& seededItems() {
  static const std::vector<StoredItem> list = {
      {ItemStore::BAG, 0, "00000000e2e0b000", 12010001, 5},
      {ItemStore::BAG, 1, "00000000e2e0b001", 10010001, 1},
      {ItemStore::BAG, 2, "00000000e2e0b002", 12040001, 3},
      {ItemStore::BAG, 4, "00000000e2e0b004", 10020001, 1},
      {ItemStore::WAREHOUSE, 0, "00000000e2e0a000", 12040001, 10},
  };
  return list;
}

// A pointer over the slot, then a press and release on it, as a player's tap.
void tapSlot(platform::Stage& stage, const items::BoxGrid& grid) {
  support::pointAndTap(stage, *grid.box()->content());
}

// Every item of the windows shows its picture: decoded, shared by address and faded in.
bool pictured(const std::vector<std::unique_ptr<items::BoxGrid>>& grids) {
  for (const auto& grid : grids) {
    if (!grid->item()) continue;
    const auto cached = ui::Image::cache().find(grid->item()->icon());
    if (cached == ui::Image::cache().end() ||
        !std::holds_alternative<platform::BitmapDataPtr>(cached->second)) {
      return false;
    }
  }
  return ui::Image::queuedCompletions() == 0 && ui::Image::fading() == 0;
}

std::string guidAt(const items::BoxGrid& grid) {
  return grid.item() ? grid.item()->guid() : std::string("(empty)");
}

// The account seeded with items in the development server's file, the server as a child
// process and the client in this process, headless, on the manual clock: the listings fill
// the bag, both windows open, a double tap stores a stack in the warehouse and the server's
// answer redraws both; a tap pins an item's tooltip.
TEST(BagEndToEndTest, ADoubleTapStoresAStackAndBothWindowsRedrawFromTheServersAnswer) {
  apptest::DevServerRun run;
  std::string role;
  {
    devserver::Accounts seeded(run.accounts());
    const auto made = seeded.create("e2e-keeper", "管家", 1);
    ASSERT_TRUE(made.role);
    role = made.role->guid;
    for (const StoredItem& item : seededItems()) seeded.items().put(role, item);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-keeper"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();

  // The game is entered once the scene statics point at the stage; the login's listings
  // have filled the bag by then.
  ASSERT_TRUE(pumpUntil(loop, [&stage] {
    return scene::MapStatic::mapStage() == &stage && ItemData::GetItemNumByContiner(kBag) == 4;
  })) << run.log();
  core::View& view = core::View::getInstance();
  view.getView<launcher::InitLoadingView>()->close();
  view.hideLoading();
  // The game screen's scene factory, whose tip box frames the tooltip's picture.
  scene::Map::install();

  const auto bag = view.pack();
  bag->show();
  ASSERT_TRUE(pumpUntil(loop, [&bag] { return bag->layout() != nullptr; }));
  const auto ware = view.wareHouse();
  ware->show();
  ASSERT_TRUE(pumpUntil(loop, [&ware] {
    return ware->layout() != nullptr && ItemData::GetItemNumByContiner(kWare) == 1;
  })) << run.log();
  for (const StoredItem& item : seededItems()) {
    const auto& grids = item.container == ItemStore::BAG ? bag->grids() : ware->grids();
    ASSERT_GT(grids.size(), static_cast<std::size_t>(item.slot));
    EXPECT_EQ(guidAt(*grids[item.slot]), item.guid) << item.container << "/" << item.slot;
  }

  // Two taps 100 ms apart on the stones: the move leaves, the server's 203 moves them into
  // the warehouse's first free slot and both windows show it.
  const items::BoxGrid& stones = *bag->grids()[2];
  tapSlot(stage, stones);
  loop.advance(100);
  tapSlot(stage, stones);
  ASSERT_TRUE(pumpUntil(loop, [] {
    return !ItemData::getItem(kBag, 2) && ItemData::getItem(kWare, 1) != nullptr;
  })) << run.log();
  const std::string log = run.log();
  const auto answered = log.find("MoveItem(");
  ASSERT_NE(answered, std::string::npos) << log;
  EXPECT_EQ(log.substr(log.find("): ", answered), 7), "): 3/1\n") << "into warehouse slot 1";
  EXPECT_EQ(ItemData::getItem(kWare, 1)->guid(), "00000000e2e0b002");
  EXPECT_EQ(guidAt(*bag->grids()[2]), "(empty)");
  EXPECT_EQ(guidAt(*ware->grids()[1]), "00000000e2e0b002");
  EXPECT_EQ(guidAt(*bag->grids()[1]), "00000000e2e0b001") << "the other slots stay";
  {
    devserver::Accounts stored(run.accounts());
    const auto moved = stored.items().at(role, ItemStore::WAREHOUSE, 1);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->guid, "00000000e2e0b002");
    EXPECT_FALSE(stored.items().at(role, ItemStore::BAG, 2));
  }

  // A tap on the sword pins its tooltip on the tip layer once the double-tap wait is over.
  const auto tipLayer = view.structure()->tipLayer();
  const int shown = tipLayer->numChildren();
  tapSlot(stage, *bag->grids()[1]);
  loop.advance(items::BoxGrid::kClickCheckMs + 50);
  ASSERT_TRUE(pumpUntil(loop, [] { return shell::Tip::getInstance().hasOpened(); }));
  EXPECT_EQ(tipLayer->numChildren(), shown + 1);
  ASSERT_TRUE(pumpUntil(loop, [&] { return pictured(bag->grids()) && pictured(ware->grids()); }))
      << "the item pictures load from the server's web port";
  EXPECT_TRUE(session.window().saveScreenshot(VORN_BAG_SCREENSHOT));
}

}  // namespace
