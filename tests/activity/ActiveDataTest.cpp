/*
 * Drives the activity model with the byte bodies a server would send and checks what it then
 * reports. The fixture loads small config tables first, then connects the controller to the shared
 * data object; the helpers encode a body, feed it to the model and fail if it is refused. The
 * tests cover the order and wording of day events, the VIP login entry, claimable chests and the
 * merging and sorting of timed activities. Malformed bodies are sent over known values, so a
 * partial update would show.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActiveBody.h"
#include "activity/ActiveController.h"
#include "activity/ActiveData.h"
#include "activity/ActiveValueType.h"
#include "activity/ActivitychestType.h"
#include "activity/HuoDongType.h"
#include "activity/ZumochestsType.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"

namespace activity {
namespace {

using test::ActiveBody;
using Event = ActiveBody::Event;
using Timed = ActiveBody::Timed;

// The model over a data root with the event, chest, schedule and VIP tables.
class ActiveDataTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs, so the data object can be passed to
  // the controller at the end.
  ActiveDataTest() {
    // Event 2 has a lower displayorder than event 1, so sorting by id and sorting by display order
    // give different results. The chest thresholds, 30 to 120 points and 3 to 28 days, are what
    // the claim test counts against.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <ActiveEvents>
        <ActiveEvent id="1" name="日常" displayorder="2" activevalue="10" view="Quest" functionId="-1"/>
        <ActiveEvent id="2" name="副本" displayorder="1" activevalue="5" view="-1" functionId="7"/>
        <ActiveEvent id="3" name="竞技" displayorder="3" activevalue="10" view="superSport" functionId="9"/>
      </ActiveEvents>
      <Activitychests>
        <Activitychest id="0" boxid="1" activavalue="30"/>
        <Activitychest id="1" boxid="1" activavalue="60"/>
        <Activitychest id="2" boxid="1" activavalue="90"/>
        <Activitychest id="3" boxid="1" activavalue="120"/>
      </Activitychests>
      <Zumochests>
        <Zumochest id="0" boxid="1" zumonum="3"/>
        <Zumochest id="1" boxid="1" zumonum="7"/>
        <Zumochest id="2" boxid="1" zumonum="14"/>
        <Zumochest id="3" boxid="1" zumonum="28"/>
      </Zumochests>
      <HuoDongs>
        <HuoDong id="5" name="夜战" opendays="3" opentimes="9|30" timeDesc="9|30" rewardDesc="40级开放"/>
        <HuoDong id="6" name="午战" opendays="1,2,3,4,5,6,7" opentimes="14|00" timeDesc="14|00"/>
        <HuoDong id="7" name="晚战" opendays="5" opentimes="14|5" timeDesc="14|05"/>
      </HuoDongs>
      <Vips><Vip level="0" activity="0"/><Vip level="2" activity="10"/></Vips>
    </Config>)");
    // The init calls take no argument, so the config must be in place before them.
    ActiveValueType::init();
    ActivitychestType::init();
    ZumochestsType::init();
    HuoDongType::init();
    character::VIPType::init();
    // The CDATA section keeps the <1> placeholder from being parsed as a tag; a VIP level of 2
    // turns the text into "VIP2登录".
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1153"><text><![CDATA[VIP$<1>登录]]></text></Lang></Langs></Language>)"));
    core::Controller::getInstance().init(&data);
  }

  // ASSERT_TRUE leaves only this helper when it fails; the calling test goes on with the old
  // values.
  void activeValue(int today, int month, int logins, const std::vector<Event>& events) {
    auto body = ActiveBody::activeValue(today, month, logins, events).buffer();
    ASSERT_TRUE(active->onRequestActiveValue(body));
  }
  void timedList(const std::vector<Timed>& entries) {
    auto body = ActiveBody::timedList(entries).buffer();
    ASSERT_TRUE(active->updateTimeActivityList(body));
  }
  void timedUpdate(int id, int state, int param) {
    auto body = ActiveBody().i32(id).i32(state).i32(param).buffer();
    ASSERT_TRUE(active->updateTimeActivity(body));
  }
  std::vector<std::string> names() {
    std::vector<std::string> list;
    for (const EventInfo& info : active->getEventInfo()) list.push_back(info.name);
    return list;
  }
  // Reduces the list to id and state pairs, so one comparison checks both the order and the
  // states.
  std::vector<std::pair<int, int>> timed() const {
    std::vector<std::pair<int, int>> list;
    for (const TimeActivity& entry : active->timeActivityList)
      list.emplace_back(entry.actId, entry.actState);
    return list;
  }

  // Members are built in this order: getInstance needs the loop, and the model is taken from the
  // data object. The manual clock moves only when a test advances it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::RunContext context;
  core::Data& data = core::Data::getInstance(loop);
  std::shared_ptr<ActiveData> active = data.active();
};

TEST_F(ActiveDataTest, TheActiveValueReplyFillsValuesDaysAndClassifiedEvents) {
  EXPECT_EQ(active->getLoginNumber(), 0);
  // 0xC8 has its top bit set, so the expected 200 shows that today's value is read as an unsigned
  // byte. Event 1 is sent twice with different progress and must stay two entries.
  activeValue(0xC8, 1234, 9, {{1, 0, 2}, {2, 2, 3}, {3, 3, 3}, {1, 1, 3}});
  EXPECT_EQ(active->TodayActiveValue(), 200);
  EXPECT_EQ(active->MonthActiveValue(), 1234);
  EXPECT_EQ(active->getLoginNumber(), 9);
  EXPECT_EQ(active->getDayInfo(30).Activity, 1);
  EXPECT_EQ(core::Controller::getInstance().activeCtrl()->data(), active);

  // Partly done, not started, done; partly done by display order (2 before 1).
  const auto list = active->getEventInfo();
  ASSERT_EQ(list.size(), 4u);
  struct Row {
    const char* name;
    const char* progress;
    const char* value;
    int status;
  };
  // An unfinished event shows its points times the completed count, so event 2 at 2 of 3 gives "5
  // x 2". A finished one shows the product, 10 x 3 = "+30". Status is 0 for started, -1 for
  // untouched and 1 for done.
  const Row rows[] = {{"副本", "2/3", "5 x 2", 0},
                      {"日常", "1/3", "10 x 1", 0},
                      {"日常", "0/2", "10 x 0", -1},
                      {"竞技", "3/3", "+30", 1}};
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].name, rows[i].name);
    EXPECT_EQ(list[i].progerss, rows[i].progress);
    EXPECT_EQ(list[i].value, rows[i].value);
    EXPECT_EQ(list[i].status, rows[i].status);
  }
  EXPECT_EQ(list[3].view, "superSport");
  EXPECT_EQ(list[3].functionId, 9);
}

TEST_F(ActiveDataTest, AVipPlayerGetsTheVipLoginFirstAmongTheDoneEvents) {
  // The Vip table gives level 2 ten points, hence the "+10" on an entry that no server event
  // stands for.
  data.player()->vipLevel = 2;
  activeValue(0, 0, 0, {});
  auto list = active->getEventInfo();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "VIP2登录");
  EXPECT_EQ(list[0].progerss, "1/1");
  EXPECT_EQ(list[0].value, "+10");
  EXPECT_EQ(list[0].status, 1);
  EXPECT_EQ(list[0].view, "-1");

  // 32 events: position 30 gives way to the VIP login, 31 is kept and never shown.
  std::vector<Event> events(32, Event{3, 3, 3});
  // Events 2 and 1 differ from the thirty copies of event 3 before them, so either one slipping
  // into the shown list would change the names.
  events[30] = {2, 1, 1};
  events[31] = {1, 0, 2};
  activeValue(0, 0, 0, events);
  EXPECT_EQ(active->dayEventInfo.at(31).EventId, 1);
  std::vector<std::string> expected{"VIP2登录"};
  expected.insert(expected.end(), 30, "竞技");
  EXPECT_EQ(names(), expected);

  // Level 0 earns no points in the table, so the login entry disappears and the list is empty.
  data.player()->vipLevel = 0;
  activeValue(0, 0, 0, {});
  EXPECT_TRUE(active->getEventInfo().empty());
}

TEST_F(ActiveDataTest, ABodyShorterThanItsEventsChangesNothing) {
  activeValue(10, 20, 3, {{1, 1, 2}});
  // The body announces two events but ends early. Its values all differ from those stored before,
  // so a field written ahead of the failure would be noticed.
  auto body = ActiveBody::activeValue(99, 99, 31, {{2, 1, 1}, {3, 1, 1}}).buffer(1);
  EXPECT_FALSE(active->onRequestActiveValue(body));
  EXPECT_EQ(active->TodayActiveValue(), 10);
  EXPECT_EQ(active->MonthActiveValue(), 20);
  EXPECT_EQ(active->getLoginNumber(), 3);
  EXPECT_EQ(names(), std::vector<std::string>{"日常"});
  // A negative count byte reads no events.
  std::vector<std::uint8_t> bytes = ActiveBody::activeValue(1, 2, 0, {}).bytes();
  // With no events the count is the last byte written. As a signed byte 0x80 is -128, so the read
  // succeeds with an empty list instead of asking for 128 events.
  bytes.back() = 0x80;
  platform::ByteArray signedCount(std::move(bytes));
  signedCount.setEndian(platform::Endian::Little);
  EXPECT_TRUE(active->onRequestActiveValue(signedCount));
  EXPECT_TRUE(active->getEventInfo().empty());
}

TEST_F(ActiveDataTest, ChestBitsAndReachedChestsDecideTheClaimFlag) {
  // The month value is a signed 16-bit number, so -2 survives the trip.
  auto month = ActiveBody().i16(-2).buffer();
  ASSERT_TRUE(active->onMonthActiveValueChange(month));
  EXPECT_EQ(active->MonthActiveValue(), -2);

  // 0x05 sets bits 0 and 2, one bit per chest. 0xFF must come back as 255 and not as -1; it also
  // marks the login chests claimed, which leaves the flag to the daily chests.
  auto bits = ActiveBody().i8(0x05).i8(0xFF).buffer();
  ASSERT_TRUE(active->ReceiveAwardInfo(bits));
  EXPECT_EQ(active->Award_Day, 0x05);
  EXPECT_EQ(active->Award_Month, 0xFF);
  // Chests 0 and 2 are claimed: 30 reaches only chest 0.
  activeValue(30, 0, 0, {});
  EXPECT_FALSE(active->getCanReveiceFlag());
  // 60 points reach chest 1, whose bit is clear, so there is something to claim.
  activeValue(60, 0, 0, {});
  EXPECT_TRUE(active->getCanReveiceFlag());

  // Seven login days reach login chest 1 while its bit is clear.
  auto login = ActiveBody().i8(0x0F).i8(0x01).buffer();
  // 0x0F marks the four daily chests claimed, so from here the login chests alone decide. Seven
  // days meet the thresholds 3 and 7; 0x01 covers the first and 0x03 covers both.
  ASSERT_TRUE(active->ReceiveAwardInfo(login));
  activeValue(0, 0, 7, {});
  EXPECT_TRUE(active->getCanReveiceFlag());
  auto claimed = ActiveBody().i8(0x0F).i8(0x03).buffer();
  ASSERT_TRUE(active->ReceiveAwardInfo(claimed));
  EXPECT_FALSE(active->getCanReveiceFlag());
}

TEST_F(ActiveDataTest, TimedActivitiesMergeDoubledIdsAndSortJoinableFirstThenByTime) {
  // Level 35 lies above the open level 1 used by most entries and below the 40 given to activity 6
  // further down.
  data.player()->level = 35;
  // Two entries of id 5, both in state 2, become one entry in state 0. It precedes id 6 because
  // 9:30 is earlier than 14:00, and id 7 keeps state 2 and goes last.
  timedList({{6, 0, 0, 1}, {7, 2, 0, 1}, {5, 2, 8, 1}, {5, 2, 9, 1}});
  EXPECT_EQ(timed(), (std::vector<std::pair<int, int>>{{5, 0}, {6, 0}, {7, 2}}));
  const TimeActivity& first = active->timeActivityList.front();
  EXPECT_EQ(first.actName, "夜战");
  EXPECT_EQ(first.actTime, "周三9时30分");
  EXPECT_EQ(first.actDesc, "40级开放");
  // Minutes since midnight: 9 x 60 + 30 = 570.
  EXPECT_EQ(first.opentimesMin, 570);

  // State 1 lifts activity 6 to the front although its time, 14:00, is later than that of activity
  // 5.
  timedUpdate(6, 1, 77);
  EXPECT_EQ(timed(), (std::vector<std::pair<int, int>>{{6, 1}, {5, 0}, {7, 2}}));
  EXPECT_EQ(active->timeActivityList.front().actParam, 77);
  // An id the list lacks changes nothing.
  timedUpdate(99, 1, 0);
  EXPECT_EQ(timed(), (std::vector<std::pair<int, int>>{{6, 1}, {5, 0}, {7, 2}}));

  // A doubled id turns joinable when one of its entries is; below the open level: state 3,
  // which a later update overrides.
  timedList({{5, 0, 1, 1}, {5, 1, 2, 1}, {5, 2, 3, 1}, {6, 1, 0, 40}});
  EXPECT_EQ(timed(), (std::vector<std::pair<int, int>>{{5, 1}, {6, 3}}));
  // The merged entry takes its parameter from the joinable one of the three, which carried 2.
  EXPECT_EQ(active->timeActivityList.front().actParam, 2);
  // The update body has no open level, so state 1 is taken as sent. Both are now joinable, and the
  // earlier time puts 5 first.
  timedUpdate(6, 1, 0);
  EXPECT_EQ(timed(), (std::vector<std::pair<int, int>>{{5, 1}, {6, 1}}));
}

TEST_F(ActiveDataTest, ATimedListWhoseCountPassesTheBodyChangesNothing) {
  data.player()->level = 10;
  timedList({{5, 1, 0, 1}});
  // One entry follows the header, so a count of 2 runs out of bytes. A count of -1 must throw as
  // well, unlike the negative event count, which reads as an empty list.
  for (const std::int32_t count : {2, -1}) {
    SCOPED_TRACE(count);
    // The entry for id 6 is complete and valid, so it would turn up in the list if entries were
    // stored while still being read.
    auto body = ActiveBody().i32(0).i32(0).i32(count).i32(6).i32(1).i32(0).i32(1).buffer();
    EXPECT_THROW(active->updateTimeActivityList(body), platform::EndOfDataError);
    EXPECT_EQ(timed(), (std::vector<std::pair<int, int>>{{5, 1}}));
  }
}

}  // namespace
}  // namespace activity
