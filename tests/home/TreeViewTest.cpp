/*
 * Drives the gold tree through the farm window and checks what the player sees and what the client
 * sends. A test opens a farm with open, pushes further tree bodies or operator results through the
 * fake server, taps the tree or the toolbar, and then looks at texts, tips, alert boxes and the
 * requests from treeActions. The farm info has to arrive before the tree push, because the farm's
 * owner decides whose tree it is. Time moves in steps the tests choose, so the countdown texts can
 * be compared exactly.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FarmBody.h"
#include "TreeBody.h"
#include "WindowFixture.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/OperatorResult.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "home/Farm.h"
#include "home/FarmView.h"
#include "home/ToolBarMe.h"
#include "home/WaterCountType.h"
#include "home/tree/Tree.h"
#include "home/tree/TreeData.h"
#include "home/tree/TreeView.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ServerExchange.h"

namespace home {
namespace {

using character::Mod_Home;
using support::Request;
using testing::FarmBody;
using testing::TreeBody;

constexpr const char* kOwn = "own";
constexpr const char* kPal = "pal";
constexpr int kMarker = 999;

// The gold tree inside the farm window over the built stand-in movies, the farm and the tree
// pushed over a loopback connection.
class TreeViewTest : public shell::testing::WindowFixture {
 protected:
  TreeViewTest() {
    for (const char* stem : {"farm", "tree"}) packMovie(stem);
    // Row 1 has two awards that are not zero, and row 2 has none, so the watering result can be
    // checked with and without an award text. The config has to be in place before
    // WaterCountType::init reads it.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        "<Config><WaterCounts><WaterCount id=\"1\" exp=\"100\" money=\"0\" reputation=\"0\" "
        "tulingzhu=\"5\" action=\"0\"/><WaterCount id=\"2\" exp=\"0\"/></WaterCounts></Config>");
    WaterCountType::init();
    // Once parsed, the escaped part reads $<1>, the placeholder a value is put into: text 3852
    // with 40 becomes 收获40金.
    core::LangManager::init(
        platform::Xml::parse("<Language><Langs><Lang id=\"3845\"><text>可浇水</text></Lang>"
                             "<Lang id=\"3848\"><text>已浇水</text></Lang><Lang "
                             "id=\"3849\"><text>已为好友浇水</text></Lang>"
                             "<Lang id=\"3851\"><text>好友的已成熟</text></Lang>"
                             "<Lang id=\"3852\"><text>收获$&lt;1&gt;金</text></Lang>"
                             "<Lang id=\"3855\"><text>开花$&lt;1&gt;</text></Lang>"
                             "<Lang id=\"3856\"><text>得到$&lt;1&gt;金</text></Lang>"
                             "<Lang id=\"1670\"><text>不能浇水</text></Lang>"
                             "<Lang id=\"1671\"><text>收获$&lt;1&gt;元宝</text></Lang>"
                             "<Lang id=\"1672\"><text>浇水成功</text></Lang></Langs></Language>"));
    data.registerTables();
    // The friend panel's page buttons are the toolbar movie's.
    EXPECT_TRUE(loadResources({"ToolBar"}));
    data.player()->playerId = kOwn;
    ctrl.playerCtrl()->ownData = data.player();
    ctrl.farmCtrl()->ownData = data.farm();
    auto pal = std::make_shared<chat::FriendInfo>();
    pal->guid = kPal;
    pal->name = kPal;
    pal->canGoldTree = 1;
    data.friend_()->friendList.push_back(pal);
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  // Closes the window if a test ended, or failed, with the farm still open; tests that close it
  // themselves skip this.
  ~TreeViewTest() override {
    if (view->farm()->inStage()) view->farm()->close();
  }

  const std::shared_ptr<Tree>& tree() { return view->tree()->widget(); }
  void push(const core::ActionRecord& record, const std::vector<std::uint8_t>& body) {
    support::pushReply(loop, data, game, record, body);
  }
  void result(std::int32_t code, std::int32_t parameter) {
    push(character::Mod_Player::OperatorResult, FarmBody().i32(code).i32(parameter).bytes());
  }
  // Opens the farm of the owner and serves its fields, then its tree.
  void open(const std::string& owner, const TreeBody& treeBody) {
    // The ASSERT below leaves only this helper when it fails; the calling test goes on with its
    // next line.
    loop.advance(201);
    view->farm()->requestEnterFarm(owner);
    ASSERT_TRUE(waitFor([&] { return view->farm()->inStage(); }));
    push(Mod_Home::GET_FARM_INFO, FarmBody().whole(owner).fields(12, 2).bytes());
    push(Mod_Home::TREE_UPDATE, treeBody.bytes());
    // Takes out the requests that opening the farm caused, so the next treeActions call returns
    // only what the test itself set off.
    sent();
  }
  std::vector<Request> sent() {
    loop.advance(201);
    return support::requestsBefore(loop, data, game, Mod_Home::HOME_UPLEVEL, {kMarker});
  }
  // The tree actions sent since the last call: owner and operation.
  std::vector<std::pair<std::string, std::int32_t>> treeActions() {
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (Request& request : sent()) {
      if (request.number != Mod_Home::TREE_ACTION.protocol_req) continue;
      // The body is the owner's guid followed by a 4-byte operation, which leaves 20 bytes for the
      // guid.
      EXPECT_EQ(request.body.length(), 24U);
      request.body.setEndian(platform::Endian::Little);
      // The guid is read into a variable first because both reads move the position in the body,
      // and the order in which function arguments are evaluated is not fixed in C++.
      const std::string owner = core::SubData::readGuid(request.body);
      out.emplace_back(owner, request.body.readInt());
    }
    return out;
  }

  support::FakeGameServer game;
};

// Does not use open, since that would push the tree at once and hide the state between entering
// the farm and the first update.
TEST_F(TreeViewTest, TheTreeIsDimmedAndDeafUntilItsFirstUpdate) {
  loop.advance(201);
  view->farm()->requestEnterFarm(kOwn);
  ASSERT_TRUE(waitFor([&] { return view->farm()->inStage(); }));
  ASSERT_TRUE(tree());
  EXPECT_EQ(tree()->Instance()->parent(), view->farm()->layoutObject()->content());
  EXPECT_TRUE(tree()->dimmed());
  EXPECT_FALSE(tree()->Instance()->mouseEnabled());
  tap(tree()->icon());
  EXPECT_TRUE(treeActions().empty());

  push(Mod_Home::GET_FARM_INFO, FarmBody().whole(kOwn).fields(12, 2).bytes());
  push(Mod_Home::TREE_UPDATE, TreeBody().whole(0, 0, 10).bytes());
  EXPECT_FALSE(tree()->dimmed());
  // Frames count from 1, so 0 waterings would be frame 1 and 10 waterings are frame 11.
  EXPECT_EQ(tree()->barFrame(), 11);
  EXPECT_TRUE(tree()->barVisible());
  EXPECT_EQ(tree()->infoText(), "可浇水");
}

TEST_F(TreeViewTest, ClicksWaterInStatusZeroAndHarvestOnlyTheOwnRipeTree) {
  struct Case {
    const char* owner;
    int serverStatus;
    std::vector<std::pair<std::string, std::int32_t>> sent;
  };
  // A waterable tree takes a click whoever owns it. A ripe one answers only on the own farm, and a
  // flowering one sends nothing.
  const Case cases[] = {{kOwn, 0, {{kOwn, TreeData::GOLD_TREE_REQUEST_WATER}}},
                        {kOwn, 2, {{kOwn, TreeData::GOLD_TREE_REQUEST_REAP}}},
                        {kOwn, 1, {}},
                        {kPal, 0, {{kPal, TreeData::GOLD_TREE_REQUEST_WATER}}},
                        {kPal, 2, {}}};
  for (const Case& c : cases) {
    open(c.owner, TreeBody().whole(c.serverStatus, 5, 3));
    tap(tree()->icon());
    EXPECT_EQ(treeActions(), c.sent) << c.owner << " " << c.serverStatus;
    // Leaves the farm so that the next case enters it anew with its own owner.
    view->farm()->close();
  }
}

TEST_F(TreeViewTest, TheFriendsWaterButtonWatersOnlyAWaterableTree) {
  open(kPal, TreeBody().whole(0, 0, 1));
  EXPECT_EQ(view->tree()->widget()->status(), TreeData::TREE_STATUS_CAN_WATERING);
  ASSERT_TRUE(view->farm()->layoutObject()->toolBarFriend());
  EXPECT_TRUE(view->farm()->layoutObject()->treeGlow());
  tap(view->farm()->layoutObject()->toolBarFriend()->getChild("qingchu_btn"));
  EXPECT_EQ(treeActions(), (std::vector<std::pair<std::string, std::int32_t>>{{kPal, 0}}));

  // Watered by the own player: the friend's mark goes, the button only tells.
  push(Mod_Home::TREE_UPDATE, TreeBody().added(2, {{kOwn, "Me"}}).bytes());
  // The one push of the own id as a waterer reaches three places: the tree's text, the friend's
  // mark in the friend list and the glow in the layout.
  EXPECT_EQ(tree()->infoText(), "已为好友浇水");
  EXPECT_EQ(data.friend_()->friendList[0]->canGoldTree, 0);
  EXPECT_FALSE(view->farm()->layoutObject()->treeGlow());
  tap(view->farm()->layoutObject()->toolBarFriend()->getChild("qingchu_btn"));
  EXPECT_TRUE(treeActions().empty());
  // Has to stop the test when there is no tip, because back() on an empty vector is undefined.
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("不能浇水"), std::string::npos);
}

TEST_F(TreeViewTest, TheOwnHarvestShowsItsBoxAndTheResultsBox) {
  open(kOwn, TreeBody().whole(2, 0, 10));
  EXPECT_EQ(tree()->infoText(), "收获40金");
  // The box appears on the step from ripe to waterable. It still names 40, the amount shown while
  // the tree was ripe, although this body carries 0 waterings.
  push(Mod_Home::TREE_UPDATE, TreeBody().whole(0, 0, 0).bytes());
  EXPECT_EQ(alertText(), "得到40金");
  // The box shows 20 although the parameter is 7, so the number in the text is not the parameter
  // itself.
  result(core::OperatorResult::TREE_GAIN_SUCCESS, 7);
  EXPECT_EQ(alertText(), "收获20元宝");

  // Only a change from ripe to watering within one update brings it.
  answerAlert("_yes");
  // The earlier box had to be answered first, or alertText would still find it. The tree is
  // already waterable here, so going from 0 to 1 waterings opens none.
  push(Mod_Home::TREE_UPDATE, TreeBody().whole(0, 0, 1).bytes());
  EXPECT_EQ(alertText(), "(no box)");
}

TEST_F(TreeViewTest, TheCountdownStopsAtZeroWhileTheStatusWaitsForTheServer) {
  open(kOwn, TreeBody().whole(0, 0, 9));
  // Moves the clock to a whole second: at 1201 ms it advances 799 to reach 2000. Maturity counts
  // from the start of the second in which it is set, so without this step the 2 seconds pushed
  // next could already read 00:00:01.
  loop.advance(1000 - loop.getTimer() % 1000);
  push(Mod_Home::TREE_UPDATE, TreeBody().status(1, 2).bytes());
  EXPECT_EQ(tree()->infoText(), "开花00:00:02");
  EXPECT_TRUE(tree()->counting());
  loop.advance(1000);
  EXPECT_EQ(tree()->infoText(), "开花00:00:01");
  loop.advance(1000);
  EXPECT_EQ(tree()->infoText(), "开花00:00:00");
  EXPECT_FALSE(tree()->counting());
  loop.advance(5000);
  EXPECT_EQ(tree()->infoText(), "开花00:00:00");
  // Reaching zero does not ripen the tree on the client; the status changes only with a push.
  EXPECT_EQ(tree()->status(), TreeData::TREE_STATUS_FLOWERING);
}

TEST_F(TreeViewTest, TheWateringTipShowsOnAFriendsTreeWithinTheDailyWaterings) {
  struct Case {
    const char* owner;
    std::int64_t waterNum;
    int row;
    bool tip;
    const char* rising;
  };
  // The first and third rows differ only in the day's waterings: 19 still gives the tip, 20 does
  // not. The second shows that the tip does not depend on the award text, which stays empty for a
  // row of zeros. The last is well below 20 but on the own tree, so nothing appears.
  const Case cases[] = {{kPal, 19, 1, true, "经验×100<br/>土灵珠×5<br/>"},
                        {kPal, 19, 2, true, ""},
                        {kPal, 20, 1, false, ""},
                        {kOwn, 3, 1, false, ""}};
  for (const Case& c : cases) {
    open(c.owner, TreeBody().whole(0, 0, 1));
    // Empties the last award text, so a case that expects none cannot fail or pass on what an
    // earlier case left.
    tree()->showTextTip("");
    // Set before the result arrives, since the result is what makes the client look at the count.
    data.player()->roleInfo.waterNum = c.waterNum;
    tips.clear();
    result(core::OperatorResult::TREE_WATHER_SUCCESS, c.row);
    EXPECT_EQ(!tips.empty() && tips.back().find("浇水成功") != std::string::npos, c.tip)
        << c.owner << c.waterNum;
    EXPECT_EQ(tree()->lastTextTip(), c.rising) << c.owner << c.waterNum;
    view->farm()->close();
  }
}

}  // namespace
}  // namespace home
