/*
 * Hands reply bodies straight to the static readers of FamilyData and checks what they leave in
 * the Family registry, the family ranking and the member and event records. A body is built field
 * by field, copied into a ByteArray and read once, so no request or connection takes part in these
 * tests. The readers write to state that outlives the call, which makes the order of reads matter
 * inside a test: the event log, for instance, is kept only once a detail reply has created the own
 * family's record. The last two tests turn to derived texts and the donation order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FamilyFixture.h"
#include "character/PlayerData.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/TimeData.h"
#include "family/Family.h"
#include "family/FamilyData.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace family {
namespace {

using testing::FamilyBody;
using testing::kFamilyA;
using testing::kFamilyB;
using testing::kNone;
using testing::kOwn;
using testing::Row;
using testing::Slot;

// The family model over reply bodies handed to its readers.
class FamilyModelTest : public testing::FamilyFixture {
 protected:
  // Each call reads a fresh buffer, so one body can be read several times from its start. The
  // tests pass a cut of 1 to make a body too short; a reader then returns false, while a count
  // larger than its records throws instead.
  static bool read(bool (*reader)(platform::ByteArray&), const FamilyBody& body,
                   std::size_t cut = 0) {
    platform::ByteArray buffer = body.buffer(cut);
    return reader(buffer);
  }
  // A member list has 30 slots whatever the family's size. Missing ones are filled with default
  // slots, and slots past the thirtieth would be dropped without notice.
  static FamilyBody members(const std::string& family, const std::vector<Slot>& slots) {
    FamilyBody body;
    body.guid(family);
    for (std::size_t i = 0; i < 30; ++i) body.slot(i < slots.size() ? slots[i] : Slot{});
    return body;
  }
  // The count is taken from the rows and so agrees with them; a test that wants a wrong count has
  // to overwrite it in the buffer.
  static FamilyBody list(const std::vector<Row>& rows) {
    FamilyBody body;
    body.i32(static_cast<std::int32_t>(rows.size()));
    for (const auto& row : rows) body.row(row);
    return body;
  }
  static std::vector<std::string> names(const std::vector<FamilyMemberPtr>& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m->name);
    return out;
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void events(const FamilyBody& body) { ASSERT_TRUE(read(&FamilyData::EventList, body)); }
};

// Covers sorting, the split between members and applicants, offline ages and the replacement of a
// list, all on a family that has no record at first.
TEST_F(FamilyModelTest, AMemberListSortsMembersByPostAndNameAndKeepsApplicantsInSlotOrder) {
  data.time()->currentTime = 100000;
  // 12 members and 2 applicants spread among 16 empty slots.
  std::vector<Slot> slots(30);
  // Each pair is a name and a post; post 0 marks an applicant. The order is mixed on purpose, so
  // neither posts nor names arrive sorted.
  const std::vector<std::pair<std::string, int>> people = {
      {"丙", 1}, {"乙", 2},  {"申请二", 0}, {"甲", 3}, {"丁", 1}, {"戊", 1}, {"申请一", 0},
      {"己", 1}, {"甲2", 2}, {"庚", 1},     {"辛", 1}, {"壬", 1}, {"癸", 1}, {"子", 1}};
  for (std::size_t i = 0; i < people.size(); ++i) {
    // The 14 people take the odd slots 1 to 27. Slot 0 is empty, so a reader that stopped at the
    // first empty slot would find nobody.
    auto& slot = slots[i * 2 + 1];
    slot.guid = "0000000000000" + std::to_string(100 + i);
    slot.name = people[i].first;
    slot.post = people[i].second;
  }
  slots[1].offline = 100000;  // offline at the held time: online
  // Three hours before the held time, which the check on 乙 below expects to read as 3小时前.
  slots[3].offline = 100000 - 3 * 3600;
  slots[7].offline = 200000;  // later than the held time: an age of 0
  ASSERT_TRUE(read(&FamilyData::onMemberlist, members(kFamilyB, slots)));

  const auto family = Family::getFamily(kFamilyB);
  ASSERT_TRUE(family) << "a member list of an unknown family adds its record";
  EXPECT_EQ(Family::getFamilyList().size(), 1u);
  EXPECT_EQ(family->MemberList.size(), 12u);
  std::vector<int> posts;
  for (const auto& m : family->MemberList) posts.push_back(m->post);
  // Read from the back, the posts must rise: nine members, two elders, then the leader in front.
  EXPECT_TRUE(std::is_sorted(posts.rbegin(), posts.rend()));
  EXPECT_EQ(family->MemberList[0]->name, "甲");
  EXPECT_EQ(family->MemberList[1]->name, "乙");
  EXPECT_EQ(family->MemberList[2]->name, "甲2") << "乙 (E4 B9 99) sorts before 甲 (E7 94 B2)";
  // 申请二 stands in slot 5 and 申请一 in slot 13. Sorted by name they would change places, since 一 (E4
  // B8 80) comes before 二 (E4 BA 8C).
  EXPECT_EQ(names(family->PreMemberList), (std::vector<std::string>{"申请二", "申请一"}));
  const auto find = [&](const std::string& name) {
    // Looks only through MemberList, so a null result for an applicant shows that applicants are
    // kept out of it.
    for (const auto& m : family->MemberList)
      if (m->name == name) return m;
    return FamilyMemberPtr();
  };
  EXPECT_TRUE(find("丙")->online());
  EXPECT_EQ(find("乙")->offlineTimeStr(), "3小时前");
  EXPECT_TRUE(find("申请二") == nullptr);
  EXPECT_EQ(find("甲")->offlineTime, 0u);

  // A second list of the same family replaces the lists, not the record.
  ASSERT_TRUE(read(&FamilyData::onMemberlist,
                   members(kFamilyB, {{.guid = kOwn, .name = "我", .post = 2}})));
  // The same record must survive, because callers such as this test go on using the one they got
  // earlier.
  EXPECT_EQ(Family::getFamily(kFamilyB), family);
  EXPECT_EQ(names(family->MemberList), (std::vector<std::string>{"我"}));
  EXPECT_TRUE(family->PreMemberList.empty());
}

// A reply is applied whole or not at all. Each broken body here would change something visible if
// its reader stored fields while still reading.
TEST_F(FamilyModelTest, BrokenOrEmptyRepliesChangeNothing) {
  ASSERT_TRUE(read(&FamilyData::onMemberlist,
                   members(kFamilyA, {{.guid = kOwn, .name = "我", .post = 3}})));
  const auto own = Family::SelfFamily();
  ASSERT_TRUE(own);
  // A short member list, a short detail, a short invitation.
  EXPECT_FALSE(read(&FamilyData::onMemberlist, members(kFamilyA, {}), 1));
  EXPECT_FALSE(read(&FamilyData::onDetail, FamilyBody().detail(kFamilyA, "甲", kOwn, 3, 1), 1));
  // Short without a cut: the final count that an invitation carries after the level is left out.
  EXPECT_FALSE(read(&FamilyData::onInvite,
                    FamilyBody().text("a", 32).text("b", 32).guid(kFamilyB).i32(1), 0));
  // The cut list held only empty slots, so applying it would have emptied MemberList; the cut
  // detail would have set the name.
  EXPECT_EQ(own->MemberList.size(), 1u);
  EXPECT_EQ(own->Name, "");
  // GUID_INVALID leads: ignored whole.
  EXPECT_TRUE(read(&FamilyData::onMemberlist, members(kNone, {})));
  EXPECT_TRUE(read(&FamilyData::onDetail, FamilyBody().detail(kNone, "无", kOwn, 3, 1)));
  EXPECT_EQ(Family::getFamilyList().size(), 1u);
  // Counts whose records pass the body drop the reply whole.
  FamilyBody twoRows = list({{.guid = kFamilyB, .name = "乙"}});
  // list() wrote a count of 1 for its single row, so the count is overwritten to announce a second
  // row that the body does not hold.
  platform::ByteArray buffer = twoRows.buffer();
  buffer.setPosition(0);
  buffer.writeInt(2);
  EXPECT_THROW(FamilyData::ListFamily(buffer), platform::EndOfDataError);
  // A good list discards every record, so finding the same one here shows that the throw came
  // before the registry was touched.
  EXPECT_EQ(Family::SelfFamily(), own);
  EXPECT_THROW(read(&FamilyData::ApplyList, FamilyBody().i32(2).guid(kFamilyA)),
               platform::EndOfDataError);
  EXPECT_THROW(read(&FamilyData::EventList, FamilyBody().i32(2).event(0, 1, "x")),
               platform::EndOfDataError);
  EXPECT_TRUE(read(&FamilyData::ApplyList, FamilyBody().i32(1).guid(kFamilyB)));
  EXPECT_TRUE(Family::getFamilyApplyed(kFamilyB));
  // Family A was named only in the list that threw.
  EXPECT_FALSE(Family::getFamilyApplyed(kFamilyA));
}

// The own family starts with a detail and a member list, so that the loss of both can be seen
// after the list reply.
TEST_F(FamilyModelTest, AListReplyReplacesTheRegistryAndFillsTheFamilyRanking) {
  ASSERT_TRUE(read(&FamilyData::onDetail, FamilyBody().detail(kFamilyA, "甲", kOwn, 3, 2)));
  ASSERT_TRUE(read(&FamilyData::onMemberlist,
                   members(kFamilyA, {{.guid = kOwn, .name = "我", .post = 3}})));
  ASSERT_TRUE(Family::isLeader());
  ASSERT_EQ(Family::selfpos(), 3);
  const auto before = Family::SelfFamily();

  // The rows arrive with rank 1 before rank 0 and an invalid GUID between them. The result must be
  // sorted, skip the empty row and still read the row behind it correctly.
  ASSERT_TRUE(read(
      &FamilyData::ListFamily,
      list({{.guid = kFamilyB, .name = "乙", .rank = 1, .exp = 900},
            {.guid = kNone, .name = "空"},
            {.guid = kFamilyA, .name = "甲", .rank = 0, .level = 3, .exp = 1200, .refuse = 1}})));
  const auto own = Family::SelfFamily();
  ASSERT_TRUE(own);
  EXPECT_NE(own, before) << "every record was discarded";
  EXPECT_TRUE(own->MemberList.empty());
  // The post comes from the member list, which the new record lacks, so the player is no leader
  // again until another member list arrives.
  EXPECT_FALSE(Family::isLeader());
  EXPECT_EQ(Family::selfpos(), 0);
  EXPECT_EQ(own->guardLevel, 0);
  EXPECT_TRUE(own->refuseacceptApply);
  EXPECT_FALSE(Family::getFamily(kFamilyB)->refuseacceptApply);
  const auto& sorted = Family::getFamilyList();
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[0]->Name, "甲");
  // The reply counts ranks from 0 and the record from 1: rank 0 becomes Ranking 1, and rank 1
  // becomes 2.
  EXPECT_EQ(sorted[0]->Ranking, 1);
  EXPECT_EQ(sorted[0]->LeaderName, "族长甲") << "the row's fields line up after the padding";
  EXPECT_EQ(sorted[1]->Ranking, 2);
  EXPECT_EQ(Family::getFamilyByName("乙"), sorted[1]);

  const auto& ranks = commerce::RankInfo::getRankList(commerce::RankData::EM_TYPE_RANK_FAMILY);
  ASSERT_EQ(ranks.size(), 2u);
  EXPECT_EQ(ranks[0].guid, kFamilyA);
  // The ranking's value is the family's experience, 1200 in the row of 甲.
  EXPECT_EQ(ranks[0].value, 1200u);
  EXPECT_EQ(ranks[0].level, 3);
  EXPECT_TRUE(ranks[0].bFamily);
  EXPECT_EQ(ranks[1].rank, 2);

  ASSERT_TRUE(read(&FamilyData::ListFamily, list({{.guid = kFamilyB, .name = "乙"}})));
  EXPECT_EQ(Family::SelfFamily(), nullptr);
  // One entry and not three: the ranking is replaced with each list, not added to.
  EXPECT_EQ(commerce::RankInfo::getRankList(commerce::RankData::EM_TYPE_RANK_FAMILY).size(), 1u);
}

TEST_F(FamilyModelTest, TheEventLogKeepsTheLastTwentyOfTheOwnFamily) {
  FamilyBody body;
  body.i32(25);
  for (int i = 0; i < 25; ++i) body.event(i % 8, 100 + i, "e" + std::to_string(i));
  events(body);  // no own record: dropped
  ASSERT_TRUE(read(&FamilyData::onDetail, FamilyBody().detail(kFamilyA, "甲", kOwn, 3, 2)));
  const auto own = Family::SelfFamily();
  // Events that came before the record are lost; they are not held back until it appears.
  EXPECT_TRUE(own->EventList.empty());

  events(body);
  ASSERT_EQ(own->EventList.size(), 20u);
  // Of 25 events the first five, e0 to e4, fall out, which leaves e5 to e24.
  EXPECT_EQ(own->EventList.front().content, "e5");
  EXPECT_EQ(own->EventList.back().content, "e24");
  ASSERT_TRUE(read(&FamilyData::EventUpdata, FamilyBody().event(1, 200, "e25")));
  ASSERT_EQ(own->EventList.size(), 20u);
  // The single update joins at the end of a full log and pushes e5 out at the front.
  EXPECT_EQ(own->EventList.front().content, "e6");
  EXPECT_EQ(own->EventList.back().content, "e25");
  EXPECT_FALSE(read(&FamilyData::EventUpdata, FamilyBody().event(1, 200, "short"), 1));
  EXPECT_EQ(own->EventList.back().content, "e25");
}

TEST_F(FamilyModelTest, EventAgesCountFromTheHeldServerTime) {
  const std::uint32_t now = 1'000'000;
  struct Case {
    std::uint32_t held;
    std::uint32_t time;
    const char* age;
  };
  // Forty minutes fall into the half-hour step, while twelve are still counted out. In the last
  // two rows the event is later than the held time; an unsigned subtraction would wrap there, 0 -
  // 5 giving 4294967291 seconds, yet the text must stay 刚刚.
  for (const Case& c : std::vector<Case>{{now, now - 10, "刚刚"},
                                         {now, now - 40 * 60, "半小时前"},
                                         {now, now - 12 * 60, "12分钟前"},
                                         {now, now - 30 * 3600, "昨天"},
                                         {now, now - 8 * 86400, "超过7天"},
                                         {now, now + 50, "刚刚"},
                                         {0, 5, "刚刚"}}) {
    data.time()->currentTime = c.held;
    FamilyEvent event;
    event.time = c.time;
    EXPECT_EQ(event.s_time(), c.age) << c.time;
  }
}

TEST_F(FamilyModelTest, MemberTextsAndTheDonationRanking) {
  struct Post {
    int post;
    const char* text;
  };
  // Posts 1 to 3 have a title; the applicant's 0 and the unknown 4 give an empty text.
  for (const Post& p : std::vector<Post>{{0, ""}, {1, "成员"}, {2, "长老"}, {3, "族长"}, {4, ""}}) {
    FamilyMember member;
    member.post = p.post;
    EXPECT_EQ(member.posDes(), p.text);
  }
  struct Arena {
    int group, position;
    const char* text;
  };
  // The group is written in Roman numerals and the position counts from 0, so {3, 4} reads III-5.
  // A negative value in either field gives the dashes.
  for (const Arena& a :
       std::vector<Arena>{{3, 4, "III-5"}, {10, 0, "X-1"}, {-1, 2, "--"}, {2, -1, "--"}}) {
    FamilyMember member;
    member.sportsGroup = a.group;
    member.sportsPosition = a.position;
    EXPECT_EQ(member.sportsPos(), a.text);
  }
  FamilyMember online;
  EXPECT_EQ(online.offlineTimeStr(), "当前");

  // Three members tie at 50 to show the order of the tie-breaks, and the applicant's 99 would lead
  // the list if applicants counted.
  ASSERT_TRUE(read(
      &FamilyData::onMemberlist,
      members(
          kFamilyA,
          {{.guid = "00000000000000c1", .name = "乙", .post = 1, .allDonate = 50},
           {.guid = "00000000000000c2", .name = "甲", .post = 2, .allDonate = 50},
           {.guid = "00000000000000c3", .name = "丙", .post = 1, .allDonate = 50},
           {.guid = "00000000000000c4", .name = "丁", .post = 1, .todayDonate = 9, .allDonate = 10},
           {.guid = "00000000000000c5", .name = "申请", .post = 0, .allDonate = 99}})));
  std::vector<std::string> total;
  for (const auto& entry : Family::SelfFamily()->getDonateList(false)) total.push_back(entry.name);
  // Among the three with 50, the elder 甲 goes first by post; 丙 (E4 B8 99) then precedes 乙 (E4 B9
  // 99) by the bytes of the name.
  EXPECT_EQ(total, (std::vector<std::string>{"甲", "丙", "乙", "丁"}));
  // Ranked by today's donation, 丁 leads with 9 although it comes last by total.
  EXPECT_EQ(Family::SelfFamily()->getDonateList(true).front().name, "丁");
}

}  // namespace
}  // namespace family
