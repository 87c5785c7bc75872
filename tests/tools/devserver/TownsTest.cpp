#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/protocols/DataUtils.h"
#include "devserver/Towns.h"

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
  EXPECT_DOUBLE_EQ(towns.find(second)->x, 440);
  EXPECT_EQ(elsewhere.frames.size(), 0U);

  towns.leave("me");
  towns.leave("me");
  EXPECT_EQ(towns.find("me"), nullptr);
}

}  // namespace
}  // namespace devserver
