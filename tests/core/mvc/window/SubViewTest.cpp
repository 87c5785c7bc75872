/*
 * Covers windows and the pieces they are built from: opening, closing and asset loading through a
 * view, the Layout object store, sprite panes, and small display helpers. The window tests share a
 * fixture whose view reports loading-bar and tip requests by raising counters. The pane tests
 * instead register a "Panel" class and a "Panels" resource, from which each pane builds its
 * instance. Several tests touch process-wide state, such as the Layout instance and the screen
 * size, and put it back afterwards.
 */
#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "core/mvc/registry/GlobalFunction.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/SubView.h"
#include "core/mvc/window/TitleWindow.h"
#include "launcher/Config.h"
#include "launcher/NativeOperator.h"
#include "platform/storage/FileStorage.h"

namespace core::testing {
namespace {

// Gives the tests a way to set inherited state that the window's own behaviour depends on.
struct Window : TestWindow {
  Window() : TestWindow(200, 100) {}
  void setTip(const std::string& title) { _inStageTipTitle = title; }
  void setIgnoreKeys(bool on) { _ignoreKeyboardEvent = on; }
};

// The view must exist before its services are set, and the window is requested last, so the
// counters are in place before it can open.
class SubViewTest : public ViewFixture {
 protected:
  SubViewTest() {
    makeView();
    View::Services services;
    services.hideLoading = [this] { ++hides; };
    services.showTip = [this](const std::string&, const std::optional<std::string>&, int) {
      ++tips;
    };
    view->setServices(services);
    window = view->getView<Window>();
  }
  std::shared_ptr<Window> window;
  int hides = 0;
  int tips = 0;
};

// The resource is registered before the call, so the window is on stage without the loop being
// advanced, and the bar is still hidden once.
TEST_F(SubViewTest, LoadAssetsOpensAtOnceWhenTheMovieIsThereAndHidesTheBar) {
  view->addResource("Pack", launcher::File::create());
  window->open("Pack");
  EXPECT_TRUE(window->inStage());
  EXPECT_EQ(hides, 1);
}

TEST_F(SubViewTest, LoadAssetsDoesNothingWhenOpenOrAlreadyAsked) {
  window->show();
  window->open("NoSuchAsset");  // an unknown name would raise if it were looked up
  window->close();
  // Stands for a load already asked for, which must stop a second open before the name is looked
  // up.
  window->_assetsLoaded = true;
  window->open("NoSuchAsset");
  EXPECT_FALSE(window->inStage());
  EXPECT_EQ(hides, 0);
  // With the window closed and the flag cleared, the same name now raises, which proves that the
  // earlier calls returned before the lookup.
  window->_assetsLoaded = false;
  EXPECT_THROW(window->open("NoSuchAsset"), std::runtime_error);
}

// The flag is set as soon as open starts the fetch, and the failure arrives only when the loop
// advances. Failure must clear the flag, or the later open would be taken for a repeated request
// and ignored.
TEST_F(SubViewTest, AMovieThatFailsToLoadHidesTheBarAndALaterOpenLoadsAgain) {
  platform::FileStorage files(loop, {storage / "package", storage / "app"});
  launcher::NativeOperator::setup(loop, files);
  view->addAssets("Broken", "../broken.vmv");  // refused, so the fetch fails
  window->open("Broken");
  EXPECT_TRUE(window->_assetsLoaded);
  loop.advance(0);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(window->_assetsLoaded);
  EXPECT_FALSE(window->inStage());
  view->addResource("Broken", launcher::File::create());
  window->open("Broken");
  EXPECT_TRUE(window->inStage());
  // The operator was set up with the local files object, so it is shut down before that goes out
  // of scope.
  launcher::NativeOperator::shutdown();
}

TEST_F(SubViewTest, SwitchSelfTogglesUnlessKeysAreIgnored) {
  window->switchSelf();
  EXPECT_TRUE(window->inStage());
  window->switchSelf();
  EXPECT_FALSE(window->inStage());
  window->setIgnoreKeys(true);
  window->switchSelf();
  EXPECT_FALSE(window->inStage());
}

// The result reports just whether the window is open; the tip is a side effect that also needs a
// title. Open without a title gives true and no tip.
TEST_F(SubViewTest, InStageWithTipShowsTheTipOnlyForAnOpenWindowWithATitle) {
  EXPECT_FALSE(window->inStageWithTip());
  window->show();
  EXPECT_TRUE(window->inStageWithTip());
  EXPECT_EQ(tips, 0);
  window->setTip("3521");
  EXPECT_TRUE(window->inStageWithTip());
  EXPECT_EQ(tips, 1);
}

// The stray window is built directly and other did not create it, so settle throws with the
// window's sign in the message.
TEST_F(SubViewTest, SettleRefusesAWindowMadeByAnotherRegistry) {
  Window stray;
  SuperBase other;
  try {
    stray.settle("window", view.get(), nullptr, nullptr, &other);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(e.what(), "请检查 " + stray.sign() + " 是否继承了正确的基类！");
  }
}

// The fixture still holds the old window, so a new one cannot share its address.
TEST_F(SubViewTest, DestroyMakesTheNextGetterCallCreateANewWindow) {
  window->destroy();
  EXPECT_NE(view->getView<Window>(), window);
}

TEST_F(SubViewTest, ControlsAreFoundByNameInTheLayout) {
  auto panel = filledSprite(10, 10);
  auto button = filledSprite(5, 5);
  button->setName("_ok");
  panel->addChild(button);
  struct Built : Window {
    void build(platform::DisplayObjectPtr ui) { _ui = std::move(ui); }
  };
  auto built = view->getView<Built>();
  // Before a layout is assigned, a lookup answers null instead of failing.
  EXPECT_EQ(built->getControlByName("_ok"), nullptr);
  built->build(panel);
  EXPECT_EQ(built->getControlByName("_ok"), button);
  EXPECT_EQ(built->getControlByName("_none"), nullptr);
}

// --- Layout factory

struct Plain {};
// Exposes its content sprite so a test can see whether a visibility change reached it.
struct WithContent : IContent {
  platform::SpritePtr shown = std::make_shared<platform::Sprite>();
  platform::DisplayObjectContainerPtr content() const override { return shown; }
};

TEST(LayoutTest, KeepsOneObjectPerClassUntilForgotten) {
  auto& layout = Layout::getInstance();
  const auto kept = layout.createLayoutObject<Plain>();
  EXPECT_EQ(layout.createLayoutObject<Plain>(), kept);
  // Passing false makes a separate object without replacing the kept one, as the next call shows.
  EXPECT_NE(layout.createLayoutObject<Plain>(false), kept);
  EXPECT_EQ(layout.createLayoutObject<Plain>(), kept);
  layout.delLayoutObject<Plain>();
  EXPECT_NE(layout.createLayoutObject<Plain>(), kept);
  // The instance outlives this test, so the kept object is forgotten to leave nothing behind for
  // others.
  layout.delLayoutObject<Plain>();
}

TEST(LayoutTest, UivisibleReachesEveryKeptContentAndASecondInstanceIsRefused) {
  auto& layout = Layout::getInstance();
  const auto kept = layout.createLayoutObject<WithContent>();
  layout.uivisible(false);
  EXPECT_FALSE(kept->shown->visible());
  layout.delLayoutObject<WithContent>();
  try {
    // getInstance has already made the one instance, so constructing another throws.
    Layout second;
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "单例模式，无法通过构造函数创建实例！");
  }
}

// --- Panes

class Pane : public TitleWindow {
 public:
  // m_log is set before the body runs because setSpriteInstance leads to configBaseUI during
  // construction. The call is made from this class's own constructor, so it reaches the override
  // below.
  explicit Pane(std::string* log = nullptr) : m_log(log) { setSpriteInstance("Panel", "Panels"); }
  // A test may have called baseClear already, so a second call has to be harmless.
  ~Pane() override { baseClear(); }
  void configBaseUI() override {
    TitleWindow::configBaseUI();
    if (m_log) *m_log = "config at scale " + std::to_string(Instance()->scaleX());
  }

 private:
  std::string* m_log;
};

class PaneTest : public ViewFixture {
 protected:
  // Each "Panel" is a fresh 100 by 50 sprite with a child named "_close", so panes never share a
  // display object.
  PaneTest() {
    makeView();
    auto domain = platform::ApplicationDomain::create("game");
    domain->registerClass("Panel", [](const platform::PlacedInstance&) {
      auto panel = filledSprite(100, 50);
      auto close = filledSprite(10, 10);
      close->setName("_close");
      panel->addChild(close);
      return panel;
    });
    launcher::File::setGlobalApplicationDomain(domain);
    view->addResource("Panels", launcher::File::create());
  }
  // The screen size is global, so it is restored for tests that expect a scale of 1.
  ~PaneTest() override {
    launcher::Config::ScreenRX() = 800;
    launcher::Config::ScreenRY() = 480;
  }
};

TEST_F(PaneTest, PanesGetUniqueNamesAndAreFoundByThem) {
  Pane first;
  Pane second;
  const std::string a = first.name();
  const std::string b = second.name();
  ASSERT_TRUE(a.starts_with("Panel"));
  // Skips the five letters of "Panel" to compare the numbers, which follow on: a 7 would be
  // followed by an 8.
  EXPECT_EQ(std::stoi(b.substr(5)), std::stoi(a.substr(5)) + 1);
  EXPECT_EQ(BaseSpritePane::SpritePools().at(a), &first);
  EXPECT_EQ(BaseSpritePane::paneOf(first.getChild("_close").get()), &first);
  first.baseClear();
  // Clearing one pane makes its name answer null and leaves the other pane's entry alone.
  EXPECT_EQ(BaseSpritePane::SpritePools().at(a), nullptr);
  EXPECT_EQ(BaseSpritePane::SpritePools().at(b), &second);
}

// Twice 800 by 480 gives a scale of 2 on both axes, but configBaseUI still sees 1 because scaling
// comes after it.
TEST_F(PaneTest, TitleWindowScalesAfterConfigAndStopsCloseEvents) {
  launcher::Config::ScreenRX() = 1600;
  launcher::Config::ScreenRY() = 960;
  std::string log;
  Pane pane(&log);
  EXPECT_EQ(log, "config at scale 1.000000");
  EXPECT_EQ(pane.Instance()->scaleX(), 2);
  EXPECT_EQ(pane.Instance()->scaleY(), 2);
  int later = 0;
  // This listener is added after the pane's own, which stops the event before it gets here.
  pane.Instance()->addEventListener(platform::Event::CLOSE, [&](platform::Event&) { ++later; });
  pane.Instance()->dispatchEvent(platform::Event(platform::Event::CLOSE));
  EXPECT_EQ(later, 0);
}

TEST_F(PaneTest, PaneForwardsItsSettingsToTheInstance) {
  Pane pane;
  pane.setMouseChildren(false);
  EXPECT_FALSE(pane.Instance()->mouseChildren());
  pane.setMouseChildren(true);  // passed through, not inverted
  EXPECT_TRUE(pane.Instance()->mouseChildren());
  pane.setVisible(false);
  EXPECT_FALSE(pane.visible());
  EXPECT_EQ(pane.getChild("_none"), nullptr);
  // The class is registered but no resource is called "NotLoaded", so the constructor throws.
  EXPECT_THROW(
      {
        class Missing : public BaseSpritePane {
         public:
          Missing() { setSpriteInstance("Panel", "NotLoaded"); }
        } missing;
      },
      std::runtime_error);
}

// --- Small helpers

TEST(DisplayObjectWrapperTest, ReportsItsFixedSize) {
  DisplayObjectWrapper fixed(filledSprite(10, 10), 730, 472);
  EXPECT_EQ(fixed.width(), 730);
  EXPECT_EQ(fixed.height(), 472);
  // Without a given size the content is measured and the fraction cut off: 20.9 becomes 20, not
  // 21.
  DisplayObjectWrapper measured(filledSprite(301.6, 20.9));
  EXPECT_EQ(measured.width(), 301);
  EXPECT_EQ(measured.height(), 20);
  EXPECT_EQ(measured.numChildren(), 1);
}

TEST(DisplayObjectWrapperTest, MadeByCreateItIsItsDisplaysParentForBubbling) {
  auto inner = filledSprite(10, 10);
  const auto wrapper = DisplayObjectWrapper::create(inner, 730, 472);
  EXPECT_EQ(inner->parent(), wrapper);
  EXPECT_EQ(wrapper->numChildren(), 1);
  EXPECT_EQ(wrapper->width(), 730);
  int heard = 0;
  wrapper->addEventListener("ping", [&heard](platform::Event&) { ++heard; });
  // The event bubbles, so the wrapper hears it only by being the parent of inner.
  inner->dispatchEvent(platform::Event("ping", true));
  EXPECT_EQ(heard, 1);
}

// Both branches hold an "_x"; the one under right wins because right was added last. A Shape has
// no children to search, so it gives null.
TEST(GlobalFunctionTest, GetUIPrefersTheLastChildAndCenterChildDoesNotRound) {
  auto root = filledSprite(100, 50);
  auto left = filledSprite(1, 1);
  auto right = filledSprite(1, 1);
  auto inLeft = filledSprite(1, 1);
  auto inRight = filledSprite(1, 1);
  inLeft->setName("_x");
  inRight->setName("_x");
  left->addChild(inLeft);
  right->addChild(inRight);
  root->addChild(left);
  root->addChild(right);
  EXPECT_EQ(GlobalFunction::getUI("_x", root), inRight);
  EXPECT_EQ(GlobalFunction::getUI("_x", std::make_shared<platform::Shape>()), nullptr);

  auto child = filledSprite(20, 10);
  // Half the spare space plus the offset: (100 - 20) / 2 + 0 = 40 and (50 - 10) / 2 - 3 = 17.
  GlobalFunction::centerChild(child, root, 0, -3);
  EXPECT_EQ(child->x(), 40);
  EXPECT_EQ(child->y(), 17);
  // A null child is ignored.
  GlobalFunction::centerChild(nullptr, root);
}

}  // namespace
}  // namespace core::testing
