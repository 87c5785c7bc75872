/*
 * Sends mission requests through a connected data object to a fake server and checks the bytes
 * that arrive, the lookup of the listed records and the minimum time between requests. A call
 * reports whether it was sent or came too soon, and the test moves the loop's clock by hand to
 * reach either side of that limit.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Protocol.h"
#include "mission/Mod_Mission.h"
#include "support/ConnectedFixture.h"
#include "support/FakeGameServer.h"

namespace mission {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using core::CallResult;
using core::DataUtils;

using ModMissionTest = support::ConnectedFixture;

// The order of the names is checked as well as their number. An id without a listed record gives a
// null pointer, as 7 and 8 do here.
TEST_F(ModMissionTest, LookupsFindTheSevenListedRecordsOnly) {
  std::vector<std::string_view> names;
  for (const core::NamedRecord& record : Mod_Mission::Actions()) names.push_back(record.name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"Get_Mission_List", "Create_Mission",
                                                  "Enter_Mission", "Leave_Mission", "Fight_Monster",
                                                  "GET_MISSION_PASS_REWAED", "CHOOSE_REWARD"}));
  EXPECT_EQ(core::Protocol::lookupProtocol(Mod_Mission::MODULE, 4), &Mod_Mission::Fight_Monster);
  EXPECT_EQ(core::Protocol::lookupProtocol(Mod_Mission::MODULE, 7), nullptr);
  EXPECT_EQ(core::Protocol::lookupProtocol(Mod_Mission::MODULE, 8), nullptr);
}

TEST_F(ModMissionTest, FightRequestCarriesTheGroupAsHexDigits) {
  ASSERT_EQ(data.call(Mod_Mission::Fight_Monster, {}, {0, "dbf89"}), CallResult::Sent);
  // A 7-byte header comes before the 21-byte body: one byte for the number 0 and 20 for the text,
  // padded with zeros.
  ASSERT_TRUE(server.waitForBytes(loop, 7 + 21));
  // The body length 21 sits in bytes 3 and 4, low byte first. The text starts at index 8, after
  // the header and the number; resize then adds the 15 zero bytes that pad 13 up to 28.
  Bytes expected{0x90, 0x01, 1, 21, 0, 0, 0, 0, 'd', 'b', 'f', '8', '9'};
  expected.resize(7 + 21, 0);
  EXPECT_EQ(server.received(), expected);
  // A second fight request within 200 ms is dropped.
  loop.advance(199);
  EXPECT_EQ(data.call(Mod_Mission::Fight_Monster, {}, {0, "dbf89"}), CallResult::TooSoon);
}

TEST_F(ModMissionTest, SavedReportHoldsBackAHeroRefreshOfTheSameAction) {
  const std::string label = DataUtils::transStrToByteArray("abc", 128);
  // The 300 characters are cut to the field width of 260, so the body is 128 + 260 = 388 bytes.
  const std::string report = DataUtils::transStrToByteArray(std::string(300, 'd'), 260);
  ASSERT_EQ(data.call(Mod_Mission::SaveReport, {}, {label, report}), CallResult::Sent);
  ASSERT_TRUE(server.waitForBytes(loop, 7 + 388));
  const Bytes sent = server.received();
  // 388 is 0x184, so the low byte is 132 and the high byte is 1.
  EXPECT_EQ(sent[3], 388 & 0xFF);
  EXPECT_EQ(sent[4], 388 >> 8);
  EXPECT_EQ(std::string(sent.begin() + 7, sent.begin() + 10), "abc");
  // The label fills its 128 bytes with zeros after "abc", which puts the report at offset 7 + 128.
  EXPECT_EQ(sent[10], 0);
  EXPECT_EQ(sent[7 + 128], 'd');
  loop.advance(100);
  // Only 100 ms have passed since the report, and the refresh is held back although it is a
  // different record. At 300 ms it goes out.
  EXPECT_EQ(data.call(Mod_Mission::Refresh_Hero_Mission, {}, {1, -1}, false), CallResult::TooSoon);
  loop.advance(200);
  EXPECT_EQ(data.call(Mod_Mission::Refresh_Hero_Mission, {}, {1, -1}, false), CallResult::Sent);
}

}  // namespace
}  // namespace mission
