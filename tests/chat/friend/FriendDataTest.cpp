/*
 * Hands hand-built message bodies straight to the parsing methods of FriendData and checks the
 * lists, entries and notify fields they leave behind, with no window or server involved. A test
 * usually calls fill() for a known starting state, then passes one reader and one body to read(),
 * which notes a body that ran out in the flag ended instead of failing. Each test gets a fresh
 * fixture, so nothing carries over between tests. Within one test the model does keep its state
 * from read to read, and later checks build on that.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FriendBody.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "chat/friend/FriendEnum.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace chat {
namespace {

using testing::FriendBody;

class FriendDataTest : public ::testing::Test {
 protected:
  using Reader = void (FriendData::*)(platform::ByteArray&);

  // Reads the body; a body that ends early is the router's to catch, as it is here.
  void read(Reader reader, const FriendBody& body, std::size_t cut = 0) {
    // The cut drops that many bytes from the end of the body, so a cut of 1 leaves the last value
    // one byte short.
    platform::ByteArray bytes = body.buffer(cut);
    try {
      ((*model).*reader)(bytes);
    } catch (const platform::EndOfDataError&) {
      // Nothing here sets the flag back, so a test that reads again after an early end must clear
      // it first or the next check passes on the old value.
      ended = true;
    }
  }
  void list(const FriendBody& body) { read(&FriendData::getFriendList, body); }
  static std::vector<std::string> names(const std::vector<FriendInfoPtr>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e->name);
    return out;
  }
  // Friends A, B; blacklist C; recent contacts D and A.
  void fill() {
    // The leading 7 is 1 | 2 | 4: friends, blacklist, recent contacts. Each flagged group follows
    // in that order as a count and its entries. The last three numbers of an entry are online,
    // farm and tree. Guid "a" stands in two groups under different names so that tests can tell
    // the two entries apart.
    list(FriendBody()
             .i16(7)
             .i32(2)
             .entry("a", "A", 1, 1, 1)
             .entry("b", "B")
             .i32(1)
             .entry("c", "C", 1, 1, 1)
             .i32(2)
             .entry("d", "D", 0, 1, 1)
             .entry("a", "A2"));
  }

  // The order of these members matters: data is built on loop and model comes out of data, so loop
  // has to be constructed first and destroyed last.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  std::shared_ptr<FriendData> model = data.friend_();
  bool ended = false;
};

TEST_F(FriendDataTest, TheListReplacesOnlyTheGroupsItsFlagsName) {
  fill();
  EXPECT_EQ(names(model->friendList), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(names(model->blackList), (std::vector<std::string>{"C"}));
  EXPECT_EQ(names(model->recentList), (std::vector<std::string>{"D", "A2"}));
  // Outside the friends the farm and tree marks are never kept.
  EXPECT_EQ(model->blackList[0]->canFarm + model->blackList[0]->canGoldTree, 0);
  EXPECT_EQ(model->recentList[0]->canFarm + model->recentList[0]->canGoldTree, 0);
  EXPECT_EQ(model->friendList[0]->canFarm, 1);
  EXPECT_EQ(model->blackList[0]->group, Mod_Friend::EM_RELATION_BLACKLIST);
  EXPECT_EQ(model->recentList[1]->showName, "A2");

  // Flag 1 names the friends alone, so no counts for the other two groups follow and those lists
  // must stay as fill() left them.
  list(FriendBody().i16(1).i32(1).entry("e", "E"));
  EXPECT_EQ(names(model->friendList), (std::vector<std::string>{"E"}));
  EXPECT_EQ(names(model->blackList), (std::vector<std::string>{"C"}));
  EXPECT_EQ(model->recentList.size(), 2U);

  // A flagged group with a count of zero is emptied, unlike a group whose flag is missing.
  list(FriendBody().i16(7).i32(0).i32(0).i32(0));
  EXPECT_TRUE(model->friendList.empty() && model->blackList.empty() && model->recentList.empty());
}

// A group over the cap keeps its first entries, and the groups after it still line up.
TEST_F(FriendDataTest, AGroupOverTheCapKeepsItsFirstEntriesAndTheNextGroupReadsWhole) {
  const std::size_t sent = FriendData::MAX_RELATION_NUM + 3;
  FriendBody body;
  body.i16(3).i32(static_cast<std::int32_t>(sent));
  // The names count up from 0, so the last entry kept is called MAX_RELATION_NUM - 1. The three
  // past the cap must still be read from the body, or the blacklist count would be taken from the
  // middle of an entry.
  for (std::size_t i = 0; i < sent; ++i) body.entry("g" + std::to_string(i), std::to_string(i));
  list(body.i32(1).entry("c", "C"));
  ASSERT_FALSE(ended);
  ASSERT_EQ(model->friendList.size(), FriendData::MAX_RELATION_NUM);
  EXPECT_EQ(model->friendList.back()->name, std::to_string(FriendData::MAX_RELATION_NUM - 1));
  EXPECT_EQ(names(model->blackList), (std::vector<std::string>{"C"}));
}

TEST_F(FriendDataTest, AFriendIsFoundBeforeTheSameGuidAmongRecentContacts) {
  fill();
  // The guid "a" belongs to A and to the recent contact A2. The comparison is by pointer, so it
  // shows which of the two entries came back.
  EXPECT_EQ(model->getFriendByGuid("a"), model->friendList[0]);
  EXPECT_EQ(model->getFriendByGuid("c"), model->blackList[0]);
  EXPECT_EQ(model->getFriendByGuid("z"), nullptr);
}

TEST_F(FriendDataTest, ABodyThatPassesItsCountOrEndsEarlyChangesNothing) {
  fill();
  // A count of a million entries in a short body; then a body cut inside its last entry.
  list(FriendBody().i16(1).i32(1'000'000).entry("x", "X"));
  EXPECT_TRUE(ended);
  ended = false;
  // Flags 5 announce friends and recent contacts. Friend x reads whole and only y is short, yet
  // the friends must still be A and B: no group may be stored before the whole body has been read.
  read(&FriendData::getFriendList,
       FriendBody().i16(5).i32(1).entry("x", "X").i32(1).entry("y", "Y"), 1);
  EXPECT_TRUE(ended);
  EXPECT_EQ(names(model->friendList), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(names(model->recentList), (std::vector<std::string>{"D", "A2"}));

  for (const auto reader : {&FriendData::recommandFriend, &FriendData::updateFriendCanFarmTree}) {
    ended = false;
    // Five records are announced but just one follows, laid out as the farm update has it: a guid,
    // then the farm and tree marks.
    read(reader, FriendBody().guid("me").i32(5).guid("a").i32(0).i32(0));
    EXPECT_TRUE(ended);
  }
  // The record for "a" carried two zeros, so a mark of 0 here would mean it was applied before the
  // body ran out.
  EXPECT_EQ(model->friendList[0]->canFarm, 1);
}

TEST_F(FriendDataTest, FriendsLeaveTheRecommendedAndAddedMeListsInOrder) {
  read(&FriendData::recommandFriend, FriendBody()
                                         .guid("me")
                                         .i32(4)
                                         .recommended("p", "P")
                                         .recommended("q", "Q")
                                         .recommended("r", "R")
                                         .recommended("s", "S"));
  // The second push for "q" must not add a second entry, which is why the list below has two names
  // after three pushes.
  for (const char* guid : {"q", "s", "q"}) {
    read(&FriendData::updateOnLine, FriendBody()
                                        .guid(guid)
                                        .i32(FriendData::EM_NOTIFY_ON_ADDED)
                                        .i8(1)
                                        .i32(1)
                                        .i8(0)
                                        .i8(9)
                                        .i8(0)
                                        .name(std::string("N") + guid));
  }
  EXPECT_EQ(names(model->whichAddMe), (std::vector<std::string>{"Nq", "Ns"}));

  // Once q and r are friends, both leave the recommendations and q leaves the added-me list. s is
  // no friend yet and stays in both.
  list(FriendBody().i16(1).i32(2).entry("q", "Q").entry("r", "R"));
  EXPECT_EQ(names(model->recommandList), (std::vector<std::string>{"P", "S"}));
  EXPECT_EQ(names(model->whichAddMe), (std::vector<std::string>{"Ns"}));
}

TEST_F(FriendDataTest, OnlinePushesTouchOnlyListedPlayers) {
  fill();
  // The two bytes after the kind are the level and the VIP level. The online state has no value of
  // its own in the body, it follows from the kind.
  read(&FriendData::updateOnLine,
       FriendBody().guid("b").i32(FriendData::EM_NOTIFY_ONLINE).i8(55).i8(4));
  EXPECT_EQ(model->whichFrindOnLine, model->friendList[1]);
  EXPECT_EQ(model->friendList[1]->onLine, 1);
  EXPECT_EQ(model->friendList[1]->level, 55);
  EXPECT_EQ(model->friendList[1]->VIPLevel, 4);

  // A player in no list: nothing after the kind is read.
  read(&FriendData::updateOnLine, FriendBody().guid("z").i32(FriendData::EM_NOTIFY_ONLINE));
  // The body stops right after the kind, so trying to read a level would have set the flag.
  EXPECT_FALSE(ended);
  // The push for an unlisted player clears the entry left by the push before it, while the notify
  // flag is still set.
  EXPECT_EQ(model->whichFrindOnLine, nullptr);
  EXPECT_EQ(model->notifyFlag, FriendData::EM_NOTIFY_ONLINE);

  read(&FriendData::updateOnLine, FriendBody().guid("a").i32(FriendData::EM_NOTIFY_OFFLINE));
  EXPECT_EQ(model->whichFrindOutLine, model->friendList[0]);
  EXPECT_EQ(model->friendList[0]->onLine, 0);
  EXPECT_EQ(model->notifyFlag, FriendData::EM_NOTIFY_OFFLINE);
}

TEST_F(FriendDataTest, TheOneEntryUpdateReadsItsFlaggedFieldsInBitOrder) {
  fill();
  // Bit n of the mask says that attribute n follows, and the values stand from the lowest bit up,
  // here the name and then the online value.
  read(&FriendData::updateFriend,
       FriendBody()
           .guid("me")
           .guid("b")
           .i32(1 << FriendEnum::EM_RELATION_ATTR_NAME | 1 << FriendEnum::EM_RELATION_ATTR_ONLINE)
           .name("新名")
           .i32(1));
  EXPECT_EQ(model->friendList[1]->name, "新名");
  EXPECT_EQ(model->friendList[1]->showName, "新名");
  EXPECT_EQ(model->friendList[1]->onLine, 1);

  // A recent contact's farm value is consumed but not kept; the online value still lands.
  read(&FriendData::updateFriend,
       FriendBody()
           .guid("me")
           .guid("d")
           .i32(1 << FriendEnum::EM_RELATION_ATTR_FARM | 1 << FriendEnum::EM_RELATION_ATTR_ONLINE)
           .i32(1)
           .i32(7));
  EXPECT_EQ(model->recentList[0]->canFarm, 0);
  // Had the farm value been left unread, this field would have taken its 1 instead of the 7.
  EXPECT_EQ(model->recentList[0]->onLine, 7);

  // Cut short: the entry keeps every field.
  read(&FriendData::updateFriend,
       FriendBody().guid("me").guid("b").i32(1 << 3 | 1 << 8).i8(90).i32(0), 1);
  EXPECT_TRUE(ended);
  // The 90 was read whole before the end was hit, so the old level shows that values are held back
  // until all are there.
  EXPECT_EQ(model->friendList[1]->level, 30);
  EXPECT_EQ(model->friendList[1]->onLine, 1);
}

TEST_F(FriendDataTest, FarmMarksSkipABlacklistedMiddleRecord) {
  fill();
  // fill() set both marks of A, so the farm mark is cleared to make the 1 in the update visible.
  model->friendList[0]->canFarm = 0;
  read(&FriendData::updateFriendCanFarmTree, FriendBody()
                                                 .guid("me")
                                                 .i32(3)
                                                 .guid("a")
                                                 .i32(1)
                                                 .i32(0)
                                                 .guid("c")
                                                 .i32(1)
                                                 .i32(1)
                                                 .guid("b")
                                                 .i32(0)
                                                 .i32(1));
  EXPECT_EQ(model->friendList[0]->canFarm, 1);
  EXPECT_EQ(model->friendList[0]->canGoldTree, 0);
  // The two ones sent for "c" are dropped but must still be consumed, or the record for "b" after
  // it would be read from the wrong place.
  EXPECT_EQ(model->blackList[0]->canFarm + model->blackList[0]->canGoldTree, 0);
  EXPECT_EQ(model->friendList[1]->canFarm, 0);
  EXPECT_EQ(model->friendList[1]->canGoldTree, 1);
}

}  // namespace
}  // namespace chat
