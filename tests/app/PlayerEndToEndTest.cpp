#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "character/PlayerInfoRequestEnum.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"

namespace {

using apptest::runUntil;

// Two accounts seeded into the development server's file, the server as a child process and
// the client in this process, headless: the own player's values come from the server's
// detail, and an inspection fills the shared slot with the other player's.
TEST(PlayerEndToEndTest, OwnDetailArrivesAfterLoginAndAnInspectionFillsTheSlot) {
  apptest::DevServerRun run;
  std::string bobGuid;
  std::vector<devserver::PetRow> alicePets;
  {
    devserver::Accounts seeded(run.accounts());
    const auto alice = seeded.create("e2e-alice", "Alice", 1);
    const auto bob = seeded.create("e2e-bob", "Bob", 4);
    ASSERT_TRUE(alice.role && bob.role);
    bobGuid = bob.role->guid;
    seeded.setStats(alice.role->guid,
                    {.level = 23, .exp = 5, .silver = 123456, .ingots = 789, .vipLevel = 3});
    seeded.setStats(bobGuid, {.level = 41});
    alicePets = seeded.pets(alice.role->guid);
  }
  ASSERT_TRUE(run.start()) << run.ports;

  ClientSession session(run.client("e2e-alice"));
  platform::Loop& loop = session.loop();

  // The controller is asked for only once the roots stand, so it finds its model.
  const auto data = [] {
    return core::Data::hasInstance() ? core::Data::getInstance().player() : nullptr;
  };
  ASSERT_TRUE(runUntil(loop, [&] { return data() && data()->roleInfo.level == 23; })) << run.log();
  const auto player = core::Controller::getInstance().playerCtrl();
  EXPECT_EQ(player->name(), "Alice");
  EXPECT_EQ(player->coins(), 123456);
  EXPECT_EQ(player->ingot(), 789);
  EXPECT_EQ(player->vipLevel(), 3);
  core::View& view = core::View::getInstance();
  EXPECT_TRUE(view.coinEnough(123456));
  EXPECT_FALSE(view.ingotEnough(790));

  // The pet store holds the server's pets of the role, in their slots.
  ASSERT_TRUE(runUntil(loop, [] {
    return character::PetData::getPetNum(character::PetData::PET_VECTOR_LIST) == 2;
  }));
  for (const devserver::PetRow& pet : alicePets) {
    const auto held = character::PetData::GetPet(character::PetData::PET_VECTOR_LIST, pet.slot);
    ASSERT_NE(held, nullptr) << pet.slot;
    EXPECT_EQ(held->guid, pet.guid);
    EXPECT_EQ(held->info.name, pet.name);
    EXPECT_EQ(held->info.level, pet.level);
  }

  core::Data::getInstance().call(character::Mod_Player::Get_OtherPlayer_Detail, {},
                                 {bobGuid, character::PlayerInfoRequestEnum::DEFAULT});
  const auto other = core::Controller::getInstance().otherPlayerCtrl();
  ASSERT_TRUE(runUntil(loop, [&] { return other->roleInfo()->name == "Bob"; }));
  EXPECT_EQ(other->roleInfo()->id, bobGuid);
  EXPECT_EQ(other->roleInfo()->level, 41);
  EXPECT_EQ(player->level(), 23);
}

}  // namespace
