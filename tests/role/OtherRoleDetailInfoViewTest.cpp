/*
 * Checks the detail panel of another player, which opens only after two messages. A lookup sends
 * the request and starts following the pets message; the player's detail comes next, and the pets
 * of that same player then open the panel. Messages are played in by filling the shared data and
 * dispatching, so the panel itself has to tell whose data it got. The own panel listens to the
 * same pets message, which is why listener counts are compared around opening and closing.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InspectedDetail.h"
#include "RoleInfoFixture.h"
#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "formation/DeployController.h"
#include "items/BoxGrid.h"
#include "platform/core/ByteArray.h"
#include "role/OtherRoleDetailInfoView.h"
#include "role/RoleDetailInfo.h"
#include "role/RoleDetailInfoView.h"
#include "role/RoleTeamItem.h"

namespace role {
namespace {

using character::Mod_Player;
using character::PetData;

constexpr const char* kOwn = "00000001000000aa";
constexpr const char* kAsked = "00000001000000bb";
constexpr const char* kStranger = "00000001000000cc";

class OtherRoleDetailInfoViewTest : public testing::RolePanelFixture {
 protected:
  OtherRoleDetailInfoViewTest() {
    data.player()->playerId = kOwn;
    ctrl.playerCtrl()->ownData->playerId = kOwn;
    ctrl.otherPlayerCtrl()->ownData = data.otherPlayer();
    ctrl.deployCtrl()->ownData = data.deploy();
    inspection = view->otherRoleDetailInfo();
  }

  void detail(const std::string& guid, const std::string& name, int level) {
    testing::inspectedDetail(data, guid, name, level);
  }
  // The pets message of an owner: the carried list resized to `size`, then `pets` (GUID and
  // name) in its first slots.
  void pets(const std::string& owner, int size,
            const std::vector<std::pair<std::string, std::string>>& list) {
    resizePets(owner, size);
    // The own list is addressed by this all-f owner, not by kOwn. The flag picks the kind of pet
    // that is created and goes on to addPet, so both have to agree.
    const bool own = owner == "ffffffffffffffff";
    int slot = 0;
    for (const auto& [guid, name] : list) {
      const auto pet = own ? PetData::newPet() : PetData::newOtherPet();
      pet->guid = guid;
      pet->info.id = guid;
      pet->info.name = name;
      pet->info.level = 10;
      PetData::addPet(PetData::PET_VECTOR_LIST, pet, slot++, false, own);
    }
    // Dispatched once, after the list is complete, so listeners see the new size and the pets
    // together. The message names no owner; a listener has to look that up in the data.
    data.dispatch(Mod_Player::NewPet.module, Mod_Player::NewPet.action);
  }
  std::shared_ptr<RoleDetailInfo> panel() const {
    return std::dynamic_pointer_cast<RoleDetailInfo>(inspection->layout());
  }
  // Skips items without a role, so empty and locked places do not count. The result keeps the
  // strip's order: the player first, then the pets.
  std::vector<std::string> stripGuids() const {
    std::vector<std::string> guids;
    for (const auto& item : panel()->teamItems()) {
      if (item->hasRole) guids.push_back(item->guid());
    }
    return guids;
  }
  std::size_t newPetListeners() const {
    return data.listenerCount(Mod_Player::NewPet.module, Mod_Player::NewPet.action);
  }

  std::shared_ptr<OtherRoleDetailInfoView> inspection;
};

TEST_F(OtherRoleDetailInfoViewTest, LookupSendsTheGuidAndThePurposeIn24Bytes) {
  inspection->lookup(kAsked, character::PlayerInfoRequestEnum::TOWER);
  const Bytes expected = detailRequest(kAsked, character::PlayerInfoRequestEnum::TOWER);
  EXPECT_EQ(expected.size(), 7u + 24u);
  EXPECT_EQ(takeSent(expected.size()), expected);
}

TEST_F(OtherRoleDetailInfoViewTest, AMalformedGuidOrPurposeSendsNothing) {
  struct Case {
    std::string guid;
    int purpose;
  };
  // The GUIDs have 15 characters, 17 characters and a z among the hex digits; the purposes 3 and
  // -1 are out of range. The clock moves on after each case so that a lookup wrongly accepted
  // would reach the server and not be hidden by the interval between requests.
  for (const Case& c : {Case{"00000001000000b", 2}, Case{"00000001000000bbb", 2},
                        Case{"0000000100000zbb", 2}, Case{kAsked, 3}, Case{kAsked, -1}}) {
    inspection->lookup(c.guid, c.purpose);
    loop.advance(300);
  }
  // Purpose 0 is valid, so zero must not be taken for a missing purpose. Its frame being the first
  // and only one received shows that the cases before sent nothing.
  inspection->lookup(kStranger, 0);
  const Bytes expected = detailRequest(kStranger, 0);
  EXPECT_EQ(takeSent(expected.size()), expected) << "only the well-formed lookup went out";
  EXPECT_EQ(game.receivedSize(), 0u);
}

TEST_F(OtherRoleDetailInfoViewTest, TheOwnGuidOpensTheOwnPanel) {
  inspection->lookup(kOwn);
  EXPECT_TRUE(waitFor([this] { return view->roleDetailInfo()->inStage(); }));
  EXPECT_FALSE(inspection->inStage());
  // The single listener belongs to the own panel; the inspection must not start following pets
  // when the lookup is passed on to that panel.
  EXPECT_EQ(newPetListeners(), 1u) << "only the own panel's";
}

TEST_F(OtherRoleDetailInfoViewTest, OnlyThePetsOfThePlayerAskedForOpenThePanelInReadMode) {
  inspection->lookup(kAsked);
  // The right detail alone does not open the panel. The two pets messages after it belong to other
  // owners and must leave the wait in place.
  detail(kAsked, "李四", 30);
  pets("ffffffffffffffff", 6, {});
  pets(kStranger, 5, {{"00000003000000c1", "陌生宠"}});
  loop.advance(50);
  EXPECT_FALSE(inspection->inStage()) << "own pets and someone else's open nothing";

  pets(kAsked, 3, {{"00000003000000b1", "小白"}, {"00000003000000b2", "小黑"}});
  ASSERT_TRUE(waitFor([this] { return inspection->inStage(); }));
  ASSERT_TRUE(panel());
  EXPECT_TRUE(panel()->readMode());
  EXPECT_EQ(panel()->mode(), RoleDetailInfo::Mode::Strip);
  EXPECT_EQ(stripGuids(),
            (std::vector<std::string>{kAsked, "00000003000000b1", "00000003000000b2"}));
  // Item 0 is the player, so carried slot n sits in item n + 1: three slots fill items 1 to 3, and
  // item 4 is the first locked one.
  const auto& items = panel()->teamItems();
  EXPECT_FALSE(items[3]->lock());
  EXPECT_TRUE(items[4]->lock()) << "three carried slots open items 0 to 3";
  for (const auto& grid : inspection->grids()) {
    EXPECT_FALSE(grid->onDoubleClick) << "no slot takes anything off";
    EXPECT_FALSE(grid->onDrag) << "no slot moves anything";
    EXPECT_FALSE(grid->item()) << "no equipment entry leaves the slot empty";
  }
  EXPECT_NE(panel(), std::dynamic_pointer_cast<RoleDetailInfo>(view->roleDetailInfo()->layout()));
  // The own panel has not been shown in this test, so once the inspection stops listening the
  // count falls to 0.
  EXPECT_EQ(newPetListeners(), 0u) << "the render stops following the pets message";

  // Item 2 is the second pet, as item 0 is the player. The tap switches the panel from the strip
  // to the pet.
  tap(items[2]->content());
  EXPECT_EQ(panel()->mode(), RoleDetailInfo::Mode::Pet);
  EXPECT_EQ(inspection->petId(), "00000003000000b2");
}

TEST_F(OtherRoleDetailInfoViewTest, InspectingAnotherPlayerReplacesTheStrip) {
  inspection->lookup(kAsked);
  detail(kAsked, "李四", 30);
  pets(kAsked, 5, {{"00000003000000b1", "小白"}, {"00000003000000b2", "小黑"}});
  ASSERT_TRUE(waitFor([this] { return inspection->inStage(); }));
  // Moves past the interval between requests so that the second lookup goes out.
  loop.advance(300);
  inspection->lookup(kStranger);
  detail(kStranger, "王五", 12);
  // An empty pets message is still needed to finish the second inspection; the strip then holds
  // the player alone, with no pet left over from the first.
  pets(kStranger, 5, {});
  EXPECT_EQ(stripGuids(), (std::vector<std::string>{kStranger}));
}

TEST_F(OtherRoleDetailInfoViewTest, ClosingRunsTheCallbackAndLeavesTheOwnPanelsListener) {
  view->roleDetailInfo()->show();
  ASSERT_TRUE(waitFor([this] { return view->roleDetailInfo()->inStage(); }));
  EXPECT_EQ(newPetListeners(), 1u);
  int closed = 0;
  inspection->setOnClose([&closed] { ++closed; });
  inspection->lookup(kAsked);
  // One listener is the own panel's and one is the waiting inspection's. The render removes the
  // second, so 1 is left.
  EXPECT_EQ(newPetListeners(), 2u);
  detail(kAsked, "李四", 30);
  pets(kAsked, 5, {});
  ASSERT_TRUE(waitFor([this] { return inspection->inStage(); }));
  // The own panel is closed by the inspection opening, but it must keep its listener, which is why
  // the count at the end is 1 and not 0.
  EXPECT_FALSE(view->roleDetailInfo()->inStage()) << "an ordinary window closes the others";
  inspection->close();
  EXPECT_FALSE(inspection->inStage());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(newPetListeners(), 1u) << "the own panel still follows new pets";
}

}  // namespace
}  // namespace role
