/*
 * Checks the event log of the own family window: which events it lists, how it words their age and
 * when it is rebuilt. Events travel from the scripted server into the model through push(), and a
 * tap on the event tab turns the model's list into rows. Tests therefore push first and tap
 * afterwards, since a push alone leaves the shown rows as they are. The current time is fixed in
 * the constructor, which makes the age texts predictable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OwnFamilyFixture.h"
#include "core/utils/TimeData.h"
#include "family/EventBox.h"
#include "platform/display/TextEvent.h"
#include "ui/ScrollBar.h"

namespace family {
namespace {

class FamilyEventViewTest : public testing::OwnFamilyFixture {
 protected:
  // Large enough that the oldest event, 8 days or 691200 seconds back, still has a positive time;
  // the unsigned subtraction would otherwise wrap.
  static constexpr std::uint32_t kNow = 2'000'000;

  FamilyEventViewTest() { data.time()->currentTime = kNow; }

  // Pushes the whole event list and waits until the model holds it.
  void push(const std::vector<testing::Event>& events) {
    server.send(eventList(events));
    const std::size_t kept = std::min<std::size_t>(events.size(), FamilyEvent::MAX_EVENT_NUM);
    // The size alone can't tell a new list from an old one of equal length, so the last text is
    // compared too. The test for kept == 0 comes first because back() on an empty vector is
    // undefined.
    ASSERT_TRUE(waitFor([&] {
      const FamilyPtr family = Family::SelfFamily();
      return family && family->EventList.size() == kept &&
             (kept == 0 || family->EventList.back().content == events.back().content);
    }));
  }
  // Collects the text of one named child from each row, top to bottom.
  std::vector<std::string> shown(const char* child) {
    std::vector<std::string> texts;
    for (const auto& row : log()->rows()) {
      texts.push_back(std::dynamic_pointer_cast<platform::TextField>(row->getChild(child))->text());
    }
    return texts;
  }
  static std::vector<testing::Event> numbered(int count) {
    std::vector<testing::Event> events;
    for (int i = 1; i <= count; ++i) events.push_back({kNow, "事件" + std::to_string(i)});
    return events;
  }
};

TEST_F(FamilyEventViewTest, TheLogShowsTheLastTwentyOfTwentyFiveEventsOldestOnTop) {
  open();
  push(numbered(25));
  tap(window()->getChild("_BtnEvent"));
  ASSERT_EQ(log()->rows().size(), 20u);
  const std::vector<std::string> texts = shown("_TxtMsg");
  // Of 25 events the first five are dropped, which leaves 6 to 25.
  EXPECT_EQ(texts.front(), "事件6");
  EXPECT_EQ(texts.back(), "事件25");
  EXPECT_EQ(log()->rows()[1]->content()->y(), log()->rows()[0]->content()->height());
  EXPECT_EQ(log()->content()->parent(), window()->eventLayer());
}

TEST_F(FamilyEventViewTest, EachRowShowsTheAgeOfItsEventAtTheRebuild) {
  open();
  // One event for each wording: no age at all, 40 minutes as half an hour ago, 30 hours as
  // yesterday, and 8 days as more than 7 days.
  push({{kNow, "刚刚的"},
        {kNow - 40 * 60, "四十分钟"},
        {kNow - 30 * 3600, "三十小时"},
        {kNow - 8 * 86400, "八天"}});
  tap(window()->getChild("_BtnEvent"));
  EXPECT_EQ(shown("_TxtTime"), (std::vector<std::string>{"刚刚", "半小时前", "昨天", "超过7天"}));
}

TEST_F(FamilyEventViewTest, AnEventPushedWhileShownWaitsForTheNextTapOnTheEventTab) {
  open();
  push(numbered(2));
  tap(window()->getChild("_BtnEvent"));
  ASSERT_EQ(log()->rows().size(), 2u);
  push(numbered(3));
  // push() has returned, so the model already holds three events while the log still shows two.
  EXPECT_EQ(log()->rows().size(), 2u);
  tap(window()->getChild("_BtnEvent"));
  EXPECT_EQ(log()->rows().size(), 3u);
}

TEST_F(FamilyEventViewTest, WithoutEventsTheLogHasNoRowsAndNothingToScroll) {
  open();
  tap(window()->getChild("_BtnEvent"));
  EXPECT_TRUE(log()->rows().empty());
  EXPECT_EQ(log()->scrollBar()->maskShape(), nullptr);
}

TEST_F(FamilyEventViewTest, TheLogKeepsItsOwnScaleInsideTheScaledWindow) {
  launcher::Config::ScreenRX() = 1200;
  launcher::Config::ScreenRY() = 720;
  open();
  ASSERT_EQ(window()->Instance()->scaleX(), 1.5);
  // The scale is relative to the parent, so 1 means the log adds nothing to the window's 1.5; a
  // second 1.5 would draw it at 2.25.
  EXPECT_EQ(log()->content()->scaleX(), 1);
  EXPECT_EQ(log()->content()->scaleY(), 1);
}

// A link in an event line goes to the toolbar, which acts on it as on any chat link.
TEST_F(FamilyEventViewTest, ALinkOfAnEventLineReachesTheToolbar) {
  open();
  push({{kNow, "[PLAYER_0000000100000002_乙]加入了家族"}});
  tap(window()->getChild("_BtnEvent"));
  ASSERT_EQ(log()->rows().size(), 1u);
  platform::TextEvent link(platform::TextEvent::LINK, "SeeMsg_0000000100000002_2");
  // Sent straight to the text field, in place of a click on the link.
  log()->rows()[0]->getChild("_TxtMsg")->dispatchEvent(link);
  EXPECT_EQ(sentOf(107, 1).size(), 1u);
}

}  // namespace
}  // namespace family
