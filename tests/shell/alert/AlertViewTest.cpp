/*
 * Drives the alert view and its box through questions, answers, key presses and stage sizes,
 * mostly with callbacks that record what was answered. Clicks are either dispatched straight to a
 * button or sent through the stage input, where the layers and the blocker decide who gets them.
 * One box serves each question, so the tests check what a new question replaces, what a connection
 * notice refuses to give up, and what is reset between shows.
 */
#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/ITip.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipView.h"

namespace shell {
namespace {

// A small window that can lie below the box, to see whether taps and keys get past it.
struct Window : core::testing::TestWindow {
  Window() : TestWindow(200, 100) {}
};

class AlertViewTest : public core::testing::ViewFixture {
 protected:
  // The helpers reach the box through the view, so the view is made first.
  AlertViewTest() {
    makeView();
    loadAlertMovie();
  }
  std::shared_ptr<AlertView> alerts() { return view->alert(); }
  platform::DisplayObjectPtr button(const char* name) { return alerts()->alert()->getChild(name); }
  // Sends the click straight to the target with no pointer hit test, so it also reaches a button
  // whose box is already hidden.
  void tap(const platform::DisplayObjectPtr& target) {
    target->dispatchEvent(platform::Event(platform::MouseEvent::CLICK));
  }
  // Goes through the stage input, so whatever lies on top at that point takes the tap. Use this
  // one where layering matters.
  void tapAt(double x, double y) {
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  }
  void key(int code) {
    stage->input().keyDown(code);
    stage->input().keyUp(code);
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
  // The button still gets this click although the box is off the stage. The count of 1 shows that
  // a question is answered once at most.
  tap(button("_yes"));
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AlertViewTest, ButtonSetsPickTheFirstButtonAndPlaceThemSideBySide) {
  // The buttons field is a set of bits, first is the one that the default close answers with, and
  // shown lists the names from left to right.
  struct Case {
    unsigned buttons, first;
    std::vector<const char*> shown;
  };
  // The bits are 1, 2 and 4, so 6 is 2 + 4 and shows No and Cancel. Neither 0 nor 8 holds a known
  // bit, and both fall back to a lone Yes.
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
    // Two buttons take 160 of the 400 and start at 120; three take 240 and start at 80.
    const double start = static_cast<int>((400 - 80.0 * c.shown.size()) / 2);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_TRUE(button(c.shown[i])->visible());
      EXPECT_EQ(button(c.shown[i])->x(), start + 80.0 * i);
    }
    // Closes the box as if its first button had been pressed, so the callback runs, unlike with
    // close().
    alerts()->alert()->defaultCloseEvent();
    EXPECT_EQ(answer, c.first);
    EXPECT_FALSE(alerts()->boxVisible());
  }
}

TEST_F(AlertViewTest, CloseHidesWithoutAnswering) {
  bool answered = false;
  alerts()->confirmYesOrNo("?", "", "", [&](unsigned) { answered = true; });
  // Takes the question back: the box goes down and its callback is dropped.
  alerts()->close();
  EXPECT_FALSE(alerts()->boxVisible());
  EXPECT_FALSE(answered);
}

TEST_F(AlertViewTest, EnterAnswersTheFirstButtonAndEveryOtherKeyStopsAtTheBox) {
  view->addKeyEvents();
  auto window = view->getView<Window>();
  // Opened before the box, so that Escape has a window it could close if the box let the key
  // through.
  window->show();
  std::vector<unsigned> answers;
  alerts()->alert()->show("?", AlertButtonType::No | AlertButtonType::Cancel,
                          [&](unsigned b) { answers.push_back(b); });
  key(platform::Keyboard::ESCAPE);
  EXPECT_TRUE(window->inStage());
  EXPECT_TRUE(alerts()->boxVisible());
  key(platform::Keyboard::ENTER);
  EXPECT_EQ(answers, std::vector<unsigned>{AlertButtonType::No});
  EXPECT_FALSE(alerts()->boxVisible());
  // With the box down, keys reach the windows again.
  key(platform::Keyboard::ESCAPE);
  EXPECT_FALSE(window->inStage());
  // The box is down and its question answered, so this Enter must not run the old callback again.
  key(platform::Keyboard::ENTER);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AlertViewTest, ADisabledButtonIsGreyAndAnswersNeitherTapsNorEnter) {
  view->addKeyEvents();
  std::vector<unsigned> answers;
  const auto box = alerts()->alert();
  // Set before the show it is meant for; the show applies it and the following one forgets it.
  box->setYesEnabled(false);
  alerts()->confirmYesOrNo("?", "", "", [&](unsigned b) { answers.push_back(b); });
  ASSERT_EQ(button("_yes")->filters().size(), 1u);
  const auto grey =
      std::dynamic_pointer_cast<platform::ColorMatrixFilter>(button("_yes")->filters()[0]);
  ASSERT_TRUE(grey);
  // Compares the matrix values, so a different filter object with the same grey passes.
  EXPECT_EQ(grey->matrix, core::FilterUtils::filter1()->matrix);
  EXPECT_TRUE(button("_no")->filters().empty());
  tap(button("_yes"));
  // Enter stands for the first button, Yes. As that one is disabled the key does nothing; it does
  // not move on to No.
  key(platform::Keyboard::ENTER);
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(box->visible());
  tap(button("_no"));
  EXPECT_EQ(answers, std::vector<unsigned>{AlertButtonType::No});
  // The flag held for that show only.
  alerts()->confirm("!", [&](unsigned b) { answers.push_back(b); });
  EXPECT_TRUE(button("_yes")->filters().empty());
  key(platform::Keyboard::ENTER);
  EXPECT_EQ(answers.back(), AlertButtonType::Yes);
}

TEST_F(AlertViewTest, ANewQuestionReplacesTheOneUpAndOnlyItsCallbackRuns) {
  std::vector<std::string> answered;
  const auto box = alerts()->alert();
  // Together with the show of 7 this leaves a Cancel button and a caption that the second question
  // has to clear away.
  box->setCancelLabel("稍后");
  box->show("first", 7, [&](unsigned) { answered.push_back("first"); });
  alerts()->confirmYesOrNo("second", "", "", [&](unsigned b) {
    answered.push_back("second " + std::to_string(b));
    // Chained: the box is down when the callback runs, so it can ask again at once.
    alerts()->confirm("third");
  });
  EXPECT_FALSE(button("_cancel")->visible());
  tap(button("_no"));
  // No answers with 2, and "first" is missing because its callback went when the question was
  // replaced.
  EXPECT_EQ(answered, std::vector<std::string>{"second 2"});
  EXPECT_TRUE(box->visible());
  // The box now up is "third", asked from within the callback. It has no callback of its own, so
  // the record stays at one entry.
  box->defaultCloseEvent();
  EXPECT_EQ(answered.size(), 1u);
}

TEST_F(AlertViewTest, TheConnectionNoticeIsFinalUntilItIsAnswered) {
  int exits = 0;
  std::vector<unsigned> later;
  alerts()->socketClosed("已断开服务器，请重新登录", "", [&](unsigned) { ++exits; });
  // Refused while the notice is up, and not queued either: its callback has still not run after
  // the notice is answered.
  alerts()->confirm("a later question", [&](unsigned b) { later.push_back(b); });
  // The notice withstands close() as well, so the exit callback cannot be lost that way.
  alerts()->close();
  const auto box = alerts()->alert();
  EXPECT_TRUE(box->visible());
  const auto text = std::dynamic_pointer_cast<platform::TextField>(box->getChild("_content"));
  EXPECT_EQ(text->text(), "已断开服务器，请重新登录");
  box->defaultCloseEvent();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(later.empty());
  // Answered, the box serves the next question as usual.
  alerts()->confirm("next", [&](unsigned b) { later.push_back(b); });
  alerts()->confirm("replaced", [&](unsigned b) { later.push_back(b + 10); });
  tap(button("_yes"));
  // The added 10 tells the two callbacks apart: Yes is 1, so 11 means that the replacing question
  // answered.
  EXPECT_EQ(later, std::vector<unsigned>{11});
}

TEST_F(AlertViewTest, TheBoxIsCentredOnTheClampedStageOverABlockerOfTheWholeStage) {
  struct Case {
    int width, height;
    double x, y;  // in the alert layer
  };
  // At 1600 × 900 the layout stops at 1280 × 720, so x is (1280 - 400) / 2 = 440 and y is (720 -
  // 200) / 2 = 260. The blocker still starts at the stage corner, which is -160, -90 in the
  // centred layer.
  const Case cases[] = {
      {800, 480, 200, 140},  // the box is 400 × 200
      {1000, 600, 300, 200},
      {640, 400, 200, 140},   // below the least size: centred on 800 × 480
      {1600, 900, 440, 260},  // above the greatest: on the centred 1280 × 720
  };
  alerts()->confirm("?");
  const auto box = alerts()->alert();
  const auto layer = view->structure()->alertLayer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    stage->setStageSize(c.width, c.height);
    // The box and blocker are placed in the layer's coordinates, so the layers are moved before
    // them.
    view->structure()->reposition();
    alerts()->reposition();
    EXPECT_EQ(box->content()->x(), c.x);
    EXPECT_EQ(box->content()->y(), c.y);
    // The blocker is drawn into the alert layer's own graphics, so its size is read from there and
    // not from a child.
    const auto blocker = layer->graphics().bounds(false);
    ASSERT_TRUE(blocker);
    EXPECT_EQ(layer->localToGlobal({blocker->x, blocker->y}), (platform::Point{0, 0}));
    EXPECT_EQ(blocker->width, c.width);
    EXPECT_EQ(blocker->height, c.height);
  }
}

TEST_F(AlertViewTest, WhileUpTapsBesideTheBoxReachNothingBelowAndTheTipLayerStillTakesThem) {
  alerts()->confirm("?");
  // A window that opens while the box is up lies under the box and its blocker.
  auto window = view->getView<Window>();
  window->show();
  int windowTaps = 0;
  window->m_content->addEventListener(platform::MouseEvent::CLICK,
                                      [&](platform::Event&) { ++windowTaps; });
  const auto windowAt = window->m_content->localToGlobal({5, 5});
  tapAt(windowAt.x, windowAt.y);
  EXPECT_EQ(windowTaps, 0);
  auto tipped = core::testing::filledSprite(20, 20);
  view->structure()->tipLayer()->addChild(tipped);
  int tipTaps = 0;
  tipped->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++tipTaps; });
  tapAt(tipped->localToGlobal({5, 5}).x, tipped->localToGlobal({5, 5}).y);
  EXPECT_EQ(tipTaps, 1);
  alerts()->close();
  // The same point now reaches the window, which proves that the earlier tap was stopped by the
  // box and did not simply miss.
  tapAt(windowAt.x, windowAt.y);
  EXPECT_EQ(windowTaps, 1);
}

TEST_F(AlertViewTest, ButtonTipsShowForTheirShowAndGoWithTheBox) {
  const auto box = alerts()->alert();
  box->setNoLabelTip("花费10元宝");
  alerts()->confirmYesOrNo("?");
  const Tip& tips = Tip::getInstance();
  // Tips are registered per button in one shared registry, so an entry left behind would outlive
  // the box.
  EXPECT_EQ(tips.targets().count(button("_no")), 1u);
  EXPECT_EQ(tips.targets().count(button("_yes")), 0u);
  alerts()->close();
  EXPECT_EQ(tips.targets().count(button("_no")), 0u);
  alerts()->confirmYesOrNo("?");
  // The tip text was given for one show, and the next question must not bring it back.
  EXPECT_EQ(tips.targets().count(button("_no")), 0u);
}

}  // namespace
}  // namespace shell
