/*
 * Checks the view's own services: settings, centring, the asset table, tips, spending checks,
 * delayed actions, scene entry and keyboard routing. The fixture makes a new view for each test,
 * and many tests install a View::Services whose callbacks append to a log, so that the order and
 * number of calls can be compared. Delayed actions are parked under a kind, released by a trigger
 * or a scene change, and may then count down frames. The keyboard tests send keys through the
 * stage's input and read from the log which of them got past the message box, the focus ring and
 * text fields to the movement handlers.
 */
#include <gtest/gtest.h>

#include "core/OperatorTipLang.h"
#include "core/Shortcut.h"
#include "core/ViewTestSupport.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/utils/HtmlFormat.h"
#include "items/BoxGrid.h"
#include "launcher/Cookie.h"
#include "launcher/NativeOperator.h"
#include "launcher/SoundEffect.h"
#include "launcher/URI.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/storage/FileStorage.h"
#include "scene/MapStatic.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"
#include "ui/ImageEvent.h"

namespace core::testing {
namespace {

class ViewTest : public ViewFixture {
 protected:
  ViewTest() { makeView(); }
};

// Before the store is opened a read gives null. The second initCookie must bring back the value
// set after the first, and a separate Cookie with the prefix "age_" must see it too.
TEST_F(ViewTest, SettingsStoreIsOpenedAgainWithTheSameValues) {
  EXPECT_TRUE(view->getCookie("tip").is_null());
  view->initCookie();
  view->setCookie("tip", 1);
  view->initCookie();
  EXPECT_EQ(view->getCookie("tip"), 1);
  EXPECT_EQ(launcher::Cookie("age_").getCookie("tip"), 1);
}

// Horizontally (1024 - 300) / 2 gives 362. At a height of 480 the 500 high sprite would land at
// -10, so it is put at 60 instead; at 600 it fits and (600 - 500) / 2 gives 50. The second
// position comes from the resize alone, since center stored an entry that runs again.
TEST_F(ViewTest, CenterPlacesInTheUsableAreaWithTallDisplaysAtSixty) {
  auto tall = filledSprite(300, 500);
  stage->addChild(tall);
  stage->setStageSize(1024, 480);
  view->center("tall", tall);
  EXPECT_EQ(tall->x(), 362);
  EXPECT_EQ(tall->y(), 60);
  stage->setStageSize(1024, 600);
  EXPECT_EQ(tall->y(), 50);
}

// At width 900 the panel moves to (900 - 100) / 2 = 400. Once it is off the stage, the next resize
// removes the entry instead of moving the panel to 450, so a closed display does not leave a
// callback behind.
TEST_F(ViewTest, DefaultCentringDropsItselfOnceItsDisplayLeftTheStage) {
  auto panel = filledSprite(100, 100);
  view->center("panel", panel);  // not on stage yet: stored, nothing moved
  EXPECT_TRUE(view->hasPosition("panel"));
  EXPECT_EQ(panel->x(), 0);
  stage->addChild(panel);
  stage->setStageSize(900, 500);
  EXPECT_EQ(panel->x(), 400);
  stage->removeChild(panel);
  stage->setStageSize(1000, 500);
  EXPECT_FALSE(view->hasPosition("panel"));
  EXPECT_EQ(panel->x(), 400);
}

// Entry a adds 1 and erases itself while the list is being run, and b must still get its turn. The
// second b replaced the first, so the total is 1 + 10 = 11. After cancelCenter neither entry is
// left and the next resize changes nothing.
TEST_F(ViewTest, ResizeRunsEveryPositionEntryEvenWhenOneRemovesItself) {
  int runs = 0;
  view->addToPositionList("a", [&] {
    ++runs;
    view->removeFromPositionList("a");
  });
  view->addToPositionList("b", [&] { ++runs; });
  view->addToPositionList("b", [&] { runs += 10; });  // replaces
  stage->setStageSize(900, 500);
  EXPECT_EQ(runs, 11);
  view->cancelCenter("b");
  stage->setStageSize(1000, 500);
  EXPECT_EQ(runs, 11);
}

TEST_F(ViewTest, AssetTableErrorsCarryTheirMessages) {
  const std::string root = launcher::URI::assetsUrl();
  EXPECT_TRUE(view->hasAssets("Alert"));
  EXPECT_EQ(view->getAssetsUrl("Alert"), root + "alert" + launcher::URI::MOVIE_SUFFIX);
  // FAIL returns from the test function, so it is reached only when the call did not throw. The
  // messages are compared word for word, and a changed text breaks these checks.
  try {
    view->addAssets("Alert", "x");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "名称为[Alert]已经存在。");
  }
  try {
    view->getAssetsUrl(root + "new.vmv");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "对象 _assets 找不到键名为 " + root + "new.vmv 的项。");
  }
  // This name begins with the assets root and is stored as its own address; the second argument
  // has no effect.
  view->addAssets(root + "new.vmv", "ignored");
  EXPECT_EQ(view->getAssetsUrl(root + "new.vmv"), root + "new.vmv");
  try {
    view->getAssetsObject("Pack", "Pack");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "找不到名为 Pack 的资源。请确认资源 Pack 关联的VMV文件已经加载。");
  }
}

// A second file under a held name is dropped and the first stays. loadNewResources then has
// nothing to fetch and calls the responder before it returns, which is why done is checked without
// running the loop. Removing a name that is already gone must return normally.
TEST_F(ViewTest, LoadedMoviesKeepTheFirstAndUnloadByName) {
  auto first = launcher::File::create();
  view->addResource("Battle", first);
  view->addResource("Battle", launcher::File::create());
  EXPECT_EQ(view->getResourceFile("Battle"), first);
  int done = 0;
  view->loadNewResources("Battle", std::make_shared<core::LoadResponder>([&] { ++done; }));
  EXPECT_EQ(done, 1);
  view->removeResource("Battle");
  EXPECT_FALSE(view->hasResource("Battle"));
  // getAssetsObj answers null when the movie is not loaded, while getAssetsObject throws for a
  // missing one.
  EXPECT_EQ(view->getAssetsObj("Battle"), nullptr);
  view->removeResource("Battle");
}

TEST_F(ViewTest, SecondGetInstanceReturnsTheFirstView) {
  EXPECT_EQ(&View::getInstance(nullptr), view.get());
}

TEST_F(ViewTest, HideLoadingTextHidesTheStagesBottomChild) {
  view->hideLoadingText();
  EXPECT_FALSE(view->structure()->bgLayer()->visible());
}

// The title reaches the service already wrapped in its markup, while the content is handed on as
// given: left out it is nullopt, and an empty string stays an empty string.
TEST_F(ViewTest, ShowTipFormatsTheTitleAsAnAlertKindTip) {
  std::string title;
  std::optional<std::string> content;
  int type = 0;
  View::Services services;
  services.showTip = [&](const std::string& t, const std::optional<std::string>& c, int k) {
    title = t;
    content = c;
    type = k;
  };
  view->setServices(services);
  view->showTip("ok");
  EXPECT_EQ(title, HtmlFormat::format("ok", 14, 0x00AEEF, true));
  EXPECT_EQ(content, std::nullopt);
  EXPECT_EQ(type, 1);
  view->showTip("ok", "");
  EXPECT_EQ(content, "");  // an empty content line, not the default one
}

TEST_F(ViewTest, PublishInfoWithoutParameterIsEmptyAndSitsBelowTheArea) {
  view->reposition();
  // The field is looked up as the topmost child of the stage, so anything later added above it
  // would make this cast fail.
  const auto info =
      std::dynamic_pointer_cast<platform::TextField>(stage->getChildAt(stage->numChildren() - 1));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text(), "");
  EXPECT_EQ(info->y(), 490);
}

TEST_F(ViewTest, SpendingChecksRefuseBelowTheCostWithTheirTips) {
  std::vector<std::string> tips;
  View::Services services;
  services.showTip = [&](const std::string& title, const std::optional<std::string>&, int) {
    tips.push_back(title);
  };
  services.playerAmounts = [] { return View::PlayerAmounts{100, 7, 4}; };
  // Captured by reference, so the test can switch the answer after the services are installed.
  bool vipOn = true;
  services.vipLevelEnabled = [&] { return vipOn; };
  view->setServices(services);
  const auto tipOf = [](const std::string& text) {
    return HtmlFormat::format(text, 14, 0x00AEEF, true);
  };
  struct Case {
    std::int64_t cost;
    int kind;
    bool enough;
    std::string tip;
  };
  // Costs lie at and just above the amounts held: 100 of kind 0 passes and 101 fails, 4 of kind 8
  // passes and 5 fails, so having exactly the cost is enough. Kind 4 is refused without a tip,
  // which the empty string marks.
  const Case cases[] = {
      {100, 0, true, ""}, {101, 0, false, tipOf(OperatorTipLang::COIN_NOT_ENOUGH())},
      {7, 1, true, ""},   {5, 8, false, tipOf(OperatorTipLang::TLZ_NOT_ENOUGH())},
      {4, 8, true, ""},   {5, 4, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cost) + " of kind " + std::to_string(c.kind));
    tips.clear();
    EXPECT_EQ(view->checkCostEnough(c.cost, c.kind), c.enough);
    EXPECT_EQ(tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
  }
  tips.clear();
  EXPECT_TRUE(view->vipEnabled());
  vipOn = false;
  EXPECT_FALSE(view->vipEnabled());
  EXPECT_EQ(tips.size(), 1u);
}

// --- Delayed actions

TEST_F(ViewTest, DelayedActionsRunOnReleaseInArgumentOrderAndOncePerKind) {
  std::vector<std::string> log;
  view->delayExecute(DelayType::LevelUp, [&] { log.push_back("first"); });
  // Takes the place of the action above, since this kind holds one action at a time.
  view->delayExecute(DelayType::LevelUp, [&] { log.push_back("level"); });
  view->delayExecute(DelayType::WayFinding, [&] { log.push_back("way"); });
  // The order of this list decides the order of the calls, not the order of parking. Research has
  // nothing parked and is passed over.
  view->triggerDelayed({DelayType::Research, DelayType::LevelUp, DelayType::WayFinding});
  EXPECT_EQ(log, (std::vector<std::string>{"level", "way"}));
  // A released action is gone, so a second trigger adds nothing to the log.
  view->triggerDelayed({DelayType::LevelUp});
  EXPECT_EQ(log.size(), 2u);
}

// OpenFunction is an exception to one action per kind: both parked actions are kept and run in the
// order they were added.
TEST_F(ViewTest, UnlockActionsQueueInsteadOfReplacingEachOther) {
  std::vector<std::string> log;
  view->delayExecute(DelayType::OpenFunction, [&] { log.push_back("announce"); });
  view->delayExecute(DelayType::OpenFunction, [&] { log.push_back("bar"); });
  view->triggerDelayed({DelayType::OpenFunction});
  EXPECT_EQ(log, (std::vector<std::string>{"announce", "bar"}));
  EXPECT_FALSE(view->hasDelayed(DelayType::OpenFunction));
}

// The parked action has to leave the store before it runs; otherwise the one it parks under the
// same kind would be lost with it. The new action waits for the next trigger, so runs is 1 here
// and not 11.
TEST_F(ViewTest, AnActionMayParkANewActionUnderItsOwnKind) {
  int runs = 0;
  view->delayExecute(DelayType::LevelUp, [&] {
    ++runs;
    view->delayExecute(DelayType::LevelUp, [&] { runs += 10; });
  });
  view->triggerDelayed({DelayType::LevelUp});
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(view->hasDelayed(DelayType::LevelUp));
  view->removeDelayed(DelayType::LevelUp);
  EXPECT_FALSE(view->hasDelayed(DelayType::LevelUp));
}

// With a frame count of 3 the trigger only starts the countdown. The first two frameProcess calls
// run nothing, the third runs the action and drops the entry.
TEST_F(ViewTest, AFrameCountedActionRunsOnItsLastFrame) {
  int runs = 0;
  view->delayExecute(
      DelayType::Experience, [&] { ++runs; }, 3);
  view->triggerDelayed({DelayType::Experience});
  EXPECT_EQ(runs, 0);
  view->frameProcess();
  view->frameProcess();
  EXPECT_EQ(runs, 0);
  view->frameProcess();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(view->hasFrameProcess(DelayType::Experience));
}

// The kinds are parked with LevelUp first but released with AutoEnterMission first, so the town
// entry has its own order. ProcessTips is not among the kinds it releases and stays parked.
// Entering a mission releases none of the three.
TEST_F(ViewTest, TownEntryReleasesItsKindsAndOtherScenesNone) {
  // The town entry asks for the activity strip's movie, which is not there.
  platform::FileStorage files(loop, {storage / "package", storage / "app"});
  launcher::NativeOperator::setup(loop, files);
  std::vector<std::string> log;
  for (const char* kind :
       {DelayType::LevelUp, DelayType::AutoEnterMission, DelayType::ProcessTips}) {
    // The kind is copied into the lambda because the loop variable changes before the action runs.
    view->delayExecute(kind, [&log, kind] { log.push_back(kind); });
  }
  std::vector<std::string> phases;
  View::Services services;
  services.sceneEntering = [&](int type) { phases.push_back("entering" + std::to_string(type)); };
  services.sceneEntered = [&](int type) { phases.push_back("entered" + std::to_string(type)); };
  view->setServices(services);
  view->mapSwitched(View::MISSION);
  EXPECT_TRUE(log.empty());
  view->mapSwitched(View::TOWN);
  EXPECT_EQ(log, (std::vector<std::string>{DelayType::AutoEnterMission, DelayType::LevelUp}));
  EXPECT_TRUE(view->hasDelayed(DelayType::ProcessTips));
  // The digits are the scene types passed to the callbacks: 1 for MISSION and 0 for TOWN. Each
  // scene reports entering before entered.
  EXPECT_EQ(phases, (std::vector<std::string>{"entering1", "entered1", "entering0", "entered0"}));
  // The operator was set up with a storage local to this test, so it is shut down before that
  // storage goes out of scope.
  launcher::NativeOperator::shutdown();
}

TEST_F(ViewTest, EnterGameBuildsTheScreenInOrderAndTurnsKeysOn) {
  std::vector<std::string> steps;
  View::Services services;
  services.createLoadingPanel = [&] { steps.push_back("panel"); };
  services.showScreen = [&] { steps.push_back("screen"); };
  services.initKey = [&] { steps.push_back("keys"); };
  services.keyDownHandler = [&](platform::KeyboardEvent&) { steps.push_back("down"); };
  view->setServices(services);
  // Besides calling the three services in order, this sets up the static helpers checked below,
  // which hold on to the stage, the tip layer and the base addresses.
  view->enterGame();
  EXPECT_EQ(steps, (std::vector<std::string>{"panel", "screen", "keys"}));
  EXPECT_TRUE(view->hasFrameProcess(ui::ImageEvent::IMAGE_ENTER_FRAME));
  EXPECT_GT(view->structure()->tipLayer()->width(), 0);
  // addKeyEvents was not called here, so the key arriving shows that enterGame turned the
  // listeners on.
  stage->input().keyDown(65);
  EXPECT_EQ(steps.back(), "down");
  EXPECT_EQ(launcher::SoundEffect::url(), launcher::URI::soundEffectUrl());
  EXPECT_EQ(scene::MapStatic::mapStage(), stage.get());
  EXPECT_EQ(scene::MapStatic::effectLayder(), view->structure()->tipLayer());
  EXPECT_EQ(scene::MapStatic::FolderScreen(), launcher::URI::screenUrl());
  EXPECT_EQ(items::BoxGrid::tip(), &shell::Tip::getInstance());
  EXPECT_EQ(shell::Tip::getInstance().oParent(), view->structure()->tipLayer())
      << "the item tips show on the tip layer";
}

// --- Keyboard routing

struct Window : TestWindow {
  Window() : TestWindow(200, 100) {}
};

// Starts each test with one window open and both key handlers logging. An entry in log therefore
// means that the key passed the routing and reached the movement handlers.
class KeyRoutingTest : public ViewTest {
 protected:
  KeyRoutingTest() {
    loadAlertMovie();
    View::Services services;
    services.keyDownHandler = [this](platform::KeyboardEvent& e) {
      log.push_back("down" + std::to_string(e.keyCode));
    };
    services.keyUpHandler = [this](platform::KeyboardEvent& e) {
      log.push_back("up" + std::to_string(e.keyCode));
    };
    view->setServices(services);
    view->addKeyEvents();
    window = view->getView<Window>();
    window->show();
  }
  void press(int code, bool ctrl = false) {
    stage->input().keyDown(code, 0, platform::KeyModifiers{ctrl, false, false});
  }
  void release(int code) { stage->input().keyUp(code); }
  // The field is put into the open window's content before it gets the focus, so that it is on the
  // stage by then.
  void focusField(platform::TextFieldType type) {
    field = std::make_shared<platform::TextField>();
    field->setType(type);
    window->m_content->addChild(field);
    stage->setFocus(field);
  }

  std::vector<std::string> log;
  std::shared_ptr<Window> window;
  platform::TextFieldPtr field;
};

// Differs from Window only in its type name and size, yet Escape leaves it open.
struct PanelLoadingView : TestWindow {
  PanelLoadingView() : TestWindow(100, 100) {}
};

// One press does two things: it closes the normal window and still goes on to the key handler, as
// does its release.
TEST_F(KeyRoutingTest, EscapeClosesNormalWindowsThenReachesTheMovementKeys) {
  const auto chat = view->getView<PanelLoadingView>();
  chat->show();
  press(27);
  release(27);
  EXPECT_FALSE(window->inStage());
  EXPECT_TRUE(chat->inStage());
  EXPECT_EQ(log, (std::vector<std::string>{"down27", "up27"}));
}

// The flag describes the latest key press only. The first Escape closes the window and sets it,
// the second finds nothing to close, and after the third has set it again the 65 clears it.
TEST_F(KeyRoutingTest, OnlyAnEscapeThatClosedNoWindowLeavesTheQuitQuestionToAsk) {
  press(27);
  EXPECT_FALSE(window->inStage());
  EXPECT_TRUE(view->escapeClosedWindows());
  press(27);
  EXPECT_FALSE(view->escapeClosedWindows()) << "nothing was open";
  window->show();
  press(27);
  press(65);
  EXPECT_FALSE(view->escapeClosedWindows()) << "a later key clears it";
}

// While the box is up, Escape neither closes the window nor reaches the handlers, and 65 is
// swallowed too. Enter, code 13, answers with button value 1 and hides the box, after which keys
// pass again.
TEST_F(KeyRoutingTest, VisibleMessageBoxSwallowsKeysAndEnterAnswersIt) {
  std::vector<unsigned> answers;
  view->alert()->confirmYesOrNo("?", "", "", [&](unsigned b) { answers.push_back(b); });
  press(27);
  press(65);
  EXPECT_TRUE(window->inStage());
  EXPECT_TRUE(log.empty());
  press(13);
  EXPECT_EQ(answers, std::vector<unsigned>{1});
  EXPECT_FALSE(view->alert()->boxVisible());
  press(65);
  EXPECT_EQ(log, std::vector<std::string>{"down65"});
}

TEST_F(KeyRoutingTest, WithKeyHandlingOffCtrlTwoStillClearsFocusAndReleasesPass) {
  // A dynamic field can hold the focus without being editable; an input field would keep the keys
  // to itself, as a later test shows.
  focusField(platform::TextFieldType::Dynamic);
  view->closeEvent();
  press(65);
  EXPECT_TRUE(log.empty());
  release(65);
  EXPECT_EQ(log, std::vector<std::string>{"up65"});
  // Code 50 is the 2 key. The shortcut takes the focus away even with handling off, and leaves no
  // entry in the log.
  press(50, true);
  EXPECT_EQ(stage->focus(), nullptr);
  view->openEvent();
  press(65);
  EXPECT_EQ(log, (std::vector<std::string>{"up65", "down65"}));
}

// With focus targets present, Up (38) belongs to the ring, and its release is held back as well so
// that the handlers do not see an up without a down. The next press, Left (37), ends this and
// passes with its release.
TEST_F(KeyRoutingTest, FocusRingTakesUpAndItsReleaseUntilTheNextPress) {
  auto first = filledSprite(10, 10);
  auto second = filledSprite(10, 10);
  window->m_content->addChild(first);
  window->m_content->addChild(second);
  Shortcut::addTarget(first, [](const std::vector<std::any>&) {});
  Shortcut::addTarget(second, [](const std::vector<std::any>&) {});
  press(38);
  release(38);
  EXPECT_TRUE(log.empty());
  press(37);
  release(37);
  EXPECT_EQ(log, (std::vector<std::string>{"down37", "up37"}));
}

// Escape is included: typed into an editable field it does not even close the window.
TEST_F(KeyRoutingTest, KeysTypedIntoEditableTextReachNothing) {
  focusField(platform::TextFieldType::Input);
  press(27);
  release(27);
  EXPECT_TRUE(window->inStage());
  EXPECT_TRUE(log.empty());
}

TEST_F(KeyRoutingTest, ActivationTakesTheKeyboardFocusAway) {
  focusField(platform::TextFieldType::Input);
  stage->dispatchEvent(platform::Event(platform::Event::ACTIVATE));
  EXPECT_EQ(stage->focus(), nullptr);
}

}  // namespace
}  // namespace core::testing
