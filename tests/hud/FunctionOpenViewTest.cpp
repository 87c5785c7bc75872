/*
 * Checks how newly unlocked functions are announced and switched on. Unlock ids and their pictures
 * wait until the player is in the town, then share one paged window, and the functions come on
 * when its last page is pressed. Unlocks without a tip skip the window, and the toolbar's login
 * pass opens everything up to a level without any announcement. The waiting is done through the
 * view's delayed actions for OpenFunction, which a town entry triggers. The results are read from
 * the static lists of FunctionType, the activity buttons and the function bar.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UnlockFixture.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWinView.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "formation/DeployController.h"
#include "formation/Mod_Deploy.h"
#include "hud/FcuntionOpenType.h"
#include "hud/FunctionType.h"
#include "hud/GuideData.h"
#include "hud/Mod_GuideTip.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Config.h"
#include "platform/display/Sprite.h"
#include "support/ReplyFrame.h"
#include "town/map/TownMapView.h"

namespace hud {
namespace {

using Names = std::vector<std::string>;

// The one exclusive window of the window layer's rules, for a layer that refuses windows.
class InitLoadingView : public core::SubView {
 public:
  void show() override { _popupLayer->addView(self(), std::make_shared<platform::Sprite>()); }
  void close() override { _popupLayer->closeView(*this); }
  void clear() override {}
};

class FunctionOpenViewTest : public testing::UnlockFixture {
 protected:
  FunctionOpenViewTest() {
    launcher::Config::GAME_CONFIG() =
        platform::Xml::parse(R"(<Config><FunctionOpens>)"
                             R"(<FunctionOpen id="1" icon="friend" level="10"/>)"
                             R"(<FunctionOpen id="5" icon="bible" level="30"/>)"
                             R"(<FunctionOpen id="6" icon="pk" level="15"/>)"
                             R"(<FunctionOpen id="7" icon="hero" level="40"/>)"
                             R"(<FunctionOpen id="8" icon="seat" level="20"/>)"
                             R"(<FunctionOpen id="13" icon="-1" level="5"/>)"
                             R"(<FunctionOpen id="25" icon="farm" level="50"/>)"
                             R"(</FunctionOpens></Config>)");
    // Needs the config above in place. Row 13 has the icon "-1", which marks an unlock without a
    // tip.
    FcuntionOpenType::init();
    announcements = view->functionOpen();
  }

  // Can be called again in the same test: the map is added only when it is not on the stage yet,
  // while the delayed actions are triggered on each call.
  void enterTown() {
    if (!view->townMap()->inStage()) stage->addChild(view->townMap()->content());
    view->triggerDelayed({core::DelayType::OpenFunction});
  }
  // Waits for the window's movie and the arrival tick.
  void waitForWindow() {
    // A failed wait leaves only this helper, and the calling test goes on with its next line.
    ASSERT_TRUE(waitFor([&] { return announcements->layout() != nullptr; }));
    loop.advance(20);
  }
  // Needs an open window, as the layout is null before the movie arrives and after the closing.
  void pageOn() { tap(announcements->layout()->getChild("_Create")); }
  // The last press, then the leaving tick.
  void finishPaging() {
    // Stops on the last page, whose press closes the window. With three pages and the second one
    // showing, one press here leads to the third and the press below ends it. The layout is
    // checked on each round because it goes away with the window.
    while (announcements->layout() &&
           announcements->layout()->currentPage() + 1 < announcements->layout()->pageCount()) {
      pageOn();
    }
    pageOn();
    loop.advance(20);
  }
  // Sets the level the player had before. Buttons glow only for unlocks reached in play, which a
  // known earlier level tells apart from a first login.
  void playerLevelBefore(int level) {
    ctrl.playerCtrl()->ownData->oldDatas[character::PlayerDetailAttrEnum::LEVEL] =
        core::Value(level);
  }
  std::shared_ptr<activity::ActivitiesView> activities() { return view->activities(); }

  std::shared_ptr<FunctionOpenView> announcements;
};

TEST_F(FunctionOpenViewTest, UnlocksFromOutsideTheTownShowInOneWindowAtTheTownEntryInOrder) {
  playerLevelBefore(30);
  for (const int id : {5, 6, 7}) {
    // Outside the town this only stores the id and its picture, so nothing is on the stage until
    // the town entry.
    announcements->openList(id, {FcuntionOpenType::getOpenFunction(id).at("icon")});
  }
  EXPECT_FALSE(announcements->inStage());
  EXPECT_EQ(announcements->triggerIds(), (std::vector<int>{5, 6, 7}));

  enterTown();
  waitForWindow();
  ASSERT_TRUE(announcements->inStage());
  const auto layout = announcements->layout();
  // One page for each of the three waiting unlocks, in a single window.
  EXPECT_EQ(layout->pageCount(), 3);
  EXPECT_EQ(layout->content()->alpha(), 1);
  EXPECT_EQ(layout->overlay()->alpha(), 0.5);
  pageOn();
  EXPECT_EQ(layout->currentPage(), 1);
  // Paging past an unlock does not switch it on; that happens for all three together when the
  // window closes.
  EXPECT_FALSE(activities()->hasActivity(FunctionType::PK));

  // Folded on purpose, so that finding the bar visible afterwards proves that the closing unfolded
  // it.
  view->toolbar()->functionBarVisible(false);
  finishPaging();
  EXPECT_FALSE(announcements->inStage());
  EXPECT_EQ(announcements->layout(), nullptr);
  EXPECT_TRUE(view->toolbar()->functionBarVisible());  // the bar unfolds
  for (const char* type :
       {FunctionType::TakeBibleActivity, FunctionType::PK, FunctionType::HERO_MISSION}) {
    EXPECT_TRUE(activities()->hasActivity(type)) << type;
    EXPECT_FALSE(activities()->highlighted(type)) << type;
  }
  // Both the ids and the pictures must be used up, or the next town entry would announce them
  // again.
  EXPECT_TRUE(announcements->triggerIds().empty());
  EXPECT_EQ(announcements->waitingPictures(), 0u);
  // Unlocks during play glow a while after their button comes.
  loop.advance(FunctionOpenView::GLOW_DELAY_MS);
  EXPECT_TRUE(activities()->highlighted(FunctionType::PK));
}

TEST_F(FunctionOpenViewTest, AnUnlockWithoutATipSwitchesOnAtOnceEvenOutsideTheTown) {
  // Neither stored nor deferred: the function is on before any town entry takes place.
  announcements->openList(13, {"-1"});
  EXPECT_TRUE(view->toolbar()->powerVisible());
  EXPECT_TRUE(announcements->triggerIds().empty());
  EXPECT_FALSE(view->hasDelayed(core::DelayType::OpenFunction));
}

TEST_F(FunctionOpenViewTest, ABarTriggerDeferredLaterDoesNotDropTheAnnouncement) {
  announcements->openList(6, {"pk"});
  int barTriggers = 0;
  // Deferred under the same type as the announcement, after it. Both actions have to run at the
  // one town entry, so the later one may not replace the earlier.
  view->delayExecute(core::DelayType::OpenFunction, [&] { ++barTriggers; });
  enterTown();
  EXPECT_EQ(barTriggers, 1);
  waitForWindow();
  EXPECT_TRUE(announcements->inStage());
}

TEST_F(FunctionOpenViewTest, AShowingTheLayerRefusesIsTriedAgainAtTheNextTownEntry) {
  const auto loading = view->getView<InitLoadingView>();
  loading->show();
  announcements->openList(6, {"pk"});
  // Triggers the delayed actions directly, without putting the town map on the stage.
  view->triggerDelayed({core::DelayType::OpenFunction});  // a town entry under the loading
  // Waits until the movie is there, so that the window is absent because the layer refused it and
  // not because it was still loading.
  ASSERT_TRUE(waitFor([&] { return view->hasResource(FunctionOpen::ASSET); }));
  EXPECT_FALSE(announcements->inStage());
  // A refused showing keeps its id and defers itself again; losing either would lose the
  // announcement for good.
  EXPECT_EQ(announcements->triggerIds(), std::vector<int>{6});
  EXPECT_TRUE(view->hasDelayed(core::DelayType::OpenFunction));

  loading->close();
  enterTown();
  waitForWindow();
  EXPECT_TRUE(announcements->inStage());
  finishPaging();
  EXPECT_TRUE(activities()->hasActivity(FunctionType::PK));
}

TEST_F(FunctionOpenViewTest, APictureArrivingWhileTheWindowIsOpenJoinsIt) {
  // Nothing is waiting at this entry. The unlock that follows needs no further trigger, since the
  // player is already in the town.
  enterTown();
  announcements->openList(6, {"pk"});
  waitForWindow();
  announcements->openList(5, {"bible"});
  // The new picture becomes a second page, so the next press turns to it where it would otherwise
  // have closed the window.
  EXPECT_EQ(announcements->layout()->pageCount(), 2);
  pageOn();
  EXPECT_EQ(announcements->layout()->currentPage(), 1);
  finishPaging();
  EXPECT_TRUE(activities()->hasActivity(FunctionType::PK));
  EXPECT_TRUE(activities()->hasActivity(FunctionType::TakeBibleActivity));
}

TEST_F(FunctionOpenViewTest, ALevelUpHeldBackDuringTheAnnouncementPlaysWhenItCloses) {
  enterTown();
  announcements->openList(6, {"pk"});
  waitForWindow();
  int levelUps = 0;
  // Deferred while the window is open. Closing the window triggers it without another town entry,
  // and exactly once.
  view->delayExecute(core::DelayType::LevelUp, [&] { ++levelUps; });
  finishPaging();
  EXPECT_EQ(levelUps, 1);
}

TEST_F(FunctionOpenViewTest, SwitchingOnSetsTheSwitchesAndQueuesBarButtons) {
  // The friend and research unlocks of a level reached in play bring their bar buttons, as a
  // login at that level does; the bar animates one button at a time.
  announcements->openFunc(1);
  EXPECT_TRUE(FunctionType::enabled(FunctionType::FriendEnabled));
  announcements->openFunc(8);
  announcements->openFunc(24);
  EXPECT_TRUE(FunctionType::enabled(FunctionType::QiShuEnabled));
  // The waiting names have been handed on already, although the bar is still animating.
  EXPECT_TRUE(FunctionType::tempOpenList().empty());
  const auto& bar = view->toolbar()->functionBar();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->animating());
  ASSERT_TRUE(settle([&] { return !bar->animating(); }));
  // The list follows the order of the bar and not that of the calls: QiShu was opened last and
  // still stands before Friend.
  EXPECT_EQ(FunctionType::DefaultList(),
            (Names{"Body", "Pack", "QiShu", "Friend", "Practice", "QuestBtn"}));
  for (const char* name : {"_QiShu", "_Friend", "_Practice"}) {
    EXPECT_TRUE(bar->getChild(name)->visible()) << name;
    EXPECT_EQ(bar->getChild(name)->alpha(), 1) << name;
  }
  announcements->openFunc(31);
  EXPECT_TRUE(activities()->hasActivity(FunctionType::FamilyWar));
  // This id changes nothing, so the flag is still off and the next call is what sets it.
  announcements->openFunc(32);  // no unlock: nothing
  EXPECT_FALSE(view->activitiesWin()->visibleTimeAct);
  announcements->openFunc(34);  // the timed activities: the activities window's timed tab
  EXPECT_TRUE(view->activitiesWin()->visibleTimeAct);
}

TEST_F(FunctionOpenViewTest, TheLoginPassOpensBarButtonsQuietlyAndSwitchesTheRestOn) {
  const auto toolbar = view->toolbar();
  // No row has a level of 0 or below, so only the three base buttons are there. This call does not
  // use up the one pass of the run, as the next one still opens functions.
  toolbar->updateFunctionOpen(0);
  EXPECT_EQ(FunctionType::DefaultList(), (Names{"Body", "Pack", "QuestBtn"}));
  // Reaches rows 1, 6, 8 and 13 with levels 10, 15, 20 and 5; rows 5, 7 and 25 need 30 or more.
  toolbar->updateFunctionOpen(20);
  EXPECT_EQ(FunctionType::DefaultList(), (Names{"Body", "Pack", "Friend", "Practice", "QuestBtn"}));
  EXPECT_FALSE(FunctionType::enabled(FunctionType::FriendEnabled));  // a bar id, not switched on
  EXPECT_TRUE(toolbar->powerVisible());
  EXPECT_TRUE(activities()->hasActivity(FunctionType::PK));
  EXPECT_TRUE(activities()->hasActivity(FunctionType::FamilyWar));
  ASSERT_TRUE(toolbar->functionBar());
  // New buttons are in the bar already, yet unlike those opened in play they appear without an
  // animation.
  EXPECT_FALSE(toolbar->functionBar()->animating());
  loop.advance(FunctionOpenView::GLOW_DELAY_MS);
  EXPECT_FALSE(activities()->highlighted(FunctionType::PK));  // no level before the first

  // Level 50 would reach the farm row, but the pass has already been made at level 20.
  toolbar->updateFunctionOpen(50);  // once per run
  EXPECT_FALSE(FunctionType::isOpened(FunctionType::Farm));
}

TEST_F(FunctionOpenViewTest, TheLoginPassWaitsOnceForTheFormationListAndLeavesOtherListeners) {
  formation::Mod_Deploy::registerHandlers(data);
  ctrl.deployCtrl()->ownData = data.deploy();  // the fixture's controller root has no data root
  int otherListener = 0;
  // Listens for the same message as the login pass, to show that the pass removes only its own
  // listener when it is done.
  data.patch(formation::Mod_Deploy::Deploy_List, [&] { ++otherListener; });
  view->toolbar()->updateFunctionOpen(20);
  // The level is high enough, but the deploy button depends on the formation list, which has not
  // arrived.
  EXPECT_FALSE(FunctionType::isOpened(FunctionType::Deploy));

  // The full list: flag -1, active formation 3, no records.
  game.send(support::replyFrame(503, {0xff, 0xff, 0xff, 0xff, 3, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(waitFor([&] { return otherListener == 1; }));
  EXPECT_TRUE(FunctionType::isOpened(FunctionType::Deploy));
  const auto& bar = view->toolbar()->functionBar();
  ASSERT_TRUE(bar);
  EXPECT_TRUE(bar->getChild("_Deploy")->visible());

  // A later list still reaches the other listener: the login pass took its one wait only.
  game.send(support::replyFrame(503, {0xff, 0xff, 0xff, 0xff, 3, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(waitFor([&] { return otherListener == 2; }));
}

TEST_F(FunctionOpenViewTest, UnlockPushesAreAnnouncedOncePerRunAndAShortOneChangesNothing) {
  Mod_GuideTip::registerHandlers(data);
  enterTown();
  // Sends the bytes as a server message, so the id passes through the real handler and its
  // parsing.
  const auto push = [&](std::vector<std::uint8_t> body) {
    game.send(support::replyFrame(core::Protocol::REC_FUNCTION_OPEN, body));
  };
  push({0x06, 0x00, 0x00});  // short: read nothing, announce nothing
  push({0x06, 0x00, 0x00, 0x00});
  waitForWindow();
  // Exactly one id: the short message of three bytes added none, while the full one reads as 6,
  // low byte first.
  EXPECT_EQ(announcements->triggerIds(), std::vector<int>{6});
  EXPECT_EQ(announcements->layout()->pageCount(), 1);
  finishPaging();
  EXPECT_TRUE(activities()->hasActivity(FunctionType::PK));

  push({0x06, 0x00, 0x00, 0x00});  // announced before in this run
  push({0x0d, 0x00, 0x00, 0x00});  // without a tip: switched on at once
  // This message was sent after the repeated one, so once its effect shows, the repeat has had its
  // turn and the checks below would notice a second window.
  ASSERT_TRUE(waitFor([&] { return view->toolbar()->powerVisible(); }));
  EXPECT_FALSE(announcements->inStage());
  EXPECT_TRUE(announcements->triggerIds().empty());
  // The id stays recorded after its window has closed, which fits the repeated message being
  // ignored.
  EXPECT_TRUE(data.createObject<GuideData>()->isFunctionOpen(6));
}

}  // namespace
}  // namespace hud
