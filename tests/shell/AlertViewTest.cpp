/*
 * Tests the message box that the view owns: which buttons it shows, where they stand and which
 * answer reaches the callback. A box is opened through AlertView or directly through its alert(),
 * then ended by a button, by defaultCloseEvent() or by close(). The first two answer, the last
 * does not.
 */
#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "platform/display/MouseEvent.h"
#include "shell/Alert.h"
#include "shell/AlertButtonType.h"
#include "shell/AlertView.h"

namespace shell {
namespace {

class AlertViewTest : public core::testing::ViewFixture {
 protected:
  AlertViewTest() {
    makeView();
    loadAlertMovie();
  }
  std::shared_ptr<AlertView> alerts() { return view->alert(); }
  platform::DisplayObjectPtr button(const char* name) { return alerts()->alert()->getChild(name); }
  // Sends the click straight to the button without hit testing, so it reaches hidden buttons too.
  void tap(const platform::DisplayObjectPtr& target) {
    target->dispatchEvent(platform::Event(platform::MouseEvent::CLICK));
  }
};

TEST_F(AlertViewTest, ConfirmShowsOneButtonOnTheAlertLayerAndAnswersYes) {
  std::vector<unsigned> answers;
  alerts()->confirm("已断开服务器，请重新登录", [&](unsigned b) { answers.push_back(b); });
  const auto box = alerts()->alert();
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->content()->parent(), view->structure()->alertLayer());
  EXPECT_TRUE(button("_yes")->visible());
  EXPECT_FALSE(button("_no")->visible());
  EXPECT_EQ(button("_yes")->x(), 160);  // (400 - 80) / 2
  tap(button("_yes"));
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(box->content()->parent(), nullptr);
  EXPECT_EQ(answers, std::vector<unsigned>{AlertButtonType::Yes});
  // The box is already hidden; a late click must not run the callback a second time.
  tap(button("_yes"));
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AlertViewTest, ButtonSetsPickTheFirstButtonAndPlaceThemSideBySide) {
  struct Case {
    unsigned buttons, first;
    std::vector<const char*> shown;
  };
  // The number is a bit set: 1 is yes, 2 is no and 4 is cancel, so 6 shows no and cancel. 0 and 8
  // contain none of these bits and fall back to yes alone.
  const Case cases[] = {
      {1, AlertButtonType::Yes, {"_yes"}},
      {2, AlertButtonType::No, {"_no"}},
      {3, AlertButtonType::Yes, {"_yes", "_no"}},
      {6, AlertButtonType::No, {"_no", "_cancel"}},
      {7, AlertButtonType::Yes, {"_yes", "_no", "_cancel"}},
      {0, AlertButtonType::Yes, {"_yes"}},
      {8, AlertButtonType::Yes, {"_yes"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons);
    unsigned answer = 0;
    alerts()->alert()->show("?", c.buttons, [&](unsigned b) { answer = b; });
    // The row is centred in 400 with 80 per button: two buttons start at (400 - 160) / 2 = 120 and
    // stand at 120 and 200.
    const double start = static_cast<int>((400 - 80.0 * c.shown.size()) / 2);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_TRUE(button(c.shown[i])->visible());
      EXPECT_EQ(button(c.shown[i])->x(), start + 80.0 * i);
    }
    // Answers with the leftmost button shown, so set 6 gives No.
    alerts()->alert()->defaultCloseEvent();
    EXPECT_EQ(answer, c.first);
    EXPECT_FALSE(alerts()->boxVisible());
  }
}

TEST_F(AlertViewTest, CloseHidesWithoutAnswering) {
  bool answered = false;
  alerts()->confirmYesOrNo("?", "", "", [&](unsigned) { answered = true; });
  alerts()->close();
  EXPECT_FALSE(alerts()->boxVisible());
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace shell
