#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "CommandLine.h"
#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "character/PlayerInfoRequestEnum.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

constexpr auto kDeadline = std::chrono::seconds(60);

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Two accounts seeded into the development server's file, the server as a child process and
// the client in this process, headless: the own player's values come from the server's
// detail, and an inspection fills the shared slot with the other player's.
TEST(PlayerEndToEndTest, OwnDetailArrivesAfterLoginAndAnInspectionFillsTheSlot) {
  support::TempDir dir;
  const auto accounts = dir / "accounts.sqlite";
  std::string bobGuid;
  std::vector<devserver::PetRow> alicePets;
  {
    devserver::Accounts seeded(accounts);
    const auto alice = seeded.create("e2e-alice", "Alice", 1);
    const auto bob = seeded.create("e2e-bob", "Bob", 4);
    ASSERT_TRUE(alice.role && bob.role);
    bobGuid = bob.role->guid;
    seeded.setStats(alice.role->guid,
                    {.level = 23, .exp = 5, .silver = 123456, .ingots = 789, .vipLevel = 3});
    seeded.setStats(bobGuid, {.level = 41});
    alicePets = seeded.pets(alice.role->guid);
  }
  support::ChildProcess server(
      VORN_DEVSERVER_EXE, {"--http-port", "0", "--game-port", "0", "--resources", VORN_ASSET_DIR,
                           "--db", accounts.string(), "--log", (dir / "devserver.log").string(),
                           "--settings", VORN_DEV_SETTINGS});
  const std::string ports = server.firstLine();
  unsigned http = 0;
  unsigned game = 0;
  ASSERT_EQ(std::sscanf(ports.c_str(), "http=%u game=%u", &http, &game), 2) << ports;

  ClientSession session(CommandLine::parse(
      {"--headless", "--server", "127.0.0.1:" + std::to_string(game), "--resources",
       "http://127.0.0.1:" + std::to_string(http) + "/", "--package", VORN_ASSET_DIR, "--storage",
       (dir / "storage").string(), "--uid", "e2e-alice", "--settings", VORN_DEV_SETTINGS}));
  platform::Loop& loop = session.loop();
  const auto until = [&loop](const std::function<bool()>& done) {
    return loop.runUntil(done, kDeadline);
  };

  // The controller is asked for only once the roots stand, so it finds its model.
  const auto data = [] {
    return core::Data::hasInstance() ? core::Data::getInstance().player() : nullptr;
  };
  ASSERT_TRUE(until([&] { return data() && data()->roleInfo.level == 23; }))
      << readFile(dir / "devserver.log");
  const auto player = core::Controller::getInstance().playerCtrl();
  EXPECT_EQ(player->name(), "Alice");
  EXPECT_EQ(player->coins(), 123456);
  EXPECT_EQ(player->ingot(), 789);
  EXPECT_EQ(player->vipLevel(), 3);
  core::View& view = core::View::getInstance();
  EXPECT_TRUE(view.coinEnough(123456));
  EXPECT_FALSE(view.ingotEnough(790));

  // The pet store holds the server's pets of the role, in their slots.
  ASSERT_TRUE(until(
      [] { return character::PetData::getPetNum(character::PetData::PET_VECTOR_LIST) == 2; }));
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
  ASSERT_TRUE(until([&] { return other->roleInfo()->name == "Bob"; }));
  EXPECT_EQ(other->roleInfo()->id, bobGuid);
  EXPECT_EQ(other->roleInfo()->level, 41);
  EXPECT_EQ(player->level(), 23);
}

}  // namespace
