/*
 * Drives the equipment window against a fake connection: items are put straight into the shared
 * item containers, the window's slots are clicked or dragged, and the bytes the client sends are
 * read back. The fixture builds its state in a fixed order, with the strip file and the item table
 * first, then the worn weapon, then the window. The tests then look at the slots through `slot()`
 * and at the number of an outgoing request through `sentNumber()`. Containers and the effect flag
 * are static, so they outlive one test and are set or cleared by the fixture.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RoleInfoFixture.h"
#include "core/mvc/window/View.h"
#include "items/BoxGrid.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "items/PackageView.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"
#include "role/MCRoleBox.h"
#include "role/Role.h"
#include "role/RoleView.h"
#include "shell/effects/MovieEffect.h"
#include "ui/Label.h"

namespace role {
namespace {

using items::BoxGrid;
using items::ItemData;

constexpr int kWeapon = 10010001;
constexpr int kHat = 10040001;

class RoleViewTest : public testing::RolePanelFixture {
 protected:
  RoleViewTest() {
    const std::string file = std::string("assets/role") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    // The two items differ in `equippoint`, 0 for the weapon and 3 for the hat. Those are also the
    // indexes of the slots that accept them in the tests below, so changing one here breaks the
    // slot tests.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <equips>
        <equip id="10010001" name="铁剑" color="ffffff" icon="sword" price="10" rule="3"
          equippoint="0" attack="10" defense="0" hp="0" professionNeed="-1" formula="-1"/>
        <equip id="10040001" name="布帽" color="ffffff" icon="hat" price="10" rule="3"
          equippoint="3" attack="0" defense="5" hp="0" professionNeed="-1" formula="-1"/>
      </equips>
    </Config>)");
    // Runs after the configuration is in place and before `place()` creates the first item from an
    // id in that table.
    items::ItemType::init();
    ctrl.playerCtrl()->ownData->roleInfo.name = "阿飞";
    worn = place(ItemData::EM_ITEM_CONTAINER_EQUIP, 0, kWeapon, "00000000000000a1");
    // Static, so a test that left it true would otherwise make this first opening play the effect.
    RoleView::bshowtipEffect = false;
    window = view->role();
    window->show();
    // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(waitFor([this] { return window->inStage(); }));
  }
  ~RoleViewTest() override {
    ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_EQUIP);
    ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_BAG);
  }

  // The guid and the value are set through a record before the item enters the container. The same
  // pointer goes in and comes back, which lets a test compare a slot's item with `worn` by
  // identity.
  static std::shared_ptr<items::ItemBase> place(int container, int slot, int id,
                                                const std::string& guid) {
    auto item = items::ItemBase::CreateItem(id);
    items::ItemBase::Record record;
    record.guid = guid;
    record.value = 1;
    item->applyRecord(record);
    ItemData::addItem(container, item, slot, false);
    return item;
  }
  BoxGrid& slot(int index) { return *window->grids().at(static_cast<std::size_t>(index)); }
  // A bag grid of the given index, over a slot widget of its own.
  static std::unique_ptr<BoxGrid> bagGrid(int index) {
    return std::make_unique<BoxGrid>(index, BoxGrid::TypePack,
                                     std::make_shared<MCRoleBox>("MC_Box_FaBao"));
  }
  // The number of the one request the client sent, whose body has `size` bytes after its
  // 7-byte header.
  int sentNumber(std::size_t size) {
    // The number is the first two bytes, low byte first: 205 arrives as CD 00 and is read as 0xCD
    // | 0 << 8. With fewer than two bytes the result is -1, so a missing request fails the
    // caller's comparison instead of reading past the end.
    const Bytes sent = takeSent(7 + size);
    EXPECT_EQ(sent.size(), 7 + size);
    return sent.size() < 2 ? -1 : sent[0] | (sent[1] << 8);
  }

  std::shared_ptr<items::ItemBase> worn;
  std::shared_ptr<RoleView> window;
};

TEST_F(RoleViewTest, OpensWithTheWornItemsTheAttributesAndNoTabs) {
  const auto layout = std::dynamic_pointer_cast<Role>(window->layout());
  ASSERT_TRUE(layout);
  EXPECT_EQ(slot(0).item(), worn);
  EXPECT_FALSE(slot(3).item());
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(layout->getChild("_name"))->text(), "阿飞");
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(layout->getChild("_rank"))->text(), "0");
  EXPECT_FALSE(layout->getChild("_tab0")->visible());
  EXPECT_FALSE(layout->getChild("_tab1")->visible());
  EXPECT_EQ(layout->boxList().size(), 10u);
}

TEST_F(RoleViewTest, TakingOffSendsUseItemAndOpensTheBagBesideTheWindow) {
  ASSERT_FALSE(view->pack()->inStage());
  // The worn weapon is taken off by a double click; the request has a 66-byte body, 73 bytes with
  // the header.
  slot(0).onDoubleClick(slot(0));
  EXPECT_EQ(sentNumber(66), 205);
  EXPECT_TRUE(waitFor([this] { return view->pack()->inStage(); }));
  EXPECT_TRUE(window->inStage()) << "the bag pairs with the equipment window";
}

TEST_F(RoleViewTest, ADragOntoABagSlotMovesTheItemAndEmptiesTheSlotAtOnce) {
  // Slot 4 is another equipment slot and the null target stands for a drop on no grid at all;
  // neither may change slot 0.
  slot(0).onDrag(slot(0), &slot(4));
  slot(0).onDrag(slot(0), nullptr);
  EXPECT_EQ(slot(0).item(), worn) << "beside the window or onto a slot: nothing";
  const auto bag = bagGrid(5);
  slot(0).onDrag(slot(0), bag.get());
  // Checked with no server answer in between: the slot empties on the drop itself.
  EXPECT_FALSE(slot(0).item());
  EXPECT_EQ(sentNumber(64), 206);
}

TEST_F(RoleViewTest, ASlotTakesABagItemOnlyOfItsOwnKind) {
  const auto bag = bagGrid(0);
  // The bag grid's own index plays no part in the match: it stays 0 while the item in it changes
  // from weapon to hat, and the accepting slot changes from 0 to 3.
  bag->setItem(place(ItemData::EM_ITEM_CONTAINER_BAG, 0, kWeapon, "00000000000000b1"));
  EXPECT_TRUE(slot(0).canTake(*bag));
  EXPECT_FALSE(slot(3).canTake(*bag)) << "a weapon on the hat slot";
  bag->setItem(place(ItemData::EM_ITEM_CONTAINER_BAG, 1, kHat, "00000000000000b2"));
  EXPECT_TRUE(slot(3).canTake(*bag));
  EXPECT_FALSE(slot(0).canTake(*bag));
  EXPECT_FALSE(slot(0).canTake(slot(3))) << "from another equipment slot";
}

TEST_F(RoleViewTest, TheGuidesFlagPlaysTheEffectOnEverySlotAtTheNextOpeningOnly) {
  // The fixture has already opened the window with the flag off, so it has to be closed before a
  // new opening can pick the flag up.
  window->close();
  RoleView::bshowtipEffect = true;
  window->show();
  ASSERT_TRUE(waitFor([this] { return window->inStage(); }));
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(window->effect(i)) << i;
    EXPECT_EQ(window->effect(i)->parent(), slot(i).box()->content()) << i;
  }
  EXPECT_FALSE(RoleView::bshowtipEffect);
  RoleView::bshowtipEffect = true;
  window->close();
  window->updateEquips();
  EXPECT_FALSE(RoleView::bshowtipEffect) << "a refresh while closed clears the flag";
}

}  // namespace
}  // namespace role
