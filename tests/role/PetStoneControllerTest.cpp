/*
 * Checks what the pet stone controller reports about the holes of a pet and about the stones held
 * in the bag and the warehouse. The fixture fills the global configuration, builds the item
 * catalogues from it, and adds one own and one inspected pet with identical stones. Each test then
 * puts stacks into the static item containers with hold() and reads the controller's lists, which
 * follow what the containers hold at the moment of the call. Those containers are shared by the
 * whole process, so the destructor empties them again.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PetWindowFixture.h"
#include "character/PetData.h"
#include "core/mvc/registry/Controller.h"
#include "crafting/LingShiType.h"
#include "crafting/PetStoneController.h"
#include "formation/DeployController.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"

namespace role {
namespace {

using items::ItemData;

constexpr int kRed = 16010001;
// The configuration below gives this id, like kLuckTop and kPotion, the result -1: nothing follows
// it, so it can't be merged or upgraded however many are held.
constexpr int kTop = 16010009;
constexpr int kBlue = 16020001;
constexpr int kLuck = 12040001;
constexpr int kLuckTop = 12040009;
constexpr int kPotion = 12010001;
constexpr const char* kOwnPet = "0000000200000001";
constexpr const char* kOtherPet = "00000003000000b1";

class PetStoneControllerTest : public testing::PetWindowPanelFixture {
 protected:
  // The configuration has to be in place before the two init() calls, because the catalogues take
  // names, icons and results from it. Levels 45 and 50 both open four holes, which lets a test
  // tell the first matching row from the last, and no row reaches five.
  PetStoneControllerTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <SpiritStoneEquips>
        <SpiritStoneEquip level="10" stonenum="1"/><SpiritStoneEquip level="20" stonenum="2"/>
        <SpiritStoneEquip level="30" stonenum="3"/><SpiritStoneEquip level="45" stonenum="4"/>
        <SpiritStoneEquip level="50" stonenum="4"/>
      </SpiritStoneEquips>
      <lingshiitems>
        <lingshiitem id="16010001" name="赤灵石" icon="red" result="16010002"/>
        <lingshiitem id="16010009" name="极赤灵石" icon="red9" result="-1"/>
        <lingshiitem id="16020001" name="青灵石" icon="blue" caption="青" result="16020002"/>
      </lingshiitems>
      <commonitems>
        <item id="12040001" name="牌魄" icon="luck" caption="八合一" result="12040002"/>
        <item id="12040009" name="极牌魄" icon="luck9" result="-1"/>
        <item id="12010001" name="药" icon="potion" result="-1"/>
      </commonitems>
    </Config>)");
    crafting::LingShiType::init();
    items::ItemType::init();
    ctrl.deployCtrl()->ownData = data.deploy();
    // Both pets get the same level, hole count and stones, so a difference between their results
    // can come only from who owns them. Hole 2 is open but gets no stone, and holes from 3 on are
    // locked.
    for (const bool own : {true, false}) {
      const auto pet = addPet(0, own ? kOwnPet : kOtherPet, "小白", 30, own);
      pet->stonenNum = 3;
      pet->stoneList[0] = kRed;
      pet->stoneList[1] = kTop;
    }
  }
  ~PetStoneControllerTest() override {
    ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_BAG);
    ItemData::ClearVector(ItemData::EM_ITEM_CONTAINER_STORAGE);
  }

  // Puts a stack straight into a container without a server. The count travels in the record's
  // value, so applyRecord() has to run before the item is added.
  static void hold(int container, int slot, int id, int count) {
    auto item = items::ItemBase::CreateItem(id);
    items::ItemBase::Record record;
    record.guid = "00000000000000d" + std::to_string(slot + container);
    record.value = count;
    item->applyRecord(record);
    ItemData::addItem(container, item, slot, false);
  }
};

TEST_F(PetStoneControllerTest, OpenHolesShowTheServersCountAndLockedOnesTheirLevel) {
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kRed, 2);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 1, kTop, 9);
  auto holes = ctrl.petStoneCtrl()->getMosaicHoleList();
  // Checked before the lookup because operator[] on a map would quietly insert an empty entry for
  // a missing pet.
  ASSERT_EQ(holes.count(kOwnPet), 1u);
  const auto& own = holes[kOwnPet];
  EXPECT_FALSE(own[0]->lock);
  EXPECT_TRUE(own[0]->hasLingShi);
  EXPECT_EQ(own[0]->icon, launcher::URI::lingshiIconUrl() + "red.png");
  EXPECT_FALSE(own[0]->canUpLevel) << "two of the stone are one short";
  // Nine are in the bag, far more than the three an upgrade takes, so it is the result of -1 that
  // refuses it.
  EXPECT_FALSE(own[1]->canUpLevel) << "a stone of the top level";
  EXPECT_FALSE(own[2]->lock);
  EXPECT_FALSE(own[2]->hasLingShi);
  EXPECT_TRUE(own[3]->lock);
  EXPECT_EQ(own[3]->whenOpen, 45) << "the first row of that hole";
  EXPECT_EQ(own[4]->whenOpen, -1) << "no row";

  hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kRed, 1);
  // The list is requested anew after the stock changed: 2 in the bag and 1 in the warehouse make
  // 3. The stone already set in the hole isn't counted, or two in the bag would have been enough
  // before.
  EXPECT_TRUE(ctrl.petStoneCtrl()->getMosaicHoleList()[kOwnPet][0]->canUpLevel)
      << "the bag and the warehouse together hold three";
}

TEST_F(PetStoneControllerTest, AnInspectedPetsStonesNeverOfferAnUpgrade) {
  // Nine stones would be plenty for an own pet, so a refused upgrade here comes from the pet being
  // inspected and not from a shortage.
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kRed, 9);
  auto holes = ctrl.petStoneCtrl()->getMosaicHoleList(false);
  ASSERT_EQ(holes.count(kOtherPet), 1u);
  EXPECT_EQ(holes.count(kOwnPet), 0u);
  EXPECT_TRUE(holes[kOtherPet][0]->hasLingShi);
  EXPECT_FALSE(holes[kOtherPet][0]->canUpLevel);
}

// Stacks of one id are merged into a single entry across both containers, so six stacks give three
// entries, with the luck stone left out. The plain list is ordered by table id downwards, the
// merge list by the number held.
TEST_F(PetStoneControllerTest, StoneListsCountEveryStackOfTheBagAndTheWarehouse) {
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kRed, 5);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 1, kBlue, 7);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 2, kRed, 3);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 3, kLuck, 2);
  hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kRed, 2);
  hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 1, kTop, 40);
  const auto stones = ctrl.petStoneCtrl();

  const auto all = stones->getLingShiList();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].tableId, kBlue) << "highest table id first";
  EXPECT_EQ(all[0].info, "青");
  EXPECT_EQ(all[1].tableId, kTop) << "the top level is listed";
  EXPECT_EQ(all[2].tableId, kRed);
  EXPECT_EQ(all[2].num, 10) << "5 + 3 in the bag and 2 in the warehouse";
  EXPECT_EQ(all[2].name, "赤灵石");

  // Red leads with 10 against blue's 7, although blue has the higher id, which proves the
  // different order. The 40 top stones would come first if they weren't dropped.
  const auto mix = stones->getLingShiList(true);
  ASSERT_EQ(mix.size(), 2u) << "the top level cannot be merged";
  EXPECT_EQ(mix[0].tableId, kRed) << "most held first";
  EXPECT_EQ(mix[1].tableId, kBlue);
}

TEST_F(PetStoneControllerTest, LuckStonesAreTheCommonItemsOfKindFour) {
  // The potion is configured among the common items just like the luck stones, so being a common
  // item isn't enough to be listed.
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kPotion, 9);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 1, kLuckTop, 1);
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 2, kRed, 8);
  hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kLuck, 20);
  const auto stones = ctrl.petStoneCtrl();

  const auto all = stones->getLingPoList();
  ASSERT_EQ(all.size(), 2u) << "neither the potion nor the spirit stone";
  EXPECT_EQ(all[0].tableId, kLuckTop);
  EXPECT_EQ(all[1].tableId, kLuck);
  // The single top stone drops out for its result of -1, leaving the 20 from the warehouse.
  const auto mix = stones->getLingPoList(true);
  ASSERT_EQ(mix.size(), 1u);
  EXPECT_EQ(mix[0].num, 20);
}

}  // namespace
}  // namespace role
