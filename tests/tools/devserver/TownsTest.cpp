#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/protocols/DataUtils.h"
#include "devserver/DevServer.h"
#include "devserver/Towns.h"
#include "scene/MapInfo.h"
#include "scene/MapStatic.h"
#include "town/PlayerBaseAttrEnum.h"

namespace devserver {
namespace {

// The frames each player was sent: reply number and the GUID that opens the body.
struct Inbox {
  Towns::Send sender() {
    return [this](int number, const platform::ByteArray& body) {
      platform::ByteArray copy = body;
      copy.setPosition(0);
      copy.setEndian(platform::Endian::Little);
      frames.emplace_back(number, core::DataUtils::read(core::DataUtils::GuidUtil, copy).asText());
    };
  }
  std::vector<std::pair<int, std::string>> frames;
};

TEST(TownsTest, WalkersAreAnnouncedToArrivalsAndMoveRoundTheirSquare) {
  asio::io_context io;
  Towns towns(io);
  towns.addWalkers(2, 1, 400, 300);
  Inbox mine;
  Inbox elsewhere;
  towns.enter({.guid = "me", .name = "me", .roleId = 1, .townId = 1}, mine.sender());
  towns.enter({.guid = "far", .name = "far", .roleId = 1, .townId = 2}, elsewhere.sender());
  towns.announce("me");
  const std::string first = "0000walker000001";
  const std::string second = "0000walker000002";
  EXPECT_EQ(mine.frames,
            (std::vector<std::pair<int, std::string>>{{104, "me"}, {104, first}, {104, second}}));
  mine.frames.clear();

  for (int step = 0; step < 4; ++step) towns.walkAll();
  EXPECT_EQ(mine.frames.size(), 8U);
  EXPECT_EQ(mine.frames.front(), (std::pair<int, std::string>{122, first}));
  EXPECT_DOUBLE_EQ(towns.find(first)->x, 400) << "four steps close the round";
  EXPECT_DOUBLE_EQ(towns.find(second)->x, 490);
  EXPECT_EQ(elsewhere.frames.size(), 0U);

  towns.leave("me");
  towns.leave("me");
  EXPECT_EQ(towns.find("me"), nullptr);
}

// The starting town's walk grid, as the client reads it.
scene::MapInfo startingTown() {
  std::ifstream in(VORN_ASSET_DIR "/assets/map/town/YueHeCun/config.xml", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  scene::MapInfo town;
  EXPECT_EQ(town.read(text.data(), text.size()), "");
  return town;
}

bool walkable(const scene::MapInfo& town, double x, double y) {
  const double cell = scene::MapInfo::CellSize / scene::MapStatic::Scale;
  const int column = static_cast<int>(x / cell);
  const int row = static_cast<int>(y / cell);
  return row >= 0 && row < town.mapH && column >= 0 && column < town.mapW &&
         town.barriers[row][column] == 1;
}

// The most walkers the server takes, seated where the server seats them: each on a walkable
// spot of its own, and those of one lattice far enough apart that their names do not overlap,
// at every step of their round.
TEST(TownsTest, WalkersAreSeatedApartOnWalkableGroundAndStayApartWhileWalking) {
  asio::io_context io;
  Towns towns(io);
  constexpr int kCount = 200;
  towns.addWalkers(kCount, 1, DevServer::WALKERS_X, DevServer::WALKERS_Y);
  const scene::MapInfo town = startingTown();
  const auto spots = [&towns] {
    std::vector<std::pair<double, double>> all;
    for (int i = 1; i <= kCount; ++i) {
      char guid[17];
      std::snprintf(guid, sizeof guid, "0000walker%06d", i);
      const Towns::Figure* figure = towns.find(guid);
      if (figure == nullptr) ADD_FAILURE() << guid << " is not standing";
      all.emplace_back(figure ? figure->x : 0, figure ? figure->y : 0);
    }
    return all;
  };
  for (int step = 0; step < 5; ++step) {
    const auto all = spots();
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), all.size()) << "step " << step;
    for (std::size_t a = 0; a < all.size(); ++a) {
      EXPECT_TRUE(walkable(town, all[a].first, all[a].second))
          << a + 1 << " at (" << all[a].first << ", " << all[a].second << ") step " << step;
    }
    for (std::size_t a = 0; a < 50; ++a) {
      for (std::size_t b = a + 1; b < 50; ++b) {
        const double dx = std::abs(all[a].first - all[b].first);
        const double dy = std::abs(all[a].second - all[b].second);
        EXPECT_TRUE(dx >= 90 || dy >= 50) << a + 1 << " and " << b + 1 << " at step " << step;
      }
    }
    towns.walkAll();
  }
}

// The family fields of a 104 as the client reads them: the family GUID, the dead flag and the
// family's name; empty when the mask carries none of them.
struct FamilyFields {
  std::string family;
  int dead = -1;
  std::string name;
};

FamilyFields familyFields(platform::ByteArray body) {
  using E = town::PlayerBaseAttrEnum;
  using core::DataUtils;
  body.setPosition(0);
  body.setEndian(platform::Endian::Little);
  DataUtils::read(DataUtils::GuidUtil, body);
  const std::uint32_t mask = body.readUnsignedInt();
  FamilyFields fields;
  if ((mask >> E::FAMILY_ID & 1U) == 0) return fields;
  body.readUTFBytes(DataUtils::SIZE32);  // name
  body.readInt();                        // model
  body.readBytes(3 * 4);                 // position and speed
  body.readUnsignedInt();                // state
  fields.family = DataUtils::read(DataUtils::GuidUtil, body).asText();
  body.readByte();  // war state
  fields.dead = body.readByte();
  if (mask >> E::FAMILY_NAME & 1U) fields.name = body.readUTFBytes(DataUtils::SIZE32);
  return fields;
}

// The last 104 a player was sent.
struct LastBaseAttrs {
  Towns::Send sender() {
    return [this](int number, const platform::ByteArray& body) {
      if (number == 104) last = familyFields(body);
    };
  }
  FamilyFields last;
};

// In a family war scene each player's 104 names its family by GUID and by name, so that the
// label over every avatar, the own one too, shows the family.
TEST(TownsTest, AWarScenesPlayersComeWithTheirFamilysNameAndATownsWithout) {
  asio::io_context io;
  Towns towns(io);
  LastBaseAttrs mine;
  LastBaseAttrs other;
  towns.enter({.guid = "me", .name = "me", .roleId = 1, .townId = 900101}, mine.sender(),
              "00000000000000f1", "青龙堂");
  towns.enter({.guid = "foe", .name = "foe", .roleId = 1, .townId = 900101}, other.sender(),
              "00000000000000f2", "白虎堂");
  towns.announce("me");
  EXPECT_EQ(mine.last.family, "00000000000000f2") << "the other's 104 comes last";
  EXPECT_EQ(mine.last.name, "白虎堂");
  EXPECT_EQ(other.last.family, "00000000000000f1");
  EXPECT_EQ(other.last.name, "青龙堂");
  towns.announce("foe");
  EXPECT_EQ(other.last.name, "青龙堂");
  EXPECT_EQ(mine.last.name, "白虎堂");

  LastBaseAttrs townsman;
  towns.enter({.guid = "villager", .name = "villager", .roleId = 1, .townId = 1},
              townsman.sender());
  towns.announce("villager");
  EXPECT_EQ(townsman.last.family, "");
  EXPECT_EQ(townsman.last.name, "");
}

// A player who lies dead stands again by itself when its countdown ends; standing again
// sooner, or leaving the town, ends the countdown without a second revive.
TEST(TownsTest, TheDeadStandAgainWhenTheirCountdownEndsAndOnlyOnce) {
  asio::io_context io;
  Towns towns(io);
  LastBaseAttrs mine;
  towns.enter({.guid = "me", .name = "me", .roleId = 1, .townId = 900101}, mine.sender(),
              "00000000000000f1", "青龙堂");
  int revived = 0;
  towns.lieDead("me", std::chrono::seconds(0), [&] {
    ++revived;
    EXPECT_TRUE(towns.isDead("me")) << "the revive's push goes out before the 104";
  });
  EXPECT_TRUE(towns.isDead("me"));
  EXPECT_EQ(mine.last.dead, 1);
  io.run();
  EXPECT_EQ(revived, 1);
  EXPECT_FALSE(towns.isDead("me"));
  EXPECT_EQ(mine.last.dead, 0);

  io.restart();
  towns.lieDead("me", std::chrono::hours(1), [&] { ++revived; });
  towns.setDead("me", false);  // bought back at once
  towns.lieDead("me", std::chrono::hours(1), [&] { ++revived; });
  towns.leave("me");
  io.run();
  EXPECT_EQ(revived, 1);
}

}  // namespace
}  // namespace devserver
