#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activity/FindBackData.h"
#include "activity/GiftData.h"
#include "activity/Mod_FindBack.h"
#include "activity/Mod_Gift.h"
#include "activity/Mod_LoginGift.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FriendStore.h"
#include "hud/EventQueueData.h"
#include "mission/Mod_Mission.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"
#include "town/Mod_Npc.h"
#include "town/NpcData.h"

namespace devserver_test {
namespace {

using activity::Mod_Gift;
using activity::Mod_LoginGift;
using character::Mod_Player;

class ActivityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.start();
    connection = std::make_unique<GameClient>(server.gamePort());
    const std::string guid = newRole(client(), "activity-user", 1, "活跃者");
    enterScene(client(), guid);
  }
  GameClient& client() { return *connection; }
  // The items (id, count) of the next reward reply.
  std::vector<std::pair<int, int>> nextReward() {
    Reply reply = readReply(client(), mission::Mod_Mission::SHOW_REWARD.protocol_res);
    reply.body.readInt();
    std::vector<std::pair<int, int>> items(static_cast<std::size_t>(reply.body.readByte()));
    for (auto& [id, count] : items) {
      id = reply.body.readInt();
      count = reply.body.readInt();
    }
    return items;
  }
  // The new-hand id, its cool-down and the listed packs of the next gift push.
  struct Gifts {
    int newHand;
    std::uint32_t coolDown;
    std::vector<int> listed;
  };
  Gifts nextGifts() {
    Reply reply = readReply(client(), Mod_Gift::GIF_UPDATE.protocol_res);
    EXPECT_EQ(reply.body.readByte(), activity::GiftData::GIFT_PACK_FRESH_INVALID);
    Gifts gifts{reply.body.readInt(), reply.body.readUnsignedInt(), {}};
    gifts.listed.resize(static_cast<std::size_t>(reply.body.readInt()));
    for (int& pack : gifts.listed) pack = reply.body.readInt();
    return gifts;
  }
  // The next reply is the timed list: what was sent before it got no answer.
  void expectNoAnswerBefore() {
    client().send(Mod_Player::REQ_TIME_ACTIVITY, {});
    EXPECT_EQ(client().read().number, Mod_Player::TIME_ACTIVITY.protocol_res);
  }

  ServerHarness server;
  std::unique_ptr<GameClient> connection;
};

TEST_F(ActivityTest, TheActiveValueMarksTheLoginAndOnlyReachedUnclaimedChestsAreGiven) {
  client().send(Mod_Player::RequestActiveValue, {});
  Reply reply = readReply(client(), Mod_Player::RequestActiveValue.protocol_res);
  EXPECT_EQ(reply.body.readUnsignedByte(), 60);
  EXPECT_EQ(reply.body.readShort(), 600);
  int logins = 0;
  for (int day = 0; day < 31; ++day) {
    reply.body.readByte();
    logins += reply.body.readByte();
  }
  EXPECT_EQ(logins, 1);
  // The sign-in done, no arena challenge or incense yet, and the family war in its sign-up.
  ASSERT_EQ(reply.body.readByte(), 4);
  std::vector<std::array<int, 3>> events;
  for (int i = 0; i < 4; ++i) {
    const int id = reply.body.readInt();
    const int done = reply.body.readByte();
    events.push_back({id, done, reply.body.readByte()});
  }
  EXPECT_EQ(events, (std::vector<std::array<int, 3>>{{1, 1, 1}, {2, 0, 5}, {3, 0, 1}, {4, 0, 1}}));

  client().send(Mod_Player::ReceiveAward, {0, 1});
  Reply bits = readReply(client(), Mod_Player::ReceiveAwardInfo.protocol_res);
  EXPECT_EQ(bits.body.readByte(), 0x02);
  EXPECT_EQ(bits.body.readByte(), 0);
  EXPECT_EQ(nextReward(), (std::vector<std::pair<int, int>>{{12010002, 1}}));

  // Claimed already, not reached, out of range: no answer.
  client().send(Mod_Player::ReceiveAward, {0, 1});
  client().send(Mod_Player::ReceiveAward, {0, 2});
  client().send(Mod_Player::ReceiveAward, {1, 1});
  client().send(Mod_Player::ReceiveAward, {2, 0});
  expectNoAnswerBefore();

  // One login day reaches the first login chest.
  client().send(Mod_Player::ReceiveAward, {1, 0});
  Reply login = readReply(client(), Mod_Player::ReceiveAwardInfo.protocol_res);
  EXPECT_EQ(login.body.readByte(), 0x02);
  EXPECT_EQ(login.body.readByte(), 0x01);
}

TEST_F(ActivityTest, TheTimedListCarriesTheServersStateOfEachActivity) {
  // id → state, param of the next 929.
  const auto timed = [this] {
    client().send(Mod_Player::REQ_TIME_ACTIVITY, {});
    Reply reply = readReply(client(), Mod_Player::TIME_ACTIVITY.protocol_res);
    reply.body.readInt();
    reply.body.readInt();
    const int count = reply.body.readInt();
    std::map<int, std::pair<int, int>> entries;
    for (int i = 0; i < count; ++i) {
      const int id = reply.body.readInt();
      const int state = reply.body.readInt();
      entries[id] = {state, reply.body.readInt()};
      reply.body.readInt();
    }
    EXPECT_EQ(reply.body.bytesAvailable(), 0u);
    return entries;
  };
  auto entries = timed();
  EXPECT_EQ(entries.size(), 1u + 11u + 4u + 6u + 3u);
  EXPECT_EQ(entries.at(1), std::make_pair(0, -1)) << "no world boss";
  EXPECT_EQ(entries.at(3), std::make_pair(1, 0)) << "a new file signs the war up";
  EXPECT_EQ(entries.at(4).first, 0);
  EXPECT_EQ(entries.at(14).first, 0) << "the nightmare tower is closed";
  EXPECT_EQ(entries.at(18).first, 1);
  for (const int id : {28, 29, 30}) EXPECT_EQ(entries.at(id).first, 1) << id;

  // The family war's control moves its activities on: each online player hears them (930).
  ASSERT_EQ(httpStatus(httpExchange(server.httpPort(),
                                    "GET /control/familywar?phase=2 HTTP/1.1\r\nHost: x\r\n\r\n")),
            200);
  std::map<int, std::pair<int, int>> pushed;
  for (int i = 0; i < 11; ++i) {
    Reply update = readReply(client(), Mod_Player::TIME_ACTIVITY_UPDATE.protocol_res);
    const int id = update.body.readInt();
    const int state = update.body.readInt();
    pushed[id] = {state, update.body.readInt()};
  }
  EXPECT_EQ(pushed.at(3).first, 2) << "the sign-up is over";
  EXPECT_EQ(pushed.at(4).first, 2);
  EXPECT_EQ(pushed.at(5).first, 1) << "phase 2 is the first round's fight";
  EXPECT_EQ(pushed.at(6).first, 0);
  EXPECT_EQ(timed().at(5).first, 1);
}

TEST_F(ActivityTest, TheActiveValueListsTheGiftsAndAClaimGivesOnceAndListsAgain) {
  client().send(Mod_Player::RequestActiveValue, {});
  const Gifts first = nextGifts();
  EXPECT_EQ(first.newHand, 1);
  EXPECT_LE(first.coolDown, 30u);
  EXPECT_GT(first.coolDown, 0u);
  EXPECT_EQ(first.listed, (std::vector<int>{3, 4}));

  client().send(Mod_Gift::GIF_ACTION, {3, 0});
  EXPECT_EQ(nextReward(), (std::vector<std::pair<int, int>>{{12010001, 1}}));
  EXPECT_EQ(nextGifts().listed, std::vector<int>{4});
  // Claimed already; the new-hand gift still cools down.
  client().send(Mod_Gift::GIF_ACTION, {3, 0});
  client().send(Mod_Gift::GIF_ACTION, {1, 0});
  expectNoAnswerBefore();
}

// The fixture's server on a clock that moves on a second at every reading.
class ActivityClockTest : public ActivityTest {
 protected:
  void SetUp() override {
    server.setClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count(),
                    1000);
    ActivityTest::SetUp();
  }
};

// The first gift list starts the new-hand cool-down and tells it whole: one answer reads the
// clock once, however far it moves between readings.
TEST_F(ActivityClockTest, TheFirstGiftListTellsTheWholeNewHandCoolDown) {
  client().send(Mod_Player::RequestActiveValue, {});
  EXPECT_EQ(nextGifts().coolDown, 30u);
}

// --- The active-value shop and the login gift

// The bag's contents as the server pushes them.
const int kBagReply = character::Mod_Player::NewItem.protocol_res;

// The role of the fixture, a second role for a friend, and the readers of the shop's and the
// login gift's replies.
class RewardShopTest : public ActivityTest {
 protected:
  void SetUp() override {
    server.start();
    for (auto [target, user, name] : {std::tuple{&friendGuid, "gift-friend", "好友甲"},
                                      std::tuple{&strangerGuid, "gift-stranger", "路人乙"}}) {
      GameClient other(server.gamePort());
      *target = newRole(other, user, 1, name);
    }
    connection = std::make_unique<GameClient>(server.gamePort());
    guid = newRole(client(), "activity-user", 1, "活跃者");
    enterScene(client(), guid);
    devserver::Accounts(server.database())
        .friends()
        .add(guid, friendGuid, devserver::FriendStore::FRIENDS);
  }
  struct List {
    int day, hadGet;
    std::uint32_t given;
  };
  List nextList() {
    Reply reply = readReply(client(), Mod_LoginGift::REQUEST_GIFT_LIST.protocol_res);
    EXPECT_EQ(reply.body.length(), 12u);
    return {reply.body.readInt(), reply.body.readInt(),
            static_cast<std::uint32_t>(reply.body.readInt())};
  }

  std::string guid;
  std::string friendGuid;
  std::string strangerGuid;
};

TEST_F(RewardShopTest, TheActiveShopListsShopEightAndSpendsTheMonthsValue) {
  client().send(Mod_Player::OpenActiveShop, {8});
  Reply list = readReply(client(), Mod_Player::OpenActiveShop.protocol_res);
  town::NpcData npc;
  npc.OpenShop(list.body, 0);
  EXPECT_EQ(npc._shopId, 8);
  EXPECT_EQ(npc._shopSaleType, 8);
  EXPECT_EQ(npc.ShopItemMount, 5);

  // Slot 3 (500) and then slot 0 (100) fit the 600; a further 100 does not.
  // Each purchase tells the new value, then sends the bag.
  client().send(town::Mod_Npc::BuyItem, {-1, 8, 10010001, 3, 1});
  Reply month = readReply(client(), Mod_Player::MonthActiveValueChange.protocol_res);
  EXPECT_EQ(month.body.readShort(), 100);
  EXPECT_EQ(client().read().number, kBagReply);
  client().send(town::Mod_Npc::BuyItem, {-1, 8, 12040001, 0, 1});
  month = readReply(client(), Mod_Player::MonthActiveValueChange.protocol_res);
  EXPECT_EQ(month.body.readShort(), 0);
  EXPECT_EQ(client().read().number, kBagReply);
  client().send(town::Mod_Npc::BuyItem, {-1, 8, 12040001, 0, 1});
  // A table id that is not the slot's, and another shop, are refused too.
  client().send(town::Mod_Npc::BuyItem, {-1, 8, 12010001, 0, 1});
  client().send(town::Mod_Npc::BuyItem, {-1, 1, 12010001, 0, 1});
  expectNoAnswerBefore();

  client().send(Mod_Player::RequestActiveValue, {});
  Reply value = readReply(client(), Mod_Player::RequestActiveValue.protocol_res);
  value.body.readUnsignedByte();
  EXPECT_EQ(value.body.readShort(), 0);
}

TEST_F(RewardShopTest, TodaysBoxIsClaimedOnceAndGivesGoOnlyToAFriendOnce) {
  client().send(Mod_LoginGift::REQUEST_GIFT_LIST, {});
  List first = nextList();
  EXPECT_EQ(first.day, 1);
  EXPECT_EQ(first.hadGet, 0);
  EXPECT_EQ(first.given, 0u);

  // Today's box cannot be given before it is claimed.
  client().send(Mod_LoginGift::REQUEST_GIVE_TO_FRIEND, {friendGuid, 1});
  // Another day's pack is not today's box.
  client().send(Mod_Gift::GIF_ACTION, {102, 0});
  expectNoAnswerBefore();

  client().send(Mod_Gift::GIF_ACTION, {101, 0});
  EXPECT_EQ(nextReward(), (std::vector<std::pair<int, int>>{{12010001, 1}, {12040001, 1}}));
  EXPECT_EQ(nextList().hadGet, 1);
  client().send(Mod_Gift::GIF_ACTION, {101, 0});
  client().send(Mod_LoginGift::REQUEST_GIVE_TO_FRIEND, {strangerGuid, 1});
  expectNoAnswerBefore();

  client().send(Mod_LoginGift::REQUEST_GIVE_TO_FRIEND, {friendGuid, 1});
  EXPECT_EQ(nextList().given, 1u);
  client().send(Mod_LoginGift::REQUEST_GIVE_TO_FRIEND, {friendGuid, 1});
  client().send(Mod_LoginGift::REQUEST_GIVE_TO_FRIEND, {friendGuid, 2});
  expectNoAnswerBefore();

  // A turned day is the run's second, its box not claimed yet.
  ASSERT_EQ(httpStatus(
                httpExchange(server.httpPort(), "GET /control/newday HTTP/1.1\r\nHost: x\r\n\r\n")),
            200);
  client().send(Mod_LoginGift::REQUEST_GIFT_LIST, {});
  List second = nextList();
  EXPECT_EQ(second.day, 2);
  EXPECT_EQ(second.hadGet, 0);
  EXPECT_EQ(second.given, 1u);
  client().send(Mod_Gift::GIF_ACTION, {102, 0});
  nextReward();
  EXPECT_EQ(nextList().hadGet, 1);
}

// The find-back rows and the quiz's answers of a role with a purse.
class FindBackQuizTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.start();
    connection = std::make_unique<GameClient>(server.gamePort());
    guid = newRoleInScene(client(), server, "findback-user", "找回者", {.silver = 60000});
  }
  GameClient& client() { return *connection; }
  // The next list push, read by the client's own reader.
  std::shared_ptr<activity::FindBackData> nextList() {
    Reply reply = readReply(client(), activity::Mod_FindBack::UPDATE_ALL_LIST.protocol_res);
    auto list = std::make_shared<activity::FindBackData>();
    EXPECT_TRUE(list->updateExpList(reply.body));
    EXPECT_EQ(reply.body.bytesAvailable(), 0u);
    return list;
  }
  // The one attribute of the next player detail delta.
  std::pair<int, std::int64_t> nextDelta() {
    Reply reply = readReply(client(), Mod_Player::Get_Player_Detail.protocol_res);
    core::DataUtils::read(core::DataUtils::GuidUtil, reply.body);
    const auto attrs = character::PlayerDetailDelta::readAttrs(reply.body);
    EXPECT_EQ(attrs.size(), 1u);
    return attrs.empty() ? std::pair<int, std::int64_t>{-1, 0}
                         : std::pair<int, std::int64_t>{attrs[0].index, attrs[0].value.asInt()};
  }
  std::pair<int, int> nextResult() {
    Reply reply = readReply(client(), Mod_Player::OperatorResult.protocol_res);
    const int code = reply.body.readInt();
    return {code, reply.body.readInt()};
  }
  void expectNoAnswerBefore() {
    client().send(Mod_Player::REQ_TIME_ACTIVITY, {});
    EXPECT_EQ(client().read().number, Mod_Player::TIME_ACTIVITY.protocol_res);
  }

  ServerHarness server;
  std::unique_ptr<GameClient> connection;
  std::string guid;
};

TEST_F(FindBackQuizTest, TheListHoldsTheMissedDaysAndOnlyAListedRowIsBoughtForItsPrice) {
  using activity::Mod_FindBack;
  using Attr = character::PlayerDetailAttrEnum;
  client().send(Mod_FindBack::REQUEST_ALL_LIST, {});
  const auto list = nextList();
  ASSERT_EQ(list->expFindBackList.size(), 2u);
  ASSERT_EQ(list->reputationFindBackList.size(), 3u);
  const auto row = list->reputationFindBackList[0];  // kind 4, 500 reputation: 50000 silver
  EXPECT_EQ(row->em, activity::FindBackData::EM_RETRIEVE_NIGHTMERE_REP);
  const auto date = static_cast<std::int64_t>(row->date);

  // Not listed: another day, an unknown kind or currency; then too dear in ingots.
  client().send(Mod_FindBack::REQUEST_FIND_BACK_ONE, {date + 1, 4, 0});
  client().send(Mod_FindBack::REQUEST_FIND_BACK_ONE, {date, 9, 0});
  client().send(Mod_FindBack::REQUEST_FIND_BACK_ONE, {date, 4, 2});
  client().send(Mod_FindBack::REQUEST_FIND_BACK_ONE, {date, 4, 1});
  expectNoAnswerBefore();

  client().send(Mod_FindBack::REQUEST_FIND_BACK_ONE, {date, 4, 0});
  EXPECT_EQ(nextDelta(), (std::pair<int, std::int64_t>{Attr::HUMAN_DETAIL_ATTR_MONEY, 10000}));
  EXPECT_EQ(nextList()->reputationFindBackList.size(), 2u);
  EXPECT_EQ(devserver::Accounts(server.database()).stats(guid).silver, 10000);
  // Bought already.
  client().send(Mod_FindBack::REQUEST_FIND_BACK_ONE, {date, 4, 0});
  expectNoAnswerBefore();
  EXPECT_NE(server.logText().find("not a listed row"), std::string::npos);
}

TEST_F(FindBackQuizTest, AnAnswerIsAcceptedWhileTheQuizQueueIsFreeThenItCools) {
  using Q = hud::EventQueueData;
  using Attr = character::PlayerDetailAttrEnum;
  client().send(Mod_Player::Answer_Request, {0, 1});
  EXPECT_EQ(nextResult(), (std::pair<int, int>{core::OperatorResult::ANSWER_QUEST_SUCCESS, 0}));
  Reply queues = readReply(client(), Mod_Player::QueueUpdate.protocol_res);
  Q board;
  board.QueueUpdate(queues.body);
  ASSERT_TRUE(Q::getQueue(11));
  EXPECT_EQ(Q::getQueue(11)->Status(), Q::EM_QUEUE_BUSY);
  EXPECT_GT(Q::getQueue(11)->LifeTime, 0u);
  EXPECT_EQ(nextDelta(),
            (std::pair<int, std::int64_t>{Attr::EM_HUMAN_DETAIL_ATTR_ANSWERQUESTCOUNT, 1}));

  client().send(Mod_Player::Answer_Request, {1, 0});
  EXPECT_EQ(nextResult(), (std::pair<int, int>{core::OperatorResult::QUEUE_COOLING, 11}));
  client().send(Mod_Player::Answer_Request, {0, 2});
  expectNoAnswerBefore();
}

}  // namespace
}  // namespace devserver_test
