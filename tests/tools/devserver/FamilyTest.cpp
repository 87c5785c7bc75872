/*
 * Exercises the life of a family through a running server, from its founding to its dismissal.
 * Several clients play at once, since one player's request can send results, notices and detail
 * pushes to others. The reading helpers take the next message of one kind and drop what lies
 * before it, so the reads in a test follow the order of sending, and a message left unread can
 * turn up in a later read of its kind. Outcomes are checked on the connection, in the database and
 * at times by the client's own parsers.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "family/Family.h"
#include "family/FamilyData.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using core::DataUtils;
using family::Family;
using family::FamilyEnum;
using family::Mod_Family;

// A code of -1 stands for no reply. Bytes left over are counted in rest, by which resultCode
// checks that nothing follows the known layout.
struct Result {
  int code = -1;
  int param = 0;
  std::string family;  // for 0 and 64 only
  std::size_t rest = 0;
};

// Names travel at a fixed width, so the text is turned into a block of that many bytes.
std::string block(const std::string& text, std::size_t width = DataUtils::SIZE32) {
  return DataUtils::transStrToByteArray(text, width);
}

std::string guidAt(platform::ByteArray& body) {
  return DataUtils::read(DataUtils::GuidUtil, body).asText();
}

Result readResult(GameClient& client) {
  Reply reply = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res);
  Result result;
  if (reply.number == -1) return result;
  result.code = reply.body.readInt();
  result.param = reply.body.readInt();
  reply.body.readInt();
  reply.body.readInt();
  // These two codes carry the family's GUID behind the four ints. For other codes such bytes would
  // stay in the body and show up in rest.
  if (result.code == FamilyEnum::FAMILY_CREATE_SUCCESS ||
      result.code == FamilyEnum::FAMILY_RECRUITED) {
    result.family = guidAt(reply.body);
  }
  result.rest = reply.body.bytesAvailable();
  return result;
}

// Reads the results up to the first of that code; whether it came.
bool resultCame(GameClient& client, int code) {
  // Results with other codes are dropped, which suits a client with older notices pending. The
  // loop ends when no reply comes, since that reads as -1.
  for (Result result = readResult(client); result.code != -1; result = readResult(client)) {
    if (result.code == code) return true;
  }
  return false;
}

int resultCode(GameClient& client) {
  const Result result = readResult(client);
  EXPECT_EQ(result.rest, 0u) << "result " << result.code;
  return result.code;
}

// The family GUID of the next detail delta that carries one.
std::string pushedFamily(GameClient& client) {
  for (Reply reply = readReply(client, character::Mod_Player::Get_Player_Detail.protocol_res);
       reply.number != -1;
       reply = readReply(client, character::Mod_Player::Get_Player_Detail.protocol_res)) {
    // The GUID in front of the attributes is not the family's and is read past.
    guidAt(reply.body);
    for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
      if (attr.index == character::PlayerDetailAttrEnum::EM_HUMAN_DETAIL_ATTR_FAMILYGUID) {
        return attr.value.asText();
      }
    }
  }
  // Empty means that no push came. A player who lost the family gets GUID_INVALID instead, so the
  // two can be told apart.
  return {};
}

struct Slot {
  std::string guid;
  std::string name;
  int post = 0;
};

// The filled slots of the next member list the client hears, in slot order, read as 30 slots
// of 96 bytes.
std::vector<Slot> heardSlots(GameClient& client, const std::string& family) {
  Reply reply = readReply(client, Mod_Family::MEMBERLIST.protocol_res);
  // 20 bytes for the family's GUID and 30 slots of 96 make 2900.
  EXPECT_EQ(reply.body.length(), 2900u);
  EXPECT_EQ(guidAt(reply.body), family);
  std::vector<Slot> slots;
  // Members and applicants share the one list. GUID, name, a value read past and the post take 60
  // bytes of a slot; the jump to start + 96 skips the other 36.
  for (int slot = 0; slot < Family::MAX_MEMBER_NUM + Family::APPLY_QUEUE_MAX_NUM; ++slot) {
    const std::size_t start = reply.body.position();
    Slot read;
    read.guid = guidAt(reply.body);
    read.name = reply.body.readUTFBytes(DataUtils::SIZE32);
    reply.body.readInt();
    read.post = reply.body.readInt();
    reply.body.setPosition(start + 96);
    // Empty slots hold GUID_INVALID and are left out, so an index in the result is not a slot
    // number once there is a gap.
    if (read.guid != DataUtils::GUID_INVALID) slots.push_back(read);
  }
  EXPECT_TRUE(family::FamilyData::onMemberlist(reply.body)) << "the client reads it whole";
  return slots;
}

// The filled slots of the member list the client asks for.
std::vector<Slot> memberSlots(GameClient& client, const std::string& family) {
  client.send(Mod_Family::MEMBERLIST, {FamilyEnum::FAMILY_OPER_MEMBERLIST, family});
  return heardSlots(client, family);
}

struct Event {
  int type = 0;
  std::string content;
};

// The type, a value read past and 100 bytes of text make the 108 bytes of a pushed event. The
// event list holds the same record after its count.
Event readEvent(platform::ByteArray& body) {
  Event event;
  event.type = body.readInt();
  body.readUnsignedInt();
  event.content = body.readUTFBytes(100);
  return event;
}

// The content of the next pushed event.
std::string pushedEvent(GameClient& client) {
  Reply reply = readReply(client, Mod_Family::FAMILY_EVENT_UPDATA.protocol_res);
  EXPECT_EQ(reply.body.length(), 108u);
  return reply.number == -1 ? std::string() : readEvent(reply.body).content;
}

class FamilyTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  // A role in the scene with that level and those ingots.
  std::string player(GameClient& client, const std::string& user, const std::string& name,
                     int level = 20, std::int64_t ingots = 500) {
    return newRoleInScene(client, server, user, name,
                          {.level = level, .silver = 2000000, .ingots = ingots});
  }
  static void create(GameClient& client, const std::string& name, int logo = 1) {
    client.send(Mod_Family::NEWFAMILY, {FamilyEnum::OP_FAMILY_CREATE, block(name), logo});
  }
  // Creates the family as the client's role, read up to its first event; its GUID.
  static std::string founded(GameClient& client, const std::string& name) {
    create(client, name);
    const Result result = readResult(client);
    EXPECT_EQ(result.code, FamilyEnum::FAMILY_CREATE_SUCCESS);
    // Takes the creation event off the stream, so the next pushedEvent on this client is about
    // something later.
    pushedEvent(client);
    return result.family;
  }
  // The applicant's application, accepted by the leader.
  static void join(GameClient& leader, GameClient& applicant, const std::string& guid,
                   const std::string& family) {
    // The leader's own messages, such as the notice of the applicant and the result of the
    // recruiting, are left unread. A test that adds members this way therefore looks for the
    // leader's next answer with resultCame.
    apply(applicant, family);
    ASSERT_EQ(resultCode(applicant), FamilyEnum::FAMILY_APPLY_SUCCESS);
    leader.send(Mod_Family::RECRUIT, {FamilyEnum::OP_FAMILY_RECRUIT, guid});
    ASSERT_EQ(readResult(applicant).code, FamilyEnum::FAMILY_RECRUITED);
  }
  static void apply(GameClient& client, const std::string& family, int invited = 0) {
    client.send(Mod_Family::APPLY, {FamilyEnum::OP_FAMILY_APPLY, family, invited});
  }
  // Recruiting, refusing, firing and appointing share one shape: the operation code and the
  // target's GUID.
  static void onMember(GameClient& client, const core::ActionRecord& record, int operation,
                       const std::string& target) {
    client.send(record, {operation, target});
  }
  std::optional<devserver::FamilyStore::Member> stored(const std::string& role) {
    return devserver::Accounts(server.database()).families().memberOf(role);
  }

  ServerHarness server;
};

TEST_F(FamilyTest, CreationChecksLevelNameAndIngotsThenAnswersTheGuidAndPushesTheFamily) {
  GameClient low(server.gamePort());
  // Level 9 here and 99 ingots below are refused; the later founding goes through at level 20 and
  // takes 100 of 500 ingots.
  player(low, "fam-low", "低级", 9);
  create(low, "青龙");
  EXPECT_EQ(resultCode(low), FamilyEnum::FAMILY_CREATE_LEVEL_FAIL);

  GameClient poor(server.gamePort());
  player(poor, "fam-poor", "穷人", 20, 99);
  create(poor, "青龙");
  EXPECT_EQ(resultCode(poor), FamilyEnum::FAMILY_CREATE_NOTENOUGH_GOLD);

  GameClient a(server.gamePort());
  const std::string leader = player(a, "fam-a", "甲");
  // The seven characters take 21 bytes in UTF-8 and fit the 32-byte block, so the refusal concerns
  // the length of the name and not the width of the field.
  for (const char* name : {"", "七个字的家族名"}) {
    create(a, name);
    EXPECT_EQ(resultCode(a), FamilyEnum::FAMILY_CREATE_NAMELEN_FAIL) << name;
  }
  create(a, "青龙", 3);
  const Result created = readResult(a);
  ASSERT_EQ(created.code, FamilyEnum::FAMILY_CREATE_SUCCESS);
  EXPECT_EQ(created.rest, 0u);
  EXPECT_TRUE(DataUtils::isGuid(created.family));
  EXPECT_EQ(pushedFamily(a), created.family);
  // The name is free and 400 ingots are left, so the membership is the one reason to refuse.
  create(a, "白虎");
  EXPECT_EQ(resultCode(a), FamilyEnum::FAMILY_CREATE_ALREADY_MEMBER);

  GameClient b(server.gamePort());
  player(b, "fam-b", "乙");
  create(b, "青龙");
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_CREATE_NAME_EXIST);

  devserver::Accounts accounts(server.database());
  const auto family = accounts.families().family(created.family);
  ASSERT_TRUE(family);
  EXPECT_EQ(family->name, "青龙");
  EXPECT_EQ(family->logo, 3);
  EXPECT_EQ(family->leader, leader);
  EXPECT_EQ(accounts.families().memberOf(leader)->post, Family::LEADER);
  // 500 less 100 for the one founding: the refused attempts before and after it cost nothing.
  EXPECT_EQ(accounts.stats(leader).ingots, 400);
}

TEST_F(FamilyTest, AnAcceptedApplicantJoinsWithTheGuidAndTheMemberListAndEventsShowIt) {
  GameClient a(server.gamePort());
  const std::string leader = player(a, "fam-a", "甲");
  const std::string family = founded(a, "青龙");
  GameClient b(server.gamePort());
  const std::string joiner = player(b, "fam-b", "乙");

  apply(b, family);
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_APPLY_SUCCESS);
  Result notice = readResult(a);
  EXPECT_EQ(notice.code, FamilyEnum::FAMILY_NEW_PLAYER);
  // The parameter is 1 while this application waits and 0 once the queue is empty, as the second
  // notice below shows.
  EXPECT_EQ(notice.param, 1);
  apply(b, family);
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_APPLY_ALREADY);
  b.send(Mod_Family::ApplyList, {FamilyEnum::FAMILY_OPER_ASK_SELFJOINAPPLY});
  Reply own = readReply(b, Mod_Family::ApplyList.protocol_res);
  EXPECT_EQ(own.body.readInt(), 1);
  EXPECT_EQ(guidAt(own.body), family);
  // An applicant already appears in the member list, behind the leader, and is told from a member
  // by the post.
  std::vector<Slot> slots = memberSlots(a, family);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[1].guid, joiner);
  EXPECT_EQ(slots[1].post, Family::PREPAREMEMBER);

  onMember(a, Mod_Family::RECRUIT, FamilyEnum::OP_FAMILY_RECRUIT, joiner);
  // The next result is that of the recruiting, so the repeated application above sent the leader
  // no second notice.
  EXPECT_EQ(resultCode(a), FamilyEnum::FAMILY_RECRUIT_SUCCESS);
  // The leader's open windows redraw from the member list that follows the result.
  slots = heardSlots(a, family);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[1].post, Family::MEMBER);
  const Result joined = readResult(b);
  EXPECT_EQ(joined.code, FamilyEnum::FAMILY_RECRUITED);
  EXPECT_EQ(joined.family, family);
  EXPECT_EQ(pushedFamily(b), family);
  // The event names the player as a link, a bracketed PLAYER tag with the GUID and the name joined
  // by underscores.
  EXPECT_EQ(pushedEvent(a), "[PLAYER_" + joiner + "_乙]加入了家族");
  notice = readResult(a);
  EXPECT_EQ(notice.code, FamilyEnum::FAMILY_NEW_PLAYER);
  EXPECT_EQ(notice.param, 0);

  slots = memberSlots(a, family);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].guid, leader);
  EXPECT_EQ(slots[0].post, Family::LEADER);
  EXPECT_EQ(slots[1].name, "乙");
  EXPECT_EQ(slots[1].post, Family::MEMBER);
  EXPECT_EQ(stored(joiner)->family, family);
  // An accepted application has to go, or the new member would still count as an applicant.
  EXPECT_TRUE(devserver::Accounts(server.database()).families().applications(joiner).empty());
}

TEST_F(FamilyTest, ARefusedApplicantHearsItAndLeavesTheQueue) {
  GameClient a(server.gamePort());
  player(a, "fam-a", "甲");
  const std::string family = founded(a, "青龙");
  GameClient b(server.gamePort());
  const std::string applicant = player(b, "fam-b", "乙");
  apply(b, family);
  ASSERT_EQ(resultCode(b), FamilyEnum::FAMILY_APPLY_SUCCESS);

  onMember(a, Mod_Family::REFUSE, FamilyEnum::OP_FAMILY_REFUSE, applicant);
  // The notice of the application has not been read yet and comes ahead of the refusal's own
  // result.
  EXPECT_EQ(readResult(a).code, FamilyEnum::FAMILY_NEW_PLAYER);
  EXPECT_EQ(resultCode(a), FamilyEnum::FAMILY_RECRUIT_REFUSE);
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_REFUSE);
  const Result notice = readResult(a);
  EXPECT_EQ(notice.code, FamilyEnum::FAMILY_NEW_PLAYER);
  EXPECT_EQ(notice.param, 0);
  // Recruiting needs a waiting application, and the refusal has removed it.
  onMember(a, Mod_Family::RECRUIT, FamilyEnum::OP_FAMILY_RECRUIT, applicant);
  EXPECT_EQ(resultCode(a), FamilyEnum::FAMILY_RECRUIT_FAIL);
  EXPECT_FALSE(stored(applicant));
  EXPECT_EQ(memberSlots(a, family).size(), 1u);
}

TEST_F(FamilyTest, PostsBoundWhoMayFireAndTheFiredMemberLosesTheFamily) {
  GameClient a(server.gamePort());
  const std::string leader = player(a, "fam-a", "甲");
  const std::string family = founded(a, "青龙");
  std::vector<std::string> members;
  // Held by pointer, so the list can grow without moving a client that is already connected.
  std::vector<std::unique_ptr<GameClient>> clients;
  for (const char* name : {"乙", "丙"}) {
    clients.push_back(std::make_unique<GameClient>(server.gamePort()));
    members.push_back(player(*clients.back(), std::string("fam-") + name, name));
    join(a, *clients.back(), members.back(), family);
  }
  GameClient& b = *clients[0];
  GameClient& c = *clients[1];

  // The right to fire is checked apart from the target: a plain member gets NOAUTHORITY, while an
  // elder has the right but fails on a target of equal or higher post.
  onMember(b, Mod_Family::Fire, FamilyEnum::OP_FAMILY_FIRE, members[1]);
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_FIRE_NOAUTHORITY);
  for (const std::string& member : members) {
    onMember(a, Mod_Family::Appoint_Elder, FamilyEnum::OP_FAMILY_APPOINT_ELDER, member);
    // Notices and results left over from join lie before this one.
    ASSERT_TRUE(resultCame(a, FamilyEnum::FAMILY_APPOINT_ELDER_SUCCESS));
  }
  // An elder fires neither another elder nor the leader.
  onMember(b, Mod_Family::Fire, FamilyEnum::OP_FAMILY_FIRE, members[1]);
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_FIRE_FAIL);
  onMember(b, Mod_Family::Fire, FamilyEnum::OP_FAMILY_FIRE, leader);
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_FIRE_FAIL);

  onMember(a, Mod_Family::Fire, FamilyEnum::OP_FAMILY_FIRE, members[1]);
  EXPECT_EQ(resultCode(c), FamilyEnum::FAMILY_FIRED);
  // Reading the result above dropped the delta pushed at joining, so this is the one that takes
  // the family away.
  EXPECT_EQ(pushedFamily(c), DataUtils::GUID_INVALID);
  EXPECT_FALSE(stored(members[1]));
  EXPECT_EQ(stored(members[0])->post, Family::ELDER);
  c.send(Mod_Family::Exit, {FamilyEnum::OP_FAMILY_LEAVE});
  EXPECT_EQ(resultCode(c), FamilyEnum::FAMILY_LEAVE_FAIL);
  // A leader may not leave the family. Older results can still be pending here, so the answer is
  // searched for.
  a.send(Mod_Family::Exit, {FamilyEnum::OP_FAMILY_LEAVE});
  EXPECT_TRUE(resultCame(a, FamilyEnum::FAMILY_LEAVE_NOT_PERMIT));
}

TEST_F(FamilyTest, AnInvitedPlayerHearsTheInvitationAndJoinsByItOnly) {
  GameClient a(server.gamePort());
  player(a, "fam-a", "甲");
  const std::string family = founded(a, "青龙");
  GameClient c(server.gamePort());
  const std::string invited = player(c, "fam-c", "丙");
  GameClient d(server.gamePort());
  const std::string stranger = player(d, "fam-d", "丁");

  a.send(Mod_Family::INVITE, {FamilyEnum::OP_FAMILY_INVITE, block("丙")});
  EXPECT_EQ(resultCode(a), FamilyEnum::FAMILY_INVITE_SUCCESS);
  Reply invitation = readReply(c, Mod_Family::FAMILY_INVITE.protocol_res);
  ASSERT_EQ(invitation.body.length(), 92u);
  EXPECT_EQ(invitation.body.readUTFBytes(32), "甲");
  EXPECT_EQ(invitation.body.readUTFBytes(32), "青龙");
  EXPECT_EQ(guidAt(invitation.body), family);
  EXPECT_EQ(invitation.body.readInt(), 1);
  EXPECT_EQ(invitation.body.readInt(), 1);
  a.send(Mod_Family::INVITE, {FamilyEnum::OP_FAMILY_INVITE, block("无此人")});
  EXPECT_EQ(resultCode(a), FamilyEnum::FAMILY_INVITE_FAIL);

  // The last argument claims an invitation. Without one on record the claim is refused; with one
  // the player joins at once, and the leader need not recruit.
  apply(d, family, 1);
  EXPECT_EQ(resultCode(d), FamilyEnum::FAMILY_APPLY_FAIL);
  EXPECT_FALSE(stored(stranger));
  apply(c, family, 1);
  const Result joined = readResult(c);
  EXPECT_EQ(joined.code, FamilyEnum::FAMILY_RECRUITED);
  EXPECT_EQ(joined.family, family);
  EXPECT_EQ(stored(invited)->post, Family::MEMBER);
}

TEST_F(FamilyTest, ListDetailSearchAndEventsAnswerAtTheirSizes) {
  GameClient a(server.gamePort());
  const std::string leader = player(a, "fam-a", "甲");
  const std::string first = founded(a, "青龙");
  GameClient b(server.gamePort());
  player(b, "fam-b", "乙");
  const std::string second = founded(b, "白虎");

  a.send(Mod_Family::FAMILYLIST, {FamilyEnum::OP_FAMILY_LIST});
  Reply list = readReply(a, Mod_Family::FAMILYLIST.protocol_res);
  ASSERT_EQ(list.body.length(), 4u + 2 * 124u);
  EXPECT_EQ(list.body.readInt(), 2);
  EXPECT_EQ(guidAt(list.body), first);  // the same level: the older one first
  EXPECT_EQ(list.body.readUTFBytes(32), "青龙");
  EXPECT_EQ(list.body.readInt(), 1);
  EXPECT_EQ(list.body.readUTFBytes(32), "甲");
  EXPECT_EQ(list.body.readInt(), 1);  // members
  // The reads above cover 92 of the entry's 124 bytes. The jump goes past the count and the first
  // entry to the start of the second.
  list.body.setPosition(4 + 124);
  EXPECT_EQ(guidAt(list.body), second);
  ASSERT_TRUE(family::FamilyData::ListFamily(list.body)) << "the client reads it whole";
  // The client's parser files the families it reads under their GUIDs, where getFamily finds them.
  // The check comes before the dereference below.
  ASSERT_TRUE(Family::getFamily(second));
  EXPECT_EQ(Family::getFamily(second)->Name, "白虎");

  a.send(Mod_Family::DETAIL, {FamilyEnum::OP_FAMILY_DETAIL, first});
  Reply detail = readReply(a, Mod_Family::DETAIL.protocol_res);
  ASSERT_EQ(detail.body.length(), 464u);
  EXPECT_EQ(guidAt(detail.body), first);
  // The leader's GUID stands at byte 60, behind the family's GUID, its name and two ints.
  detail.body.setPosition(20 + 32 + 4 + 4);
  EXPECT_EQ(guidAt(detail.body), leader);
  ASSERT_TRUE(family::FamilyData::onDetail(detail.body));
  EXPECT_EQ(Family::getFamily(first)->leaderId, leader);
  Reply events = readReply(a, Mod_Family::FAMILY_EVENT_LIST.protocol_res);
  ASSERT_EQ(events.body.readInt(), 1);
  EXPECT_EQ(readEvent(events.body).content, "[PLAYER_" + leader + "_甲]创建了家族");
  EXPECT_EQ(events.body.bytesAvailable(), 0u);

  // Another family's detail brings no events; a search answers a detail or 58.
  a.send(Mod_Family::DETAIL, {FamilyEnum::OP_FAMILY_DETAIL, second});
  a.send(Mod_Family::SEARCH, {FamilyEnum::OP_FAMILY_SEARCH, block("白虎")});
  a.send(Mod_Family::SEARCH, {FamilyEnum::OP_FAMILY_SEARCH, block("朱雀")});
  std::vector<int> numbers;
  // Takes whatever comes next and does not wait for one kind, so an event list sent for the other
  // family would fill one of the three places and fail the comparison.
  for (int i = 0; i < 3; ++i) {
    Reply reply = a.read();
    numbers.push_back(reply.number);
    if (reply.number == Mod_Family::DETAIL.protocol_res) {
      EXPECT_EQ(guidAt(reply.body), second);
    }
  }
  EXPECT_EQ(numbers,
            (std::vector<int>{Mod_Family::DETAIL.protocol_res, Mod_Family::DETAIL.protocol_res,
                              Mod_Family::OPERATOR_RESULT.protocol_res}));
}

TEST_F(FamilyTest, RenameAndLogoChargeTheirIngotsAndAreRefusedWhenShort) {
  GameClient a(server.gamePort());
  // 160 ingots pay for the founding (100) and one rename (50). The 10 left are too few for a
  // second rename or a new logo.
  const std::string leader = player(a, "fam-a", "甲", 20, 160);
  const std::string family = founded(a, "青龙");
  const std::vector<std::pair<std::string, int>> renames{
      {"白虎", FamilyEnum::FAMILY_RENAME_SUCCESS},
      {"朱雀", FamilyEnum::FAMILY_RENAME_NOTENOUGH_GOLD}};
  for (const auto& [name, code] : renames) {
    a.send(Mod_Family::Rename, {FamilyEnum::OP_FAMILY_RENAME, block(name)});
    EXPECT_EQ(resultCode(a), code) << name;
    if (code != FamilyEnum::FAMILY_RENAME_SUCCESS) continue;
    // The leader's open window redraws from the changed detail that follows.
    Reply detail = readReply(a, Mod_Family::DETAIL.protocol_res);
    ASSERT_EQ(guidAt(detail.body), family);
    EXPECT_EQ(detail.body.readUTFBytes(32).c_str(), name);
  }
  // The family was founded with logo 1, so asking for 1 is no change, while 2 is a change that 10
  // ingots do not pay for.
  for (const auto& [logo, code] : std::vector<std::pair<int, int>>{
           {1, FamilyEnum::FAMILY_AVATAR_SAME}, {2, FamilyEnum::FAMILY_AVATAR_FAIL}}) {
    a.send(Mod_Family::ChangeSign, {FamilyEnum::OP_FAMILY_SIGN, logo});
    EXPECT_EQ(resultCode(a), code) << logo;
  }
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.families().family(family)->name, "白虎");
  EXPECT_EQ(accounts.families().family(family)->logo, 1);
  EXPECT_EQ(accounts.stats(leader).ingots, 10);
}

TEST_F(FamilyTest, DonationsLevelTheFamilyUpAndDismissingTellsEveryMember) {
  GameClient a(server.gamePort());
  player(a, "fam-a", "甲");
  const std::string family = founded(a, "青龙");
  GameClient b(server.gamePort());
  const std::string member = player(b, "fam-b", "乙");
  join(a, b, member, family);
  a.send(Mod_Family::LevelUp, {FamilyEnum::FAMILY_OPER_LEVELUP});
  // Joining left results pending at the leader, so the refusal is searched for. The new family has
  // no experience to rise with.
  EXPECT_TRUE(resultCame(a, FamilyEnum::FAMILY_LEVELUP_FAIL));

  b.send(Mod_Family::FAMILY_Contribute, {1000000});
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_DONATE_SUCCESS);
  // The member's total keeps the amount as donated, not what it is worth to the family.
  EXPECT_EQ(devserver::Accounts(server.database()).families().memberOf(member)->donationTotal,
            1000000);
  b.send(Mod_Family::LevelUp, {FamilyEnum::FAMILY_OPER_LEVELUP});
  EXPECT_EQ(resultCode(b), FamilyEnum::FAMILY_LEVELUP_NOAUTHORITY);
  a.send(Mod_Family::LevelUp, {FamilyEnum::FAMILY_OPER_LEVELUP});
  Result levelled = readResult(a);
  EXPECT_EQ(levelled.code, FamilyEnum::FAMILY_LEVELUP_SUCCESS);
  EXPECT_EQ(levelled.param, 2);

  a.send(Mod_Family::DISMISS, {FamilyEnum::OP_FAMILY_DISMISS});
  EXPECT_TRUE(resultCame(a, FamilyEnum::FAMILY_DIMISS_SUCCESS));
  EXPECT_TRUE(resultCame(b, FamilyEnum::FAMILY_DIMISS_SUCCESS));
  EXPECT_EQ(pushedFamily(b), DataUtils::GUID_INVALID);
  devserver::Accounts accounts(server.database());
  EXPECT_FALSE(accounts.families().family(family));
  EXPECT_FALSE(accounts.families().memberOf(member));
}

TEST_F(FamilyTest, AnEventNamesAPlayerWithoutForgingALink) {
  GameClient a(server.gamePort());
  player(a, "fam-a", "甲");
  const std::string family = founded(a, "青龙");
  GameClient b(server.gamePort());
  const std::string tricky = player(b, "fam-b", "[a_b]");
  apply(b, family);
  ASSERT_EQ(resultCode(b), FamilyEnum::FAMILY_APPLY_SUCCESS);
  onMember(a, Mod_Family::RECRUIT, FamilyEnum::OP_FAMILY_RECRUIT, tricky);
  // Brackets and underscores build the link, so those in a name are replaced by their full-width
  // forms and the name cannot end the link early.
  EXPECT_EQ(pushedEvent(a), "[PLAYER_" + tricky + "_［a＿b］]加入了家族");
}

TEST_F(FamilyTest, ABodyShortOfItsOperationIsRefusedAndChangesNothing) {
  GameClient a(server.gamePort());
  const std::string leader = player(a, "fam-a", "甲");
  // The operation code as four bytes, lowest first, followed by 10 of the 36 bytes that a founding
  // needs: 32 of name and 4 of logo.
  std::vector<std::uint8_t> body{FamilyEnum::OP_FAMILY_CREATE, 0, 0, 0};
  const std::string name = block("青龙");
  body.insert(body.end(), name.begin(), name.begin() + 10);
  a.sendRaw(GameClient::frame(Mod_Family::OP_PACKET, body));
  // Two bytes are too few even for the operation code.
  a.sendRaw(GameClient::frame(Mod_Family::OP_PACKET, {1, 0}));
  // A proper founding on the same connection shows that it outlived both bodies, and its reply
  // comes after the server has dealt with them.
  founded(a, "白虎");
  const std::string log = server.logText();
  EXPECT_NE(log.find("refused family operation 9: 10 bytes after the code, not 36"),
            std::string::npos);
  EXPECT_NE(log.find("malformed"), std::string::npos);
  EXPECT_EQ(devserver::Accounts(server.database()).families().ranked().size(), 1u);
}

TEST_F(FamilyTest, TheShopRequestOpensTheFamilyShopForMembersAndElseTheActiveValueShop) {
  GameClient a(server.gamePort());
  player(a, "fam-a", "甲");
  // Both shops answer with the same message, so the 8 read first below shows that this request
  // brought no list.
  a.send(Mod_Family::OpenShop, {10});
  a.send(character::Mod_Player::OpenActiveShop, {8});
  Reply shop = readReply(a, Mod_Family::OpenShop.protocol_res);
  shop.body.readInt();
  EXPECT_EQ(shop.body.readInt(), 8);
  founded(a, "青龙");
  a.send(Mod_Family::OpenShop, {10});
  shop = readReply(a, Mod_Family::OpenShop.protocol_res);
  shop.body.readInt();
  EXPECT_EQ(shop.body.readInt(), 10);
  EXPECT_NE(server.logText().find("refused the family shop"), std::string::npos);
}

}  // namespace
}  // namespace devserver_test
