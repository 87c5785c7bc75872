#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "scene/MapNpcAvatar.h"
#include "support/Tap.h"
#include "town/TaskData.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"
#include "town/npc/NPCDialog.h"
#include "town/npc/NPCDialogView.h"
#include "town/quest/Quest.h"
#include "town/quest/QuestNode.h"
#include "town/quest/QuestTree.h"
#include "town/quest/QuestView.h"

namespace {

using apptest::pumpUntil;

std::string slotText(const town::NPCDialog& dialog, int number) {
  const auto slot = dialog.slot(number);
  if (!slot || !slot->visible()) return {};
  return std::dynamic_pointer_cast<platform::TextField>(slot->getChildByName("_Content"))->text();
}

// A seeded account, the development server as a child process and the client in this
// process, headless, on the manual clock: a tap on the village head in the town opens his
// dialog with the first quest of the chain; its page's answer accepts it, the server logs the
// request and answers, and the quest is among the accepted ones while the dialog, asked again,
// offers it to hand in; the quest log then lists it.
TEST(NpcDialogEndToEndTest, ATapOnTheVillageHeadOpensHisDialogAndItsAnswerAcceptsTheQuest) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-talker", "说客", 1).role);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-talker"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  const auto town = [] {
    return core::View::hasInstance() ? core::View::getInstance().townMap() : nullptr;
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return town() && town()->inMap(); })) << run.log();
  core::View& view = core::View::getInstance();
  const std::shared_ptr<town::TownMap> scene = view.townMap()->town();
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->npcs().count(1), 1u) << "the village head stands";
  // The HUD's and the scene's own loads settle before the tap.
  loop.advance(2000);

  // The unlocks the login announces may open their window over the scene: it is closed and
  // the tap made again.
  const auto dialog = view.npcDialog();
  for (int attempt = 0; attempt < 5 && !dialog->inStage(); ++attempt) {
    if (view.functionOpen()->inStage()) view.functionOpen()->close();
    support::tapCentre(stage, *scene->npcs().at(1));
    pumpUntil(loop, [&] { return dialog->inStage(); });
  }
  ASSERT_TRUE(dialog->inStage()) << run.log();
  EXPECT_EQ(dialog->npcId, 1);
  const std::shared_ptr<town::NPCDialog> layout = dialog->layoutObject();
  ASSERT_TRUE(layout);
  EXPECT_EQ(slotText(*layout, 1), "初入江湖（可接）");
  EXPECT_EQ(slotText(*layout, 2), "每日巡逻（可接）");

  // The quest's page, then its answer, which accepts it.
  support::tapCentre(stage, *layout->slot(1));
  EXPECT_EQ(slotText(*layout, 1), "愿意");
  support::tapCentre(stage, *layout->slot(1));
  const auto accepted = [] {
    const auto& list = town::TaskData::AcceptedList();
    return std::any_of(list.begin(), list.end(),
                       [](const auto& quest) { return quest->tableId == 1; });
  };
  ASSERT_TRUE(pumpUntil(loop, accepted)) << run.log();
  EXPECT_NE(run.log().find("AcceptTask(action:7): quest 1"), std::string::npos) << run.log();

  // The dialog asks again and stays open with the quest to hand in.
  ASSERT_TRUE(pumpUntil(loop, [&] { return slotText(*layout, 1) == "初入江湖（已完成）"; }))
      << slotText(*layout, 1);
  EXPECT_TRUE(dialog->inStage());

  // The quest log lists it among the accepted quests.
  dialog->close();
  const auto log = view.Quest();
  log->show();
  ASSERT_TRUE(pumpUntil(loop, [&] { return log->inStage() && log->layoutObject(); })) << run.log();
  const auto& main = log->layoutObject()->tree()->nodes().at(0)->dataProvider()->value;
  ASSERT_EQ(main.size(), 1u);
  EXPECT_EQ(main[0].quest_id, 1);
  scene->clear();
}

}  // namespace
