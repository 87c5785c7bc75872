/*
 * Shows, closes and destroys small test windows and checks how the popup layer treats the rest:
 * which ones close, where the row is placed and which window has focus. RulesView extends the rule
 * lists so that the window types declared here fall under the rules being tested. PopUpTest
 * installs that view with two service callbacks whose state the tests read or flip. Windows are
 * fetched by type through win, which gives the same window until it is destroyed, and delayed work
 * is reached by advancing the loop by hand.
 */
#include <gtest/gtest.h>

#include "battle/view/MengYanWarView.h"
#include "battle/view/TowerWarView.h"
#include "battle/view/WarView.h"
#include "core/Shortcut.h"
#include "core/ViewTestSupport.h"
#include "core/mvc/window/DelayType.h"
#include "core/structure/PopUp.h"
#include "platform/display/MouseEvent.h"

namespace core::testing {
namespace {

// Windows named as the rule lists name them; sizes as the cases need.
struct ShopView : TestWindow {
  ShopView() : TestWindow(300, 200) {}
};
struct PackageView : TestWindow {
  PackageView() : TestWindow(200, 100) {}
};
struct MailView : TestWindow {
  MailView() : TestWindow(420, 300) {}
};
struct RoleView : TestWindow {
  RoleView() : TestWindow(400, 300) {}
};
struct FriendListView : TestWindow {
  FriendListView() : TestWindow(100, 100) {}
};
struct FriendChatView : TestWindow {
  FriendChatView() : TestWindow(100, 100) {}
};
struct PanelLoadingView : TestWindow {
  PanelLoadingView() : TestWindow(100, 100) {}
};
// A walk-stopping window matched by its type.
struct HelpWindow : TestWindow {
  HelpWindow() : TestWindow(100, 100) {}
};
struct InitLoadingView : TestWindow {
  InitLoadingView() : TestWindow(800, 480) {}
};
struct ChooseMissionView : TestWindow {
  ChooseMissionView() : TestWindow(100, 100) {}
};
struct RegisterView : TestWindow {
  RegisterView() : TestWindow(100, 100) {}
};

// A battle window base with a launcher derived as super.
struct BattleBase : TestWindow {
  BattleBase() : TestWindow(800, 480) {}
};
struct FamilyWarView : BattleBase {};

// A view root whose super list names the battle base by its type, whose walk-stopping list the
// stand-in help window, whose in-town list the stand-in chooser, and whose pairs the stand-in
// private chat.
class RulesView : public View {
 public:
  using View::View;
  // Adds to the inherited list rather than replacing it, because RegisterView is super only
  // through the entries of View.
  std::vector<ViewClass> superViews() const override {
    auto list = View::superViews();
    list.push_back(ViewClass::of<BattleBase>("BattleBase"));
    return list;
  }
  std::vector<ViewClass> InterruptAutoWayViews() const override {
    auto list = View::InterruptAutoWayViews();
    list.push_back(ViewClass::of<HelpWindow>("HelpWindow"));
    return list;
  }
  std::vector<ViewClass> inTownViews() const override {
    return {ViewClass::of<ChooseMissionView>("ChooseMissionView")};
  }
  // The stand-in private chat beside the friend window, as the real list pairs them by type.
  std::vector<ViewClassPair> coexistViews() const override {
    auto list = View::coexistViews();
    // Goes behind the inherited pairs, and the order matters because the first pair with an open
    // member decides.
    list.push_back({ViewClass::named("FriendChatView"), ViewClass::named("FriendListView")});
    return list;
  }
};

class PopUpTest : public ViewFixture {
 protected:
  // Both callbacks capture this, so they work on the live fields: a test can flip townShown
  // halfway and the next opening check sees the new value.
  PopUpTest() {
    view = std::make_unique<RulesView>(stage.get());
    view->init(nullptr, nullptr);
    PopUp::Services services;
    services.stopPlayerRun = [this] { ++walkStops; };
    services.townInStage = [this] { return townShown; };
    popup().setServices(services);
  }
  template <class T>
  std::shared_ptr<T> win() {
    return view->getView<T>();
  }
  std::vector<double> rowX() {
    std::vector<double> xs;
    for (IView* open : popup().viewsList()) xs.push_back(popup().views().at(open)->x());
    return xs;
  }

  int walkStops = 0;
  bool townShown = false;
};

TEST_F(PopUpTest, PairedWindowsStaySideBySideAndAThirdClosesThem) {
  win<ShopView>()->show();
  win<PackageView>()->show();
  EXPECT_EQ(popup().viewsList(),
            (std::vector<IView*>{win<ShopView>().get(), win<PackageView>().get()}));
  // With a gap of 4 the row is 300 + 4 + 200 = 504 wide, so it starts at (800 - 504) / 2 = 148 and
  // the second window stands at 148 + 300 + 4 = 452.
  EXPECT_EQ(rowX(), (std::vector<double>{148, 452}));
  EXPECT_EQ(win<PackageView>()->m_content->y(), 190);
  EXPECT_EQ(popup().focusView(), win<PackageView>().get());

  win<MailView>()->show();
  EXPECT_EQ(win<ShopView>()->closes, 1);
  EXPECT_EQ(win<PackageView>()->closes, 1);
  EXPECT_FALSE(win<ShopView>()->inStage());
  EXPECT_EQ(popup().viewsList(), std::vector<IView*>{win<MailView>().get()});
  // MailView pairs with neither window, so it is left alone and centred: (800 - 420) / 2 = 190.
  EXPECT_EQ(rowX(), std::vector<double>{190});
}

TEST_F(PopUpTest, FirstPairWithAnOpenMemberDecides) {
  win<FriendChatView>()->show();
  win<FriendListView>()->show();
  EXPECT_TRUE(win<FriendChatView>()->inStage());
  EXPECT_EQ(win<FriendChatView>()->closes, 0);
}

TEST_F(PopUpTest, ReopeningKeepsRowPlaceAndComesToTheTop) {
  win<ShopView>()->show();
  win<PackageView>()->show();
  win<ShopView>()->show();
  // Row order and stacking order are separate. A second show keeps the place in viewsList but
  // makes the content the last child, which is drawn on top.
  EXPECT_EQ(popup().viewsList().front(), win<ShopView>().get());
  EXPECT_EQ(popup().getChildAt(popup().numChildren() - 1), win<ShopView>()->m_content);
  EXPECT_EQ(popup().focusView(), win<ShopView>().get());
}

// The row would need 420 + 4 + 400 = 824, more than the 800 available, so the windows overlap,
// each centred by its own width at 190 and 200.
TEST_F(PopUpTest, RowTooWideCentresEachWindowOnItsOwn) {
  win<ShopView>()->resize(420, 300);
  win<PackageView>()->resize(400, 300);
  win<ShopView>()->show();
  win<PackageView>()->show();
  EXPECT_EQ(rowX(), (std::vector<double>{190, 200}));
}

// RegisterView is super and PanelLoadingView free: the super window closes the normal pair, leaves
// the free one open, and neither of the two that remain holds focus.
TEST_F(PopUpTest, SuperWindowClosesNormalsButNotFrees) {
  win<ShopView>()->show();
  win<PackageView>()->show();
  win<PanelLoadingView>()->show();
  win<RegisterView>()->show();
  EXPECT_FALSE(win<ShopView>()->inStage());
  EXPECT_FALSE(win<PackageView>()->inStage());
  EXPECT_TRUE(win<PanelLoadingView>()->inStage());
  EXPECT_TRUE(win<RegisterView>()->inStage());
  EXPECT_EQ(popup().focusView(), nullptr);
}

TEST_F(PopUpTest, KindFollowsTheClassWithFreeBeforeSuper) {
  EXPECT_TRUE(popup().isSuper(*win<FamilyWarView>()));
  EXPECT_TRUE(popup().isFree(*win<battle::TowerWarView>()));
  EXPECT_FALSE(popup().isSuper(*win<battle::TowerWarView>()));
  EXPECT_FALSE(popup().isSuper(*win<ShopView>()));
  EXPECT_FALSE(popup().isFree(*win<ShopView>()));
}

// Classes derived from listed ones, which the lists do not name themselves.
struct ChessWarView : battle::WarView {};
struct GroupPanelLoadingView : PanelLoadingView {};
struct SceneLoadingView : InitLoadingView {};

TEST_F(PopUpTest, ListsTakeInTheClassesDerivedFromTheirs) {
  EXPECT_TRUE(popup().isSuper(*win<ChessWarView>()));
  EXPECT_TRUE(popup().isFree(*win<battle::MengYanWarView>())) << "listed free itself";
  win<ShopView>()->show();
  win<GroupPanelLoadingView>()->show();
  EXPECT_TRUE(win<GroupPanelLoadingView>()->inStage());
  EXPECT_TRUE(win<ShopView>()->inStage()) << "a free window closes nothing";

  // The exclusive rule reaches SceneLoadingView through InitLoadingView, so the open below is
  // refused although its resource is in place.
  win<SceneLoadingView>()->show();
  view->addResource("Mail", launcher::File::create());
  win<MailView>()->open("Mail");
  EXPECT_FALSE(win<MailView>()->inStage()) << "an exclusive window refuses the others";
}

TEST_F(PopUpTest, WalkInterruptingWindowsStopTheWalkOfAnyKind) {
  win<HelpWindow>()->show();
  win<ShopView>()->show();
  EXPECT_EQ(walkStops, 1);
}

TEST_F(PopUpTest, OpeningCheckRefusesWhileExclusiveIsOpenAndInTownOutsideTown) {
  view->addResource("Shop", launcher::File::create());
  view->addResource("Mission", launcher::File::create());
  win<InitLoadingView>()->show();
  // The same resource is refused here and opens two lines down, where the true argument skips the
  // check. That pins the refusal on the open InitLoadingView.
  win<ShopView>()->open("Shop");
  EXPECT_FALSE(win<ShopView>()->inStage());
  win<ShopView>()->open("Shop", true);
  EXPECT_TRUE(win<ShopView>()->inStage());

  // The exclusive window has to go first, or it would refuse ChooseMissionView as well and hide
  // the town rule.
  win<InitLoadingView>()->close();
  win<ChooseMissionView>()->open("Mission");
  EXPECT_FALSE(win<ChooseMissionView>()->inStage());
  townShown = true;
  win<ChooseMissionView>()->open("Mission");
  EXPECT_TRUE(win<ChooseMissionView>()->inStage());
}

TEST_F(PopUpTest, ClosingMovesFocusAndRelaysOutLater) {
  win<ShopView>()->show();
  win<PackageView>()->show();
  win<PackageView>()->close();
  EXPECT_EQ(popup().focusView(), win<ShopView>().get());
  // Focus moves at once, but the remaining window keeps its place in the old row until the loop
  // has advanced by 100. Then it is centred alone at (800 - 300) / 2 = 250.
  EXPECT_EQ(win<ShopView>()->m_content->x(), 148);
  loop.advance(99);
  EXPECT_EQ(win<ShopView>()->m_content->x(), 148);
  loop.advance(1);
  EXPECT_EQ(win<ShopView>()->m_content->x(), 250);
  win<ShopView>()->close();
  EXPECT_EQ(popup().focusView(), nullptr);
}

// The release hangs on the call to close, not on a window leaving the stage.
TEST_F(PopUpTest, EveryCloseReleasesProcessTipsLater) {
  int runs = 0;
  view->delayExecute(DelayType::ProcessTips, [&] { ++runs; });
  win<PanelLoadingView>()->close();  // not even open
  loop.advance(99);
  EXPECT_EQ(runs, 0);
  loop.advance(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(PopUpTest, RelatedViewFindsTheWindowHoldingAnObject) {
  win<ShopView>()->show();
  win<PanelLoadingView>()->show();
  auto button = filledSprite(10, 10);
  win<PanelLoadingView>()->m_content->addChild(button);
  EXPECT_EQ(popup().getRelatedView(button), win<PanelLoadingView>().get());
  EXPECT_EQ(Shortcut::getRelatedView()(win<ShopView>()->m_content), win<ShopView>().get());
  EXPECT_EQ(popup().getRelatedView(filledSprite(1, 1)), nullptr);
}

TEST_F(PopUpTest, MaskSwallowsTapsEvenTransparent) {
  auto scene = filledSprite(800, 480);
  view->structure()->content()->addChild(scene);
  int taps = 0;
  scene->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++taps; });
  const auto tap = [&] {
    stage->input().pointerDown(5, 5);
    stage->input().pointerUp(5, 5);
  };
  tap();
  // A transparent mask still takes the tap, so the count stays at 1 until removeMask.
  popup().addMask(true, 0);
  tap();
  EXPECT_EQ(taps, 1);
  popup().removeMask();
  tap();
  EXPECT_EQ(taps, 2);
}

TEST_F(PopUpTest, DestroyedWindowLeavesNoCallbackBehind) {
  // Holding this pointer keeps the old object allocated, so the window fetched at the end cannot
  // reuse its address and compare equal by chance.
  auto shop = win<ShopView>();
  // Copied before destroy, as the checks need the key under which the position and callbacks were
  // registered.
  const std::string sign = shop->sign();
  view->center(sign, shop->m_content);
  view->addToFrameProcessList(sign, [] {});
  view->addToTimerProcessList(sign, [] {});
  shop->destroy();
  EXPECT_FALSE(view->hasPosition(sign));
  EXPECT_FALSE(view->hasFrameProcess(sign));
  EXPECT_FALSE(view->hasTimerProcess(sign));
  EXPECT_NE(win<ShopView>(), shop);
}

}  // namespace
}  // namespace core::testing
