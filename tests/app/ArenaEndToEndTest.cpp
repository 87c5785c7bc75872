#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/ActivitiesView.h"
#include "battle/War.h"
#include "battle/WarSportReport.h"
#include "battle/view/SuperSportWarView.h"
#include "challenge/arena/SuperPerson.h"
#include "challenge/arena/SuperSport.h"
#include "challenge/arena/SuperSportData.h"
#include "challenge/arena/SuperSportView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/ArenaStore.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/Event.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "support/Tap.h"
#include "ui/SymbolParts.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// An account at level 20, whose arena unlock brings the strip's arena button, against the
// development server as a child process; the client in this process, headless, on the manual
// clock: the button opens the arena on the ladder's rivals, a card's challenge plays its
// battle to the sport result panel, and the arena comes back with the new rank, which the
// server stored with the report. Writes its picture of the arena next to the test.
TEST(ArenaEndToEndTest, TheStripButtonOpensTheArenaWhoseChallengePlaysToTheResultAndBack) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto fighter = seeded.create("e2e-arena", "擂台客", 1);
    ASSERT_TRUE(fighter.role);
    guid = fighter.role->guid;
    devserver::RoleStats stats = seeded.stats(guid);
    stats.level = 40;
    seeded.setStats(guid, stats);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-arena"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  // The arena is a key of the activities window, whose row re-sends a tap to the key's clip.
  const auto strip = view.activities();
  const auto arenaClip = [] { return apptest::activityEntry(hud::FunctionType::PK); };
  ASSERT_TRUE(pumpUntil(loop, [&] { return strip->inStage() && arenaClip() != nullptr; }))
      << run.log();
  ASSERT_TRUE(apptest::functionBarReady(loop));
  arenaClip()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  const auto arena = view.superSport();
  ASSERT_TRUE(pumpUntil(loop, [&] { return arena->inStage(); })) << run.log();
  const auto& window = arena->layout();
  ASSERT_TRUE(window);
  ASSERT_EQ(window->cards().size(), 5u) << run.log();
  challenge::arena::SuperSportData& model = *core::Data::getInstance().superSport();
  const int rankBefore = model.rank;
  EXPECT_EQ(rankBefore, devserver::ArenaStore::SEEDED + 1) << "a new role joins at the bottom";
  ASSERT_TRUE(pumpUntil(loop, [&] {
    for (const auto& card : window->cards()) {
      if (!apptest::decoded(card->personData()->url)) return false;
    }
    return true;
  })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_ARENA_SCREENSHOT));

  // The challenge of the best rival shown, on the last card.
  const auto& card = window->cards().back();
  const std::string rival = card->personData()->playerId;
  support::tapCentre(stage, *ui::requirePart(*card, "_btnTip"));
  const auto launcher = view.superSportWar();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto war = std::dynamic_pointer_cast<battle::War>(launcher->target());
    return war && war->sportPanel() && war->sportPanel()->content()->stage() != nullptr;
  }, 33)) << run.log();
  const auto war = std::dynamic_pointer_cast<battle::War>(launcher->target());
  const auto quit = war->sportPanel()->getChild("_Quit");
  ASSERT_TRUE(quit);
  support::tapCentre(stage, *quit);
  ASSERT_TRUE(pumpUntil(loop, [&] { return arena->inStage() && !arena->battleGuard(); }))
      << run.log();
  EXPECT_FALSE(launcher->inStage());
  ASSERT_TRUE(pumpUntil(loop, [&] { return model.rank != rankBefore; })) << run.log();
  ASSERT_FALSE(model.reportList().empty());
  EXPECT_EQ(model.reportList().front()->defensePlayerId, rival);
  EXPECT_TRUE(window->reportRow(0) != nullptr);

  devserver::Accounts stored(run.accounts());
  const auto entry = stored.arena().entry(guid);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->rank + 1, model.rank);
  EXPECT_EQ(entry->left, devserver::ArenaStore::CHALLENGES - 1);
  EXPECT_EQ(stored.arena().reports(guid, 10).size(), 1u);
}

}  // namespace
