#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/Activities.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWin.h"
#include "activity/ActivitiesWinView.h"
#include "character/PetData.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "home/Farm.h"
#include "home/FarmData.h"
#include "home/FarmView.h"
#include "home/Field.h"
#include "home/MsgWin.h"
#include "home/MsgWinView.h"
#include "home/SeedWin.h"
#include "home/ToolBarMe.h"
#include "home/pool/ExpPool.h"
#include "home/pool/ExpPoolData.h"
#include "home/pool/ExpPoolView.h"
#include "home/tree/Tree.h"
#include "home/tree/TreeData.h"
#include "home/tree/TreeView.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/paging/PageGrid.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// The unfolded function bar stands over the window's lower edge, where the farm's tool bar
// is: its buttons are clicked directly.
void click(const platform::DisplayObjectPtr& button) {
  ASSERT_TRUE(button);
  button->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
}

// A level-25 account against the development server as a child process; the client in this
// process, headless, on the manual clock: the function bar's farm button opens the own farm,
// whose free third field is unlocked, planted, left to ripen on the server's clock and reaped
// with everything ripe; the yield floats over the window and the message window lists the
// harvest. Writes its pictures of the farm and of the messages next to the test.
TEST(HomeEndToEndTest, TheFarmButtonOpensTheOwnFarmWhereAFieldIsUnlockedPlantedAndReaped) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto farmer = seeded.create("e2e-farmer", "农夫", 1);
    ASSERT_TRUE(farmer.role);
    guid = farmer.role->guid;
    seeded.setStats(guid, {.level = 25, .silver = 100, .ingots = 100});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-farmer"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));

  const auto farmButton = view.toolbar()->getControlByName("_Farm");
  ASSERT_TRUE(farmButton);
  support::tapCentre(stage, *farmButton);
  const auto farm = view.farm();
  const auto model = core::Data::getInstance().farm();
  ASSERT_TRUE(pumpUntil(loop, [&] { return farm->inStage() && model->isMine(); })) << run.log();
  const auto field = [&] { return farm->layoutObject()->fields()[2]; };
  const auto state = [&] { return model->myFarmInfo()->getFieldById(2)->state; };
  EXPECT_EQ(state(), home::FarmData::FIELD_CAN_UNLOCK);

  support::tapCentre(stage, *field());
  ASSERT_TRUE(pumpUntil(loop, [&] { return state() == home::FarmData::FIELD_CAN_PLAN; }))
      << run.log();
  support::tapCentre(stage, *field());
  const auto& seeds = farm->layoutObject()->seedWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return seeds && seeds->Instance()->parent(); }));
  support::tapCentre(stage, *seeds->getChild("_box1"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return state() == home::FarmData::FIELD_HAD_PLAN; }))
      << run.log();

  // The crop ripens in five seconds of the server's time.
  const auto ripe = std::chrono::steady_clock::now() + std::chrono::milliseconds(5500);
  ASSERT_TRUE(pumpUntil(loop, [&] { return std::chrono::steady_clock::now() > ripe; }));
  loop.advance(201);
  click(farm->layoutObject()->toolBarMe()->getChild("quanzheng_btn"));
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return farm->layoutObject()->lastTextTip().find(" X 30") != std::string::npos;
  })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return state() == home::FarmData::FIELD_CAN_PLAN; }))
      << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FARM_SCREENSHOT));

  click(farm->layoutObject()->toolBarMe()->getChild("_Message"));
  const auto messages = view.msgWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return messages->inStage(); })) << run.log();
  ASSERT_EQ(messages->layoutObject()->rows().size(), 1U);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FARM_MESSAGES_SCREENSHOT));
  messages->close();
  farm->close();
  EXPECT_FALSE(farm->inStage());

  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.families().purse(guid).beads, devserver::FamilyRules::START_BEADS + 30);
  EXPECT_EQ(stored.homes().messages(guid).size(), 1U);
  EXPECT_TRUE(apptest::logged(run, "unlocked field 2"));
}

// Two friends' accounts: the farmer's field 0 has been ripe for a minute and his gold tree
// waits for waterings. The visitor opens the own farm, picks the farmer from the friend list,
// steals everything at once and waters the tree through the friend tool bar; the server keeps
// the visitor's beads and the watering. Writes its picture of the friend's farm.
TEST(HomeEndToEndTest, AFriendsFarmIsStolenFromAndItsTreeWatered) {
  apptest::DevServerRun run;
  std::string visitor;
  std::string farmer;
  {
    devserver::Accounts seeded(run.accounts());
    const auto own = seeded.create("e2e-visitor", "访客", 1);
    const auto pal = seeded.create("e2e-owner", "邻居", 1);
    ASSERT_TRUE(own.role && pal.role);
    visitor = own.role->guid;
    farmer = pal.role->guid;
    seeded.setStats(visitor, {.level = 25, .silver = 100, .ingots = 100});
    seeded.friends().add(visitor, farmer, chat::Mod_Friend::EM_RELATION_FRIEND);
    seeded.friends().add(farmer, visitor, chat::Mod_Friend::EM_RELATION_FRIEND);
    const auto planted = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count() -
                         60;
    seeded.homes().setField(farmer, 0, {devserver::HomeStore::GROWING, 0, planted, false});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-visitor"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  core::Data& data = core::Data::getInstance();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));

  support::tapCentre(stage, *view.toolbar()->getControlByName("_Farm"));
  const auto farm = view.farm();
  ASSERT_TRUE(pumpUntil(loop, [&] { return farm->inStage() && data.farm()->isMine(); }))
      << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return data.friend_()->getFriendByGuid(farmer) != nullptr; }))
      << run.log();
  loop.advance(201);
  farm->onSelectedFriend(data.friend_()->getFriendByGuid(farmer));
  const auto tree = data.tree();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return !data.farm()->isMine() &&
           tree->currTreeInfo()->statue == home::TreeData::TREE_STATUS_CAN_WATERING;
  })) << run.log();
  ASSERT_TRUE(farm->layoutObject()->toolBarFriend());

  loop.advance(201);
  click(farm->layoutObject()->toolBarFriend()->getChild("quantou_btn"));
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return farm->layoutObject()->lastTextTip().find(" X 6") != std::string::npos;
  })) << run.log();
  loop.advance(201);
  click(farm->layoutObject()->toolBarFriend()->getChild("qingchu_btn"));
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return tree->currTreeInfo()->statue == home::TreeData::TREE_STATUS_HAD_WATERING;
  })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return !view.tree()->widget()->lastTextTip().empty(); }))
      << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FARM_FRIEND_SCREENSHOT));
  farm->close();

  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.families().purse(visitor).beads, devserver::FamilyRules::START_BEADS + 6 + 5);
  const auto watered = stored.homes().tree(farmer, 0);
  ASSERT_EQ(watered.waterers.size(), 1U);
  EXPECT_EQ(watered.waterers[0].guid, visitor);
  EXPECT_TRUE(apptest::logged(run, "watered the tree of " + farmer));
}

// A level-25 account with 20000 earth beads: the pool's row in the activities window opens the
// experience pool, a drug of the first grade is put in for 10000 beads and the whole store is
// given to the first carried pet, which rises from level 1 to 3; the server keeps the beads,
// the empty pool and the pet's level and experience. Writes its picture of the pool.
TEST(HomeEndToEndTest, ThePoolsActivityRowOpensThePoolWhereADrugIsPutInAndGivenToAPet) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto keeper = seeded.create("e2e-keeper", "守池", 1);
    ASSERT_TRUE(keeper.role);
    guid = keeper.role->guid;
    seeded.setStats(guid, {.level = 25, .silver = 100, .ingots = 100});
    seeded.families().savePurse(guid, {.beads = 20000});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-keeper"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const auto model = core::Data::getInstance().expPool();

  // The pool's entry comes with the strip, once the level's functions are open; the
  // activities window lists it on one of its pages.
  const auto strip = view.activities();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return strip->layout() && strip->layout()->entry(hud::FunctionType::ExpPool);
  })) << run.log();
  const activity::ActivityEntry* entry = strip->layout()->entry(hud::FunctionType::ExpPool);
  support::tapCentre(stage, *view.toolbar()->getControlByName("_ActivitiesBtn"));
  const auto activities = view.activitiesWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return activities->inStage(); })) << run.log();
  ASSERT_TRUE(apptest::turnToEntry(loop, stage, *activities->layoutObject()->dailyList(),
                                   *entry->mc));
  support::tapCentre(stage, *entry->mc);
  const auto pool = view.expPool();
  ASSERT_TRUE(pumpUntil(loop, [&] { return pool->inStage() && model->poolExp == 0; })) << run.log();
  const auto layout = pool->layoutObject();
  ASSERT_TRUE(layout->selectedPet());
  const std::string pet = layout->selectedPet()->guid;
  const auto yes = [&] {
    ASSERT_TRUE(pumpUntil(loop, [&] { return view.alert()->boxVisible(); }));
    support::tapCentre(stage, *view.alert()->alert()->getChild("_yes"));
  };

  // The pool configuration is read half a second after the other readers.
  loop.advance(600);
  support::tapCentre(stage, *layout->getChild("_BtnPutIn"));
  yes();
  ASSERT_TRUE(pumpUntil(loop, [&] { return model->poolExp == 1000; })) << run.log();
  loop.advance(201);
  support::tapCentre(stage, *layout->getChild("_BtnConfirm"));
  yes();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto shown = character::PetData::GetPetByGUID(pet);
    return model->poolExp == 0 && shown && shown->info.level == 3 && shown->info.exp == 500;
  })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_EXP_POOL_SCREENSHOT));
  pool->close();
  EXPECT_FALSE(pool->inStage());

  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.families().purse(guid).beads, 10000);
  EXPECT_EQ(stored.homes().pool(guid).exp, 0);
  EXPECT_EQ(stored.homes().pool(guid).inputs, 1);
  EXPECT_EQ(stored.homes().petExp(pet), 500);
  EXPECT_TRUE(apptest::logged(run, "1000 experience, level 3"));
}

}  // namespace
