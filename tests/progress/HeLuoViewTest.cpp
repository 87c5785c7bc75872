/*
 * Opens the goal window against a fake game server, pushes goal states to it and checks the rows,
 * award slots and claim button that follow. A push names the current goal and its state: goals
 * before it count as claimed, later ones are not listed, and index -1 means that all are claimed.
 * Pushes go from the server over the connection into the goal data and on to the window; claims go
 * back the same way and are read through sent(). Delivery takes loop turns, so push waits until
 * its result has been handled.
 */
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "character/Mod_Home.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/FilterUtils.h"
#include "crafting/ItemBox.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "progress/HeLuoData.h"
#include "progress/HeLuoType.h"
#include "progress/Mod_HeLuo.h"
#include "progress/goal/HeLuo.h"
#include "progress/goal/HeLuoBox.h"
#include "progress/goal/HeLuoController.h"
#include "progress/goal/HeLuoView.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "ui/Button.h"
#include "ui/DialogBox.h"
#include "ui/SymbolParts.h"

namespace progress {
namespace {

using support::Request;

// Goal 0 has no award; goal 1 five, the second of a class no item is made of; goal 2 one.
constexpr const char* kConfig = R"(<Config>
  <HeLuoShiKes>
    <HeLuoShiKe id="0" targetName="初出茅庐" targetDes="完成新手任务" targetDetial="完成三个任务。"
                items="" itemsNum=""/>
    <HeLuoShiKe id="1" targetName="小有名气" targetDes="等级达到10级" targetDetial="升到10级。"
                items="12010001,99000001,12040001,12040002,12010001" itemsNum="2,9,3,1,4"/>
    <HeLuoShiKe id="2" targetName="伙伴同行" targetDes="招募一只宠物" targetDetial="招一只宠物。"
                items="12040001" itemsNum="1"/>
  </HeLuoShiKes>
</Config>)";

// The goal window over its built stand-in movie, the goal pushes (751 -1048) served over a
// loopback connection.
class HeLuoViewTest : public shell::testing::GameWindowFixture {
 protected:
  HeLuoViewTest() {
    packMovie("heluo");
    // The goal rows are read from GAME_CONFIG, so it must be filled before HeLuoType::init.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    HeLuoType::init();
    items::ItemType::init();
    data.registerTables();
    ctrl.heLuoCtrl()->ownData = data.heLuo();
    EXPECT_TRUE(support::connectClient(loop, data, game));
    // Counts handled goal pushes, which is what push waits on.
    core::OperatorResult::patchOperation(core::OperatorResult::HELUO_UPDATE, m_counted);
  }
  // The registration is made through a static call and is not tied to this object, so it must be
  // undone before m_counted is destroyed.
  ~HeLuoViewTest() override {
    core::OperatorResult::cancelPatchOperation(core::OperatorResult::HELUO_UPDATE, m_counted);
  }

  std::shared_ptr<HeLuoView> window() { return view->heLuo(); }
  // Empty once the window has closed, so the helpers that dereference it need an open window.
  std::shared_ptr<HeLuo> layout() { return window()->layoutObject(); }
  void open() { showWindow(*window()); }
  // The home table's result push -1048 with the current goal and its state.
  void push(std::int32_t index, std::int32_t state) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    // Four little-endian ints: result code, count of values that follow, index, state. push(1, 0)
    // ends in 2, 1, 0.
    for (const std::int32_t value : {core::OperatorResult::HELUO_UPDATE, 2, index, state}) {
      body.writeInt(value);
    }
    // Read before sending, so that the wait ends on this push and not on an earlier one.
    const int before = *m_pushes;
    game.send(
        support::replyFrame(character::Mod_Home::HOME_ACTION_RESULT.protocol_res, body.bytes()));
    EXPECT_TRUE(waitFor([&] { return *m_pushes > before; }));
  }
  std::shared_ptr<ui::Button> getButton() {
    return ui::requirePart<ui::Button>(*layout(), "_btnGet");
  }
  // A button that ignores the mouse and one that is greyed by a filter both count as not live.
  bool getLive() {
    const auto button = getButton();
    return button->mouseEnabled() && button->filters().empty();
  }
  std::string text(const HeLuoBox& row, const char* name) {
    return ui::requirePart<platform::TextField>(row, name)->text();
  }
  std::uint32_t color(const HeLuoBox& row) {
    return ui::requirePart<platform::TextField>(row, "_txtInfo")->textColor();
  }
  std::string desc() { return ui::requirePart<platform::TextField>(*layout(), "_txtDesc")->text(); }

  // Must stand before m_counted, whose initializer copies this pointer; members are initialized in
  // order of declaration. The lambda then shares ownership of the counter.
  std::shared_ptr<int> m_pushes = std::make_shared<int>(0);
  core::DataListener m_counted{[pushes = m_pushes] { ++*pushes; }};
};

TEST_F(HeLuoViewTest, BeforeAnyPushNoRowIsListedAndNoClaimCanBeSent) {
  open();
  EXPECT_TRUE(layout()->rows().empty());
  // Holding no id differs from holding 0, which is a valid goal.
  EXPECT_FALSE(layout()->selectedId());
  EXPECT_FALSE(getLive());
  tap(getButton());
  EXPECT_TRUE(sent().empty());
}

TEST_F(HeLuoViewTest, APushListsTheOpenedGoalsSelectsTheCurrentOneAndSetsTheClaim) {
  open();
  // Goal 1 is current and unfinished, so goal 0 is listed as claimed and goal 2 is left out: two
  // rows out of three.
  push(1, 0);
  ASSERT_EQ(layout()->rows().size(), 2u);
  const HeLuoBox& claimed = *layout()->rows()[0];
  const HeLuoBox& current = *layout()->rows()[1];
  EXPECT_EQ(text(claimed, "_txtInfo"), "完成新手任务（已领取）");
  EXPECT_EQ(color(claimed), HeLuoData::COLOR_COMPLATE);
  EXPECT_TRUE(claimed.getChild("_complate")->visible());
  EXPECT_EQ(text(current, "_txtInfo"), "等级达到10级");
  EXPECT_EQ(color(current), HeLuoData::COLOR_UN_COMPLATE);
  EXPECT_EQ(layout()->selectedId(), 1);
  EXPECT_TRUE(current.selected());
  EXPECT_EQ(desc(), "升到10级。");
  EXPECT_EQ(getButton()->text(), "领取奖励");
  EXPECT_FALSE(getLive());
  // Rows overlap by ten units.
  EXPECT_DOUBLE_EQ(current.Instance()->y(), claimed.Instance()->height() - HeLuo::ROW_OVERLAP);

  // The item of no class is skipped; of the four left the first three are shown.
  const auto& slots = layout()->slots();
  // The counts 2, 9, 3, 1, 4 lose the 9 with its skipped item; 2, 3, 1 fill the slots and the 4
  // finds no room.
  const std::vector<std::string> counts = {"2", "3", "1"};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_FALSE(slots[i]->lock()) << i;
    EXPECT_EQ(slots[i]->numText(), counts[i]) << i;
  }

  // The claimed goal, selected: its detail, three locked empty slots and "已领取", greyed.
  tap(claimed.Instance());
  EXPECT_EQ(layout()->selectedId(), 0);
  EXPECT_EQ(desc(), "完成三个任务。");
  for (const auto& slot : slots) {
    EXPECT_TRUE(slot->lock());
    EXPECT_EQ(slot->numText(), "");
  }
  EXPECT_EQ(getButton()->text(), "已领取");
  EXPECT_FALSE(getLive());
}

TEST_F(HeLuoViewTest, AClaimableGoalIsClaimedOnceUntilTheNextPush) {
  open();
  // State 1 makes the current goal claimable, where state 0 leaves it unfinished.
  push(1, 1);
  const HeLuoBox& current = *layout()->rows()[1];
  EXPECT_EQ(text(current, "_txtInfo"), "等级达到10级（可领取）");
  EXPECT_EQ(color(current), HeLuoData::COLOR_CAN_COMPLATE);
  ASSERT_TRUE(getLive());
  // The claim names the current goal whichever row is selected; a second click sends nothing.
  tap(layout()->rows()[0]->Instance());
  tap(layout()->rows()[1]->Instance());
  tap(getButton());
  // The button goes dead on the click itself, before any answer from the server.
  EXPECT_FALSE(getLive());
  tap(getButton());
  // Neither time passing nor a window update may bring the button back; that takes a push, or the
  // same award could be requested twice.
  loop.advance(300);
  window()->update();
  tap(getButton());
  auto claims = sent();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].number, Mod_HeLuo::GetAward.protocol_req);
  // The body is a single int, the goal's id.
  ASSERT_EQ(claims[0].body.length(), 4u);
  EXPECT_EQ(claims[0].body.readInt(), 1);

  // The next goal, claimable at once: the button is live again.
  push(2, 1);
  EXPECT_EQ(layout()->selectedId(), 2);
  EXPECT_TRUE(getLive());
  tap(getButton());
  // sent() gives only the requests made since its last call, so the claim for goal 1 is not
  // repeated here.
  claims = sent();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].body.readInt(), 2);
}

TEST_F(HeLuoViewTest, TheLastClaimClosesTheWindowForTheRun) {
  open();
  push(1, 0);
  // With no current goal left, the window closes itself and drops its layout.
  push(-1, 0);
  // The answer does not depend on the window, so one opened again later finds it still true and
  // closes too.
  EXPECT_TRUE(HeLuoData::complateAll());
  EXPECT_FALSE(window()->inStage());
  EXPECT_FALSE(layout());
  // The goal data outlives the closed window and shows every goal as claimed, goal 2 included,
  // though it was never current.
  for (const HeLuoInfo& goal : data.heLuo()->list()) {
    EXPECT_EQ(goal.statue, HeLuoData::STATUS_COMPLATE);
  }
  // A tap on the panel opens the window and its update closes it again.
  window()->switchSelf();
  loop.advance(50);
  EXPECT_FALSE(window()->inStage());
}

}  // namespace
}  // namespace progress
