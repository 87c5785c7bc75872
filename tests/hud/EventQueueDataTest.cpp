/*
 * Checks the event queues: how pushes fill and update them, how their time runs down, and which of
 * them are usable, shown or allowed to open. Entries go in through push, or pushBytes for
 * malformed bodies, and are read back through static functions such as getQueue, hasFreeQueue and
 * getLeftTime. The list and the two level-up flags are static, so a test that loops over cases has
 * to reset them itself. The checks that depend on the player go through queues() and use the
 * fixture's player.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QueueFixture.h"
#include "hud/EventQueueData.h"

namespace hud {
namespace {

using testing::QueueEntry;
using Q = EventQueueData;

class EventQueueDataTest : public testing::QueueFixture {
 protected:
  EventQueueData& queues() { return *data.queue(); }
};

TEST_F(EventQueueDataTest, PushReadsEveryFieldSkipsIdMinusOneAndKeepsFirstArrivalOrder) {
  // The entry with id -1 is dropped but still has to be read in full, or the entry after it would
  // start at the wrong byte. In the second push id 1 keeps its place and the new id 9 goes to the
  // end, which gives 2, 1, 9.
  push({{.id = 2, .type = 1, .ms = 4000, .status = 2, .content = 7, .param = 8},
        {.id = -1, .type = 9, .ms = 1, .status = 1, .content = 1, .param = 1},
        {.id = 1, .type = 0, .ms = 0, .status = 1}});
  push({{.id = 1, .type = 0, .ms = 0, .status = 1}, {.id = 9, .type = 5, .status = 0}});
  EXPECT_EQ(ids(Q::_list()), (std::vector<int>{2, 1, 9}));
  const EventQueueDataPtr research = Q::getQueue(2);
  ASSERT_TRUE(research);
  EXPECT_EQ(research->EventType, 1);
  EXPECT_EQ(research->LifeTime, 4000u);
  EXPECT_EQ(research->Status(), Q::EM_QUEUE_BUSY);
  EXPECT_EQ(research->Content, 7);
  EXPECT_EQ(research->Param, 8);
  ASSERT_TRUE(research->Config);
  EXPECT_EQ(research->Config->targetui, "technologyWin");
  EXPECT_EQ(research->sortIndex, 3);
  EXPECT_FALSE(Q::getQueue(-1));
  // A queue without a row is kept, without one.
  EXPECT_FALSE(Q::getQueue(9)->Config);
}

TEST_F(EventQueueDataTest, PushEmptiesTheBusyNameOfTheQueuesItNames) {
  push({{.id = 1, .ms = 9000, .status = 2}, {.id = 2, .type = 1, .ms = 9000, .status = 2}});
  Q::getQueue(1)->busy_name = "加速中";
  Q::getQueue(2)->busy_name = "研究中";
  // Names queue 1 only, so the name of queue 2 has to survive.
  push({{.id = 1, .ms = 8000, .status = 2}});
  EXPECT_EQ(Q::getQueue(1)->busy_name, "");
  EXPECT_EQ(Q::getQueue(2)->busy_name, "研究中");
}

// Which pushes raise the level-up flags of the building (queue 1) and research (queue 2) rows.
TEST_F(EventQueueDataTest, LevelUpFlagsRiseOnlyWhenAKnownQueueTurnsFree) {
  struct Case {
    const char* name;
    int id;
    std::vector<int> statuses;  // one push each
    bool build;
    bool science;
  };
  // Only the step from busy (2) to free (1) raises a flag. A first push has no earlier status to
  // compare with, and opening a queue (0 to 1) does not count. The queue's type decides the flag:
  // type 0 raises the building one, type 1 the research one.
  const Case cases[] = {
      {"first push free", 1, {1}, false, false},
      {"first push busy", 1, {2}, false, false},
      {"busy then free", 1, {2, 1}, true, false},
      {"research busy then free", 2, {2, 1}, false, true},
      {"unopened then free", 1, {0, 1}, false, false},
      {"free then busy", 1, {1, 2}, false, false},
      {"free then free", 1, {1, 1}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset the queue would be known from the case before, and a "first push" would
    // count as a change.
    Q::_list().clear();
    Q::BUILD_FREE() = false;
    Q::SCIENCE_FREE() = false;
    for (const int status : c.statuses) {
      push({{.id = c.id, .type = c.id == 2 ? 1 : 0, .ms = 1000, .status = status}});
    }
    EXPECT_EQ(Q::BUILD_FREE(), c.build);
    EXPECT_EQ(Q::SCIENCE_FREE(), c.science);
    EXPECT_FALSE(Q::getQueue(c.id)->isStatusChanged);
  }
}

TEST_F(EventQueueDataTest, CountdownToZeroFreesABusyQueueAndTheNextFreePushRaisesItsFlag) {
  push({{.id = 1, .ms = 3000, .status = 2}, {.id = 5, .ms = 0, .status = 0}});
  // The second argument is the time left, not the time passed: 3000 followed by 1000 leaves 1000,
  // not 2000.
  Q::updateQueueLife(1, 1000);
  EXPECT_EQ(Q::getQueue(1)->LifeTime, 1000u);
  EXPECT_EQ(Q::getQueue(1)->Status(), Q::EM_QUEUE_BUSY);
  // A negative time is stored as 0. LifeTime is unsigned, so storing it unchanged would give a
  // huge number.
  Q::updateQueueLife(1, -500);
  EXPECT_EQ(Q::getQueue(1)->LifeTime, 0u);
  EXPECT_EQ(Q::getQueue(1)->Status(), Q::EM_QUEUE_FREE);
  EXPECT_TRUE(Q::getQueue(1)->isStatusChanged);
  // An unopened queue stays unopened at 0; an unknown id is ignored.
  Q::updateQueueLife(5, 0);
  EXPECT_EQ(Q::getQueue(5)->Status(), Q::EM_QUEUE_UNOPEND);
  Q::updateQueueLife(77, 0);
  EXPECT_FALSE(Q::getQueue(77));
  EXPECT_FALSE(Q::BUILD_FREE());
  // The queue is already free on the client, and free followed by free raises nothing by itself.
  // It is isStatusChanged, set by the countdown, that makes this push raise the flag.
  push({{.id = 1, .ms = 0, .status = 1}});
  EXPECT_TRUE(Q::BUILD_FREE());
}

TEST_F(EventQueueDataTest, MalformedPushesChangeNothing) {
  push({{.id = 1, .ms = 5000, .status = 2}});
  // The first entry is complete and would free queue 1, so the checks below fail if entries are
  // applied before the whole body has been read.
  std::vector<std::uint8_t> cut = testing::queueBody({{.id = 1, .status = 1}, {.id = 2}});
  cut.pop_back();
  std::vector<std::uint8_t> huge = testing::queueBody({{.id = 3, .status = 1}});
  // The count is the first four bytes, lowest byte first, so index 3 is the highest. With 0xFF
  // there, further down, the count reads as 0xFF000001, a negative number when signed.
  huge[3] = 0x10;  // a count of 0x10000001 over one entry
  std::vector<std::uint8_t> negative = testing::queueBody({{.id = 3, .status = 1}});
  negative[3] = 0xFF;
  for (const auto& body : {cut, huge, negative, std::vector<std::uint8_t>{1, 0}}) {
    pushBytes(body);
    EXPECT_EQ(ids(Q::_list()), (std::vector<int>{1}));
    EXPECT_EQ(Q::getQueue(1)->Status(), Q::EM_QUEUE_BUSY);
    EXPECT_EQ(Q::getQueue(1)->LifeTime, 5000u);
  }
}

// Queue 3 counts as usable within its 60-second limit; queue 1 has no limit.
TEST_F(EventQueueDataTest, BusyQueueIsUsableOnlyBelowItsTimeLimit) {
  struct Case {
    int id;
    std::uint32_t ms;
    int status;
    bool usable;
  };
  // For queue 3 the limit itself is excluded: 59500 ms passes and 60000 does not. Its third row is
  // unopened, and 0 ms does not make it usable. Queue 1 has no limit, so while busy it is not
  // usable even with 100 ms left.
  const Case cases[] = {
      {3, 59500, 2, true}, {3, 60000, 2, false}, {3, 0, 0, false},
      {1, 100, 2, false},  {1, 100, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.ms));
    Q::_list().clear();
    push({{.id = c.id, .type = 0, .ms = c.ms, .status = c.status}});
    EXPECT_EQ(Q::hasFreeQueue(0), c.usable);
    EXPECT_FALSE(Q::hasFreeQueue(1));
  }
}

TEST_F(EventQueueDataTest, LeftTimeIsTheLeastWholeSecondsOfTheBusyQueues) {
  EXPECT_EQ(Q::getLeftTime(0), 0);
  EXPECT_FALSE(Q::getMinLeftItemQueue(0));
  // Queue 5 is unopened with no time left; were it counted, the result would be 0. Of the two busy
  // queues, 120700 ms is the smaller and gives 120 whole seconds.
  push({{.id = 5, .type = 0, .status = 0},
        {.id = 1, .type = 0, .ms = 300000, .status = 2},
        {.id = 6, .type = 0, .ms = 120700, .status = 2}});
  EXPECT_EQ(Q::getLeftTime(0), 120);
  EXPECT_EQ(Q::getMinLeftItemQueue(0)->EventId, 6);
  EXPECT_EQ(Q::getLeftTime(1), 0);
  // One free queue of the type brings the answer down to 0, whatever the busy ones still need.
  push({{.id = 4, .type = 0, .status = 1}});
  EXPECT_EQ(Q::getLeftTime(0), 0);
}

TEST_F(EventQueueDataTest, MinLeftQueueReplacesTheChoiceOnlyWhenItsWholeSecondsAreBelow) {
  // 120.7 s first, then 120.2 s: 120 is below 120.7, so the later one wins; an equal time
  // in whole seconds against a choice without fraction does not.
  push({{.id = 1, .type = 0, .ms = 120700, .status = 2},
        {.id = 6, .type = 0, .ms = 120200, .status = 2}});
  EXPECT_EQ(Q::getMinLeftItemQueue(0)->EventId, 6);
  Q::_list().clear();
  // 120.9 s counts as 120, which is not below the 120 already chosen, so the first one stays.
  push({{.id = 1, .type = 0, .ms = 120000, .status = 2},
        {.id = 6, .type = 0, .ms = 120900, .status = 2}});
  EXPECT_EQ(Q::getMinLeftItemQueue(0)->EventId, 1);
}

TEST_F(EventQueueDataTest, ShownQueuesLeaveOutHiddenRowsLevelsVipAndUsedUpQuiz) {
  push({{.id = 1},
        {.id = 4},
        {.id = 5},
        {.id = 6},
        {.id = 7, .type = 4},
        {.id = 8, .type = 6},
        {.id = 9}});
  // The level and VIP level are one short of what queues 5 and 6 need, and one quiz answer is
  // still left, so queue 8 shows. One step up on all three turns this round: 5 and 6 appear and 8
  // goes. Queues 4, 7 and 9 are left out both times.
  player->roleInfo.level = 9;
  player->vipLevel = 1;
  player->roleInfo.answerNumUsed = 9;
  EXPECT_EQ(ids(queues().getQueueEventInfo(true)), (std::vector<int>{1, 8}));
  player->roleInfo.level = 10;
  player->vipLevel = 2;
  player->roleInfo.answerNumUsed = 10;
  EXPECT_EQ(ids(queues().getQueueEventInfo(false)), (std::vector<int>{1, 5, 6}));
  // The static result keeps the list of the latest call.
  EXPECT_EQ(ids(Q::_result()), (std::vector<int>{1, 5, 6}));
}

TEST_F(EventQueueDataTest, OpenConditionsTheirRefusalsAndQuestions) {
  // Gold and level are one short of the 50 and 30 that queues 2 and 5 ask for, and there is no
  // cave for queue 7, while VIP level 3 is enough for queue 4.
  player->roleInfo.gold = 49;
  player->vipLevel = 3;
  player->roleInfo.level = 29;
  player->roleInfo.caveType = -1;
  struct Case {
    int id;
    int result;
    const char* refusal;
    const char* question;
  };
  // The result is -1 when nothing stands in the way; otherwise it is the code getFailedDesc turns
  // into text: 1 gold, 2 VIP level, 3 level, 4 cave. Code 9 refuses too but has no text. The
  // question does not depend on the result: queue 5 is refused and still has one.
  const Case cases[] = {
      {1, -1, "", ""},
      {2, 1, "元宝不足", "花费50元宝开启科技队列?"},
      {4, -1, "", "花费300元宝开启建筑队列?"},
      {5, 3, "等级不足", "花费200元宝开启建筑队列?"},
      {7, 4, "没有洞府", "需要洞府"},
      {8, 9, "", ""},
      {40, -1, "", ""},  // no row: no condition
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const int result = queues().checkOpenCondition(c.id);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(queues().getFailedDesc(result), c.refusal);
    EXPECT_EQ(queues().getOpenConditionDes(c.id), c.question);
  }
  // Exactly 50 gold and level 30 are enough, so both limits are inclusive.
  player->roleInfo.gold = 50;
  player->roleInfo.level = 30;
  player->roleInfo.caveType = 1;
  for (const int id : {2, 5, 7}) EXPECT_EQ(queues().checkOpenCondition(id), -1) << id;
  player->vipLevel = 2;
  EXPECT_EQ(queues().checkOpenCondition(4), 2);
  EXPECT_EQ(queues().getFailedDesc(2), "VIP等级不足");
}

}  // namespace
}  // namespace hud
