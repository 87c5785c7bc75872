#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "town/QuestRequests.h"
#include "town/TaskData.h"
#include "town/map/TownMapView.h"
#include "town/quest/Quest.h"
#include "town/quest/QuestNode.h"
#include "town/quest/QuestTree.h"
#include "town/quest/QuestView.h"

namespace {

// A seeded account, the development server as a child process and the client in this process,
// headless: in town a quest is accepted from its giver, and the quest log then lists it with
// its detail.
TEST(QuestLogEndToEndTest, AnAcceptedQuestShowsInTheQuestLog) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-quester", "Quester", 1).role);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-quester"));
  platform::Loop& loop = session.loop();
  const auto town = [] {
    return core::View::hasInstance() ? core::View::getInstance().townMap() : nullptr;
  };
  ASSERT_TRUE(apptest::runUntil(loop, [&] { return town() && town()->inMap(); })) << run.log();
  core::View& view = core::View::getInstance();

  // Quest 1 of the stand-in table, given by NPC 1.
  bool accepted = false;
  ASSERT_EQ(town::QuestRequests::accept(core::Data::getInstance(), 1, 1, [&] { accepted = true; }),
            core::CallResult::Sent);
  ASSERT_TRUE(apptest::runUntil(loop, [&] { return accepted; })) << run.log();
  EXPECT_TRUE(town::TaskData::IsInListByTaskId(1, 0));

  const auto log = view.Quest();
  log->show();
  ASSERT_TRUE(apptest::runUntil(loop, [&] { return log->inStage(); })) << run.log();
  const auto window = log->layoutObject();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->currentLable(), town::Quest::_accepted);
  const auto& main = window->tree()->nodes().at(0)->dataProvider()->value;
  ASSERT_EQ(main.size(), 1u);
  EXPECT_EQ(main[0].quest_id, 1);
  EXPECT_EQ(window->questId(), 1);
  EXPECT_NE(run.log().find("answered Mod_Task(module:5), AcceptTask(action:7): quest 1"),
            std::string::npos)
      << run.log();
}

}  // namespace
