#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"
#include "town/Mod_Task.h"
#include "town/QuestFixture.h"
#include "town/QuestRequests.h"
#include "town/TaskData.h"

namespace town {
namespace {

using test::append;
using test::Bytes;
using test::questRecord;
using test::questState;
using T = TaskData;

std::vector<int> ids(const T::QuestList& list) {
  std::vector<int> out;
  for (const auto& quest : list) out.push_back(quest->tableId);
  return out;
}
std::vector<int> ids(const std::vector<const QuestType::Record*>& list) {
  std::vector<int> out;
  for (const auto* quest : list) out.push_back(QuestType::number(*quest, "id"));
  return out;
}
Bytes ints(std::initializer_list<std::int32_t> values) {
  Bytes out;
  append(out, values);
  return out;
}
Bytes cut(Bytes bytes, std::size_t count) {
  bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(std::min(count, bytes.size())),
              bytes.end());
  return bytes;
}
Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The data root with every table bound, connected to the scripted server; every quest record
// logs its listener runs.
class TaskDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadQuestConfig();
    data.registerTables();
    data.player()->level = 5;
    data.onConnect([] {});
    data.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([this] { return data.connected(); }, support::FakeGameServer::kWait));
    ASSERT_TRUE(server.waitForBytes(loop, core::DataBase::GATEWAY_HEADER_SIZE));
    sent = server.receivedSize();
    core::OperatorResult::patchOperation(core::OperatorResult::QUEST_ABANDON_SUCCESS,
                                         core::DataListener([this] { ++giveUps; }));
    for (const auto& named : Mod_Task::Actions()) {
      data.patch(*named.record, core::DataListener([this, name = std::string(named.name)] {
        log.push_back(name);
      }));
    }
  }
  // Sends one reply and waits until it is routed, its reader taking or refusing it.
  void push(int number, const Bytes& body) {
    const std::uint64_t before = data.framesRouted();
    server.send(support::replyFrame(number, body));
    ASSERT_TRUE(loop.runUntil([&] { return data.framesRouted() > before; },
                              support::FakeGameServer::kWait));
  }
  // Operation result 20 for the quest, as the server confirms a give-up.
  void givenUp(std::int32_t questId) {
    const int before = giveUps;
    server.send(
        support::replyFrame(130, ints({core::OperatorResult::QUEST_ABANDON_SUCCESS, questId})));
    ASSERT_TRUE(loop.runUntil([&] { return giveUps > before; }, support::FakeGameServer::kWait));
  }

  // The last request frame the server received, once it has `size` bytes of body.
  Bytes lastRequest(std::size_t size) {
    const std::size_t before = sent;
    sent += 7 + size;
    EXPECT_TRUE(server.waitForBytes(loop, sent)) << before;
    const Bytes received = server.received();
    return Bytes(received.end() - static_cast<std::ptrdiff_t>(7 + size), received.end());
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  std::size_t sent = 0;
  support::RoutedData data{loop};
  std::vector<std::string> log;
  int giveUps = 0;
};

TEST_F(TaskDataTest, AnEmptyStateIs261BytesAndTheFlagsMapIdsToBits) {
  const Bytes empty = questState({}, {}, {});
  EXPECT_EQ(empty.size(), 261u);
  push(507, empty);
  EXPECT_EQ(log, (std::vector<std::string>{"UpdateTask"}));
  EXPECT_TRUE(T::AcceptedList().empty());
  EXPECT_EQ(ids(T::AcceptableList()), (std::vector<int>{116, 12, 5, 3, 1}));

  push(507, questState({}, {}, {0, 33, 2047}));
  const struct {
    std::int32_t id;
    bool done;
  } cases[] = {{0, true},    {1, false},    {33, true},    {32, false},
               {2047, true}, {2046, false}, {2048, false}, {-1, false}};
  for (const auto& c : cases) EXPECT_EQ(T::__QuestHasDoned(c.id), c.done) << c.id;
  EXPECT_EQ(T::QuestDataFlag()[63], 0x80000000u);
  EXPECT_EQ(T::QuestDataFlag()[1], 2u);
}

TEST_F(TaskDataTest, TheStateReplacesTheListsAndMarksTheSpecialQuests) {
  push(507, questState({questRecord(1, 1, 1, {{1, 40, 2, 5}}), questRecord(99, 3, 2)}, {}, {}));
  push(507, questState({questRecord(3, 3, 2, {{1, 40, 2, 5}, {0, 7, 1, 3}}, 1234)},
                       {{5, 1, 0}, {12, 0, 0}, {116, 1, 0}}, {1, 12}));
  ASSERT_EQ(ids(T::AcceptedList()), (std::vector<int>{3}));
  const T::QuestPtr quest = T::GetTaskDataById(3);
  EXPECT_EQ(quest->type, 3);
  EXPECT_EQ(quest->status, T::STATUS_NOT_SUBMIT);
  EXPECT_EQ(quest->nTime, 1234u);
  ASSERT_EQ(quest->paramCount, 2);
  EXPECT_EQ(quest->conditionList[1].condition_id, 7);
  EXPECT_EQ(quest->conditionList[1].condition_require, 3);
  EXPECT_EQ(T::GetTaskDataById(1), nullptr);
  // A status the new state no longer lists stays as it was.
  EXPECT_EQ(T::getStatus(1), T::STATUS_NOT_COMPLETE);
  EXPECT_EQ(T::getStatus(3), T::STATUS_NOT_SUBMIT);
  EXPECT_EQ(T::getStatus(404), 0);
  // Special quests: done ones get status 4, others 0; a daily count reached (5: 1 of 2 is
  // not, 12 and 116 without a daily count are) puts them into the completed list.
  EXPECT_EQ(ids(T::SpecialTaskList()), (std::vector<int>{5, 12, 116}));
  EXPECT_EQ(T::getStatus(12), T::STATUS_DONE);
  EXPECT_EQ(T::getStatus(5), T::STATUS_NOT_ACCEPT);
  EXPECT_EQ(ids(T::CompletedList()), (std::vector<int>{12, 116}));
  // 2 follows done quest 1; done 12 is special but completed; 3 is accepted.
  EXPECT_EQ(ids(T::AcceptableList()), (std::vector<int>{5, 2}));
  const struct {
    std::int32_t id;
    int list;
    bool in;
  } lists[] = {{3, 0, true}, {12, 1, true}, {5, 2, true}, {5, 1, false}, {3, 3, false}};
  for (const auto& c : lists) EXPECT_EQ(T::IsInListByTaskId(c.id, c.list), c.in) << c.id;
}

TEST_F(TaskDataTest, CountsAreClampedToTheMessageBoundsAndKeepTheFrameInStep) {
  std::vector<Bytes> many;
  for (int i = 0; i < 21; ++i) many.push_back(questRecord(200 + i, 3, 1));
  std::vector<test::Special> specials;
  for (int i = 0; i < 11; ++i) specials.push_back({300 + i, 0, 0});
  const std::vector<test::Condition> six(6, {1, 40, 1, 9});
  many.front() = questRecord(200, 3, 1, six, 55);
  push(507, questState(many, specials, {2047}));
  EXPECT_EQ(T::AcceptedList().size(), 20u);
  EXPECT_EQ(T::SpecialTaskList().size(), 10u);
  EXPECT_EQ(T::AcceptedList().front()->paramCount, 5);
  EXPECT_EQ(T::AcceptedList().front()->nTime, 55u);
  EXPECT_TRUE(T::__QuestHasDoned(2047));

  // Negative counts read as 0.
  Bytes negative = ints({-3});
  negative.push_back(0xFF);
  push(507, concat(negative, test::doneFlags({1})));
  EXPECT_TRUE(T::AcceptedList().empty());
  EXPECT_TRUE(T::SpecialTaskList().empty());
  EXPECT_TRUE(T::__QuestHasDoned(1));
  push(511, questRecord(3, 3, 1, {{1, 40, 0, 5}}));
  push(511, ints({1, 1, 1, -2, 9}));
  EXPECT_EQ(T::GetTaskDataById(1)->paramCount, 0);
  EXPECT_EQ(T::GetTaskDataById(1)->nTime, 9u);
}

TEST_F(TaskDataTest, AShortFrameChangesNothing) {
  push(507, questState({questRecord(3, 3, 1, {{1, 40, 0, 5}})}, {{5, 0, 0}}, {1}));
  const auto acceptable = ids(T::AcceptableList());
  const struct {
    int number;
    Bytes body;
  } cases[] = {
      {507, cut(questState({}, {}, {}), 1)},
      {507, ints({1000000})},
      {511, cut(questRecord(2, 1, 1), 4)},
      {514, ints({3, 1, 41})},
      {515, ints({3})},
      {515, concat(ints({3, 4}), Bytes(255, 0))},
  };
  for (const auto& c : cases) {
    push(c.number, c.body);
    EXPECT_EQ(ids(T::AcceptedList()), (std::vector<int>{3})) << c.number;
    EXPECT_EQ(T::GetTaskDataById(3)->status, 1) << c.number;
    EXPECT_EQ(T::GetTaskDataById(3)->conditionList[0].condition_id, 40) << c.number;
    EXPECT_EQ(ids(T::SpecialTaskList()), (std::vector<int>{5})) << c.number;
    EXPECT_TRUE(T::__QuestHasDoned(1)) << c.number;
    EXPECT_EQ(ids(T::AcceptableList()), acceptable) << c.number;
  }
}

TEST_F(TaskDataTest, AnUnaskedAcceptIsReadLikeTheAnswerAndKeepsDuplicates) {
  push(507, questState({}, {}, {}));
  push(511, questRecord(1, 1, 1));
  push(511, questRecord(1, 1, 2));
  EXPECT_EQ(log.back(), "AcceptTask");
  EXPECT_EQ(data.task()->lastAcceptedId(), 1);
  EXPECT_EQ(ids(T::AcceptedList()), (std::vector<int>{1, 1}));
  EXPECT_EQ(T::getStatus(1), 2);
  EXPECT_FALSE(T::__IsQuestInAcceptableList(1));

  // The give-up confirmed by result 20 removes the first record only.
  givenUp(1);
  ASSERT_EQ(ids(T::AcceptedList()), (std::vector<int>{1}));
  EXPECT_EQ(T::GetTaskDataById(1)->status, 2);
  EXPECT_EQ(T::getStatus(1), 0);
  givenUp(1);
  EXPECT_TRUE(T::AcceptedList().empty());
  EXPECT_TRUE(T::__IsQuestInAcceptableList(1));
  // A quest that is not accepted only rebuilds.
  givenUp(3);
  EXPECT_EQ(T::getStatus(3), 0);
  EXPECT_TRUE(T::__IsQuestInAcceptableList(3));
}

TEST_F(TaskDataTest, ProgressUpdatesConditionsAndFinishCountsCloseARun) {
  push(507, questState({questRecord(3, 3, 1, {{1, 40, 0, 5}, {0, 7, 0, 2}, {1, 41, 0, 1}}),
                        questRecord(5, 2, 1)},
                       {{5, 0, 0}}, {}));
  push(514, ints({3, 1, 42, 4}));
  const auto& conditions = T::GetTaskDataById(3)->conditionList;
  EXPECT_EQ(conditions[0].condition_id, 42);
  EXPECT_EQ(conditions[0].condition_value, 4);
  EXPECT_EQ(conditions[1].condition_value, 0);
  EXPECT_EQ(conditions[2].condition_id, 42);
  EXPECT_EQ(log.back(), "UpdateTaskParams");
  // A quest not accepted changes nothing.
  push(514, ints({1, 10, 0, 5}));
  EXPECT_EQ(ids(T::AcceptedList()), (std::vector<int>{3, 5}));

  // The repeatable quest handed in below its daily count stays accepted with status 4 ...
  push(515, concat(ints({5, 4}), test::doneFlags({5})));
  EXPECT_EQ(T::GetTaskDataById(5)->status, 4);
  EXPECT_TRUE(T::__QuestHasDoned(5));
  // ... leaves the accepted list at the finish count and, being special, is acceptable again.
  push(514, ints({5, 10, 0, 1}));
  EXPECT_EQ(ids(T::AcceptedList()), (std::vector<int>{3}));
  EXPECT_TRUE(T::CompletedList().empty());
  EXPECT_EQ(T::getStatus(5), 0);
  EXPECT_TRUE(T::__IsQuestInAcceptableList(5));
  // At the daily count it goes to the completed list.
  push(511, questRecord(5, 2, 1));
  push(514, ints({5, 10, 0, 2}));
  EXPECT_EQ(ids(T::CompletedList()), (std::vector<int>{5}));
  EXPECT_FALSE(T::__IsQuestInAcceptableList(5));
}

TEST_F(TaskDataTest, StatusChangesMoveDoneQuestsAndAlwaysRebuild) {
  push(507, questState({questRecord(1, 1, 1)}, {}, {}));
  // Status 2 is 8 bytes without flags.
  push(515, ints({1, 2}));
  EXPECT_EQ(T::GetTaskDataById(1)->status, 2);
  EXPECT_EQ(data.task()->lastStatusChange().status, 2);
  push(515, concat(ints({1, 4}), test::doneFlags({1})));
  EXPECT_TRUE(T::AcceptedList().empty());
  EXPECT_EQ(ids(T::CompletedList()), (std::vector<int>{1}));
  EXPECT_EQ(T::getStatus(1), 4);
  // Quest 2 waited for 1; the rebuild that follows a status change makes it acceptable.
  EXPECT_TRUE(T::__IsQuestInAcceptableList(2));
  EXPECT_FALSE(T::__IsQuestInAcceptableList(1));

  // A status change of a quest that is not accepted changes no record but rebuilds.
  T::AcceptableList().clear();
  push(515, ints({3, 2}));
  EXPECT_EQ(T::getStatus(3), 0);
  EXPECT_EQ(data.task()->lastStatusChange().questId, 3);
  EXPECT_TRUE(T::__IsQuestInAcceptableList(3));
}

TEST_F(TaskDataTest, HeadMarksPreferHandInOverProgressOverToTake) {
  const struct {
    std::vector<Bytes> accepted;
    int npc;
    int mark;
  } cases[] = {
      {{}, 1, T::NPC_QUEST_ACCEPTABLE},
      {{}, 2, T::NPC_QUEST_NULL},  // quest 2 waits for quest 1
      {{}, 9, T::NPC_QUEST_NULL},
      {{questRecord(3, 3, 1)}, 1, T::NPC_QUEST_ACCEPTABLE},
      {{questRecord(3, 3, 1)}, 2, T::NPC_QUEST_ACCEPTED},
      {{questRecord(1, 1, 1)}, 1, T::NPC_QUEST_ACCEPTED},  // gives 3 as well
      {{questRecord(3, 3, 1), questRecord(116, 3, 2)}, 2, T::NPC_QUEST_DONE},
      {{questRecord(3, 3, 3)}, 2, T::NPC_QUEST_NULL},
  };
  for (const auto& c : cases) {
    push(507, questState(c.accepted, {}, {}));
    EXPECT_EQ(T::getNpcHeadTipFlag(c.npc), c.mark) << c.npc << " " << c.accepted.size();
  }
}

TEST_F(TaskDataTest, TheFutureMainQuestIsSoughtOnlyWithoutAMainQuestAtHand) {
  // Level 5 with quest 1 done and 2 accepted: a main quest is at hand.
  push(507, questState({questRecord(2, 1, 1)}, {}, {1}));
  EXPECT_FALSE(T::isFuture());
  EXPECT_EQ(T::_FutureAcceptable(), -1);
  // With 2 done, main quest 8 of level 10 lies ahead, although its predecessor plays no part.
  push(507, questState({}, {}, {1, 2}));
  EXPECT_TRUE(T::isFuture());
  EXPECT_EQ(T::_FutureAcceptable(), 8);
  // At level 70 the search looks at nothing.
  data.player()->level = 70;
  push(507, questState({}, {}, {1, 2, 8}));
  EXPECT_TRUE(T::isFuture());
  EXPECT_EQ(T::_FutureAcceptable(), -1);
}

TEST_F(TaskDataTest, SortAndLogGroups) {
  push(507, questState({questRecord(3, 3, 1), questRecord(116, 3, 2), questRecord(12, 4, 1),
                        questRecord(1, 1, 2), questRecord(2, 1, 1), questRecord(5, 9, 1)},
                       {}, {}));
  T::QuestList sorted = T::AcceptedList();
  T::sortList(sorted);
  EXPECT_EQ(ids(sorted), (std::vector<int>{1, 116, 2, 3, 12, 5}));

  const auto& groups = T::getTaskData(0);
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].name, "主线");
  EXPECT_EQ(groups[0].opened, 1);
  EXPECT_EQ(groups[3].opened, 0);
  ASSERT_EQ(groups[0].value.size(), 2u);
  EXPECT_EQ(groups[0].value[0].name, "初入江湖");
  EXPECT_EQ(groups[0].value[0].state, 2);
  // Quest 5 is repeatable by the table, whatever its record says.
  EXPECT_EQ(groups[1].value.size(), 1u);
  EXPECT_EQ(groups[2].value.size(), 2u);
  EXPECT_EQ(groups[2].value[0].focus, 1);
  EXPECT_EQ(groups[3].value.size(), 1u);
  EXPECT_EQ(&T::getTaskData(1), &groups);
  EXPECT_TRUE(groups[0].value.empty());
}

TEST_F(TaskDataTest, TheTraceFollowsAHandInThenAnOrdinaryQuestThenTowerAndEliteThenTheFuture) {
  const auto trace = [this](const std::vector<Bytes>& accepted,
                            std::initializer_list<std::int32_t> done) {
    push(507, questState(accepted, {}, done));
    return T::getCurrTaskInfo();
  };
  // An acceptable main quest, sorted first, leads to its giving NPC.
  auto info = trace({}, {});
  ASSERT_TRUE(info);
  EXPECT_EQ(info->label, "0,1");
  EXPECT_EQ(info->npcId, 1);
  EXPECT_EQ(info->questid, 1);
  // A tower quest to hand in gives the hand-in record at once.
  info = trace({questRecord(3, 3, 1), questRecord(116, 3, 2)}, {});
  ASSERT_TRUE(info);
  EXPECT_EQ(info->questid, 116);
  EXPECT_EQ(info->state, 2);
  EXPECT_EQ(info->label, "0,2");
  // An ordinary quest wins over a tower quest listed before it.
  info = trace({questRecord(116, 3, 1), questRecord(3, 3, 1)}, {});
  ASSERT_TRUE(info);
  EXPECT_EQ(info->questid, 3);
  // Only tower and elite quests: the first of them.
  info = trace({questRecord(12, 4, 1)}, {1, 2, 3, 5});
  ASSERT_TRUE(info);
  EXPECT_EQ(info->questid, 12);
  // Nothing at hand: the next main quest at a higher level.
  info = trace({}, {1, 2, 3, 5, 12, 116});
  ASSERT_TRUE(info);
  EXPECT_EQ(info->isFuture, 1);
  EXPECT_EQ(info->level, 10);
  EXPECT_EQ(info->label, R"(<font color="#FF0000">10级可接</font>)");
  EXPECT_FALSE(info->questid);
  // Nor that at the top level.
  data.player()->level = 70;
  EXPECT_FALSE(trace({}, {1, 2, 3, 5, 8, 12, 116}));
}

TEST_F(TaskDataTest, PhoneRowsLinkEachHandInToItsOwnNpcAndTheFutureRowHeadsTheAcceptable) {
  // Both to hand in: each row is only the link to its own hand-in NPC, sorted main first.
  push(507, questState({questRecord(3, 3, 2), questRecord(1, 1, 2)}, {}, {}));
  auto rows = T::getTaskPhoneData(0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].tableId, 1);
  EXPECT_EQ(rows[0].name, "[主]初入江湖");
  EXPECT_EQ(rows[0].need, R"(<a href="event:0,1">(已完成)</a><br>)");
  EXPECT_EQ(rows[0].target, "0,1");
  EXPECT_EQ(rows[1].need, R"(<a href="event:0,2">(已完成)</a><br>)");
  EXPECT_EQ(rows[1].target, "0,2");
  EXPECT_EQ(rows[1].type, 0);
  // An acceptable quest leads to its giving NPC, whose name enters the text escaped.
  push(507, questState({}, {}, {1, 2, 3, 12, 116}));
  rows = T::getTaskPhoneData(1);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].isFuture, 1);
  EXPECT_EQ(rows[0].level, 10);
  EXPECT_EQ(rows[0].name, R"(<font color="#FF0000">[主]奇术初探(10级可接)</font>)");
  EXPECT_EQ(rows[0].need, R"(发布任务NPC:<a href="event:0,2">铁匠</a> )");
  EXPECT_EQ(rows[0].target, "");
  EXPECT_EQ(rows[1].tableId, 5);
  EXPECT_EQ(rows[1].need, R"(发布任务NPC:<a href="event:0,3">&lt;b&gt;信使</a> )");
  EXPECT_EQ(rows[1].target, "0,3");
  EXPECT_EQ(rows[1].type, 1);
  // With a main quest at hand there is no future row.
  push(507, questState({}, {}, {}));
  rows = T::getTaskPhoneData(1);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].isFuture, 0);
  EXPECT_EQ(rows[0].tableId, 1);
}

TEST_F(TaskDataTest, ALevelInThePlayerDetailRebuildsTheAcceptableQuests) {
  constexpr const char* kOwn = "00000000000000a1";
  data.player()->playerId = kOwn;
  push(507, questState({}, {}, {1, 2}));
  EXPECT_FALSE(T::__IsQuestInAcceptableList(8));
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(body, kOwn, {{character::PlayerDetailAttrEnum::LEVEL, 10}});
  bool detail = false;
  data.patch(character::Mod_Player::Get_Player_Detail, [&detail] { detail = true; });
  server.send(
      support::replyFrame(character::Mod_Player::Get_Player_Detail.protocol_res, body.bytes()));
  ASSERT_TRUE(loop.runUntil([&] { return detail; }, support::FakeGameServer::kWait));
  EXPECT_TRUE(T::__IsQuestInAcceptableList(8));
}

TEST_F(TaskDataTest, TheAcceptListenerActsOnceAndOnlyOnTheQuestAskedFor) {
  int accepted = 0;
  ASSERT_EQ(QuestRequests::accept(data, 2, 3, [&accepted] { ++accepted; }), core::CallResult::Sent);
  Bytes request{0xFC, 0x01, 1, 8, 0, 0, 0};  // 508, key 1, 8 bytes
  append(request, {2, 3});
  EXPECT_EQ(lastRequest(8), request);
  push(511, questRecord(1, 1, 1));
  push(511, cut(questRecord(3, 3, 1), 4));  // dropped: it carries no quest
  EXPECT_EQ(accepted, 0);
  push(511, questRecord(3, 3, 1));
  EXPECT_EQ(accepted, 1);
  push(511, questRecord(3, 3, 1));
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(data.listenerCount(Mod_Task::MODULE, Mod_Task::AcceptTask.action), 1u);
}

TEST_F(TaskDataTest, TheHandInShowsOnlyWhenTheServerReportsTheQuestDone) {
  push(507, questState({questRecord(1, 1, 2), questRecord(3, 3, 2)}, {}, {}));
  int done = 0;
  ASSERT_EQ(QuestRequests::submit(data, 1, 1, [&done] { ++done; }), core::CallResult::Sent);
  Bytes request{0xFD, 0x01, 1, 12, 0, 0, 0};  // 509, key 1, 12 bytes
  append(request, {1, 1, -1});
  EXPECT_EQ(lastRequest(12), request);
  EXPECT_EQ(done, 0);
  push(515, ints({1, 2}));
  push(515, concat(ints({3, 4}), test::doneFlags({3})));
  push(515, concat(ints({1, 4}), Bytes(8, 0)));  // dropped: its flags end early
  EXPECT_EQ(done, 0);
  push(515, concat(ints({1, 4}), test::doneFlags({1, 3})));
  EXPECT_EQ(done, 1);
  push(515, concat(ints({1, 4}), test::doneFlags({1, 3})));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(data.listenerCount(Mod_Task::MODULE, Mod_Task::UpdateTaskStatus.action), 1u);
}

}  // namespace
}  // namespace town
