/*
 * Checks what the Operator calls put on the wire: the request number, the body length, the leading
 * operation code and the fields behind it. The tests call Operator, let requests() run the loop
 * until the server has enough frames, and then read the bodies. Reading moves a position inside
 * the body, so the order of reads matters, and setPosition() is used to return to a field. Two
 * further tests cover the repeat guard and the listener that stays registered for later replies.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyBodies.h"
#include "FamilyFixture.h"
#include "family/Family.h"
#include "family/Operator.h"
#include "support/ReplyFrame.h"

namespace family {
namespace {

using testing::kFamilyA;

class OperatorTest : public testing::ConnectedFamilyFixture {
 protected:
  // Waits for `count` request frames and returns every one the server took so far.
  std::vector<support::Request> requests(std::size_t count) {
    // A timeout is recorded as a failure but does not stop the test; the frames that did arrive
    // are returned, and callers assert the number before indexing.
    EXPECT_TRUE(
        loop.runUntil([&] { return support::splitRequests(server.received()).size() >= count; },
                      support::FakeGameServer::kWait));
    return support::splitRequests(server.received());
  }
  // The fixed text field at the body's offset, zeros included.
  static std::string field(support::Request& request, std::size_t offset, std::size_t width) {
    // Leaves the read position at offset plus width, so a following readInt() would read the next
    // field.
    request.body.setPosition(offset);
    const auto bytes = request.body.readBytes(width);
    return std::string(bytes.begin(), bytes.end());
  }
};

// One row of the table: the call, and the request number, body size in bytes and code it must
// produce. The size includes the code.
struct Sent {
  const char* name;
  std::function<void()> send;
  int number;
  std::size_t size;
  int code;  // the operation code of a 770 packet; -1 for the other requests
};

// The rows are sent back to back, which works because no two 770 rows share a code; the repeat
// guard would drop a second one. Sizes add up from the fields: 4 for the code, 20 for a GUID, 32
// for a short text, 256 for the notice and 4 for a number, so Create takes 4 + 32 + 4 = 40.
TEST_F(OperatorTest, EachOperationLeavesAsOnePacketOfItsSizeLedByItsCode) {
  const std::string guid = kFamilyA;
  const std::vector<Sent> table = {
      {"Apply", [&] { Operator::Apply(guid, true); }, 770, 28, 0},
      {"Exit", [] { Operator::Exit(); }, 770, 4, 1},
      {"Recruit", [&] { Operator::Recruit(guid); }, 770, 24, 2},
      {"Refuse", [&] { Operator::Refuse(guid); }, 770, 24, 3},
      {"Fire", [&] { Operator::Fire(guid); }, 770, 24, 4},
      {"Appoint_Elder", [&] { Operator::Appoint_Elder(guid); }, 770, 24, 5},
      {"Depose_Elder", [&] { Operator::Depose_Elder(guid); }, 770, 24, 6},
      {"Transfer", [&] { Operator::Transfer(guid); }, 770, 24, 7},
      {"Invite", [] { Operator::Invite("李四"); }, 770, 36, 8},
      {"Create", [] { Operator::Create("家族", 3); }, 770, 40, 9},
      {"Dismiss", [] { Operator::Dismiss(); }, 770, 4, 10},
      {"Rename", [] { Operator::Rename("新名"); }, 770, 36, 11},
      {"ModifyPlacard", [] { Operator::ModifyPlacard("公告"); }, 770, 260, 12},
      {"Search", [] { Operator::Search("家族"); }, 770, 36, 13},
      {"Detail", [&] { Operator::Detail(guid); }, 770, 24, 14},
      {"FamilyList", [] { Operator::FamilyList(); }, 770, 4, 15},
      {"refuseApplySetting", [] { Operator::refuseApplySetting(true); }, 770, 8, 16},
      {"LevelUp", [] { Operator::LevelUp(); }, 770, 4, 17},
      {"ModifyKT", [] { Operator::ModifyKT("123456"); }, 770, 36, 18},
      {"ChangeSign", [] { Operator::ChangeSign(4); }, 770, 8, 19},
      {"MemberList", [&] { Operator::MemberList(guid); }, 770, 24, 20},
      {"levelUpGuard", [] { Operator::levelUpGuard(); }, 770, 4, 21},
      {"incense", [] { Operator::incense(Family::SHANGXIANG_SENIOR); }, 770, 8, 23},
      {"buyIncenseTimes", [] { Operator::buyIncenseTimes(); }, 770, 4, 24},
      {"RequestApplyList", [] { Operator::RequestApplyList(); }, 770, 4, 25},
      {"Contribute", [] { Operator::Contribute(3000); }, 777, 4, -1},
      {"Clifford", [] { Operator::Clifford(); }, 781, 0, -1},
      {"Develop", [] { Operator::Develop(12010001, 7); }, 782, 8, -1},
  };
  for (const auto& row : table) row.send();
  auto sent = requests(table.size());
  ASSERT_EQ(sent.size(), table.size());
  // The packets are matched to rows by position, and the checks below use fixed indices as well,
  // so a row inserted in the middle shifts them.
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].name);
    EXPECT_EQ(sent[i].number, table[i].number);
    EXPECT_EQ(sent[i].body.length(), table[i].size);
    // Rows with -1 are left unread, so their position is still at the start of the body for the
    // checks at the end.
    if (table[i].code >= 0) {
      EXPECT_EQ(sent[i].body.readInt(), table[i].code);
    }
  }
  // The fields after the code, where they carry more than the code.
  sent[0].body.setPosition(4);
  EXPECT_EQ(field(sent[0], 4, 16), guid);
  // 24 is the code (4) plus the GUID field (20).
  sent[0].body.setPosition(24);
  EXPECT_EQ(sent[0].body.readInt(), 1) << "accepting an invitation";
  // 36 is the code (4) plus the name field (32).
  sent[9].body.setPosition(36);
  EXPECT_EQ(sent[9].body.readInt(), 3) << "the logo after the name";
  sent[16].body.setPosition(4);
  EXPECT_EQ(sent[16].body.readInt(), 1);
  sent[22].body.setPosition(4);
  EXPECT_EQ(sent[22].body.readInt(), Family::SHANGXIANG_SENIOR);
  // Contribute and Develop have no code, so their first integer is already the argument.
  EXPECT_EQ(sent[25].body.readInt(), 3000);
  EXPECT_EQ(sent[27].body.readInt(), 12010001);
  EXPECT_EQ(sent[27].body.readInt(), 7);
}

TEST_F(OperatorTest, TextsFillTheirFieldsAndLongOnesAreCutOnAWholeCharacter) {
  const std::string six = "青龙白虎朱雀";  // 18 bytes
  std::string placard;
  while (placard.size() < 300) placard += "家";  // 3 bytes each: 256 falls inside one
  std::string empty;
  Operator::Create(six, 1);
  Operator::ModifyPlacard(placard);
  Operator::Invite(empty);
  auto sent = requests(3);
  ASSERT_EQ(sent.size(), 3u);

  // 18 bytes of name in a field of 32 leave 14 zeros.
  const std::string name = field(sent[0], 4, 32);
  EXPECT_EQ(name.substr(0, 18), six);
  EXPECT_EQ(name.substr(18), std::string(14, '\0'));

  const std::string cut = field(sent[1], 4, 256);
  // The text ends at the first zero. 256 bytes hold 85 characters of 3 bytes, which is 255, so the
  // last byte stays zero instead of starting a broken character.
  const std::string kept = cut.substr(0, cut.find('\0'));
  EXPECT_LE(kept.size(), 256u);
  EXPECT_EQ(kept.size() % 3, 0u) << "a whole number of characters";
  EXPECT_EQ(kept, placard.substr(0, kept.size()));
  EXPECT_EQ(kept.size(), 255u);

  EXPECT_EQ(field(sent[2], 4, 32), std::string(32, '\0'));
}

TEST_F(OperatorTest, TheRepeatGuardCountsPerOperationCode) {
  Operator::Fire(kFamilyA);
  Operator::Fire(kFamilyA);  // within 200 ms: dropped
  Operator::Search("家族");
  Operator::Detail(kFamilyA);  // the same action as the search, another code: sent
  // One millisecond past the guard of 200 ms.
  loop.advance(201);
  Operator::Fire(kFamilyA);  // the guard has passed
  auto sent = requests(4);
  ASSERT_EQ(sent.size(), 4u);
  std::vector<int> codes;
  for (auto& request : sent) codes.push_back(request.body.readInt());
  // Of the three Fire calls the middle one is missing, while 13 and 14 go out although they follow
  // directly.
  EXPECT_EQ(codes, (std::vector<int>{4, 13, 14, 4}));
}

TEST_F(OperatorTest, ACallbackStaysOnItsActionForEveryLaterReply) {
  int heard = 0;
  const core::DataListener listener{[&] { ++heard; }};
  Operator::Detail(kFamilyA, listener);
  // Waits until the request has reached the server before the reply is sent.
  requests(1);
  const auto detail = testing::FamilyBody().detail(kFamilyA, "甲", testing::kOwn, 2, 1).bytes();
  server.send(support::replyFrame(773, detail));
  ASSERT_TRUE(loop.runUntil([&] { return heard == 1; }, support::FakeGameServer::kWait));
  // No second request was made, yet the listener must hear this reply too.
  server.send(support::replyFrame(773, detail));
  ASSERT_TRUE(loop.runUntil([&] { return heard == 2; }, support::FakeGameServer::kWait));
  // The reply also filled the model, so the family can be found by its GUID.
  ASSERT_TRUE(Family::getFamily(kFamilyA));
  EXPECT_EQ(Family::getFamily(kFamilyA)->Name, "甲");
}

}  // namespace
}  // namespace family
