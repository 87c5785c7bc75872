/*
 * Drives the farm and message windows as a player would: tests tap movie children, push farms and
 * messages over a loopback connection, and read back the requests that the fake server received.
 * The fixture packs the movies, fills tables and strings, wires the controllers to the data root
 * and connects last. Most window tests start with openOwn(), which enters the farm, serves a push
 * and discards the entry request. Each later call of sent() or actions() then covers just what was
 * sent since the previous one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FarmBody.h"
#include "WindowFixture.h"
#include "character/Mod_Home.h"
#include "character/PlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/OperatorResult.h"
#include "core/utils/LangManager.h"
#include "home/Farm.h"
#include "home/FarmData.h"
#include "home/FarmFriend.h"
#include "home/FarmType.h"
#include "home/FarmView.h"
#include "home/Field.h"
#include "home/FriendBox.h"
#include "home/MsgItem.h"
#include "home/MsgWin.h"
#include "home/MsgWinView.h"
#include "home/SeedWin.h"
#include "home/ToolBarMe.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/ScrollBar.h"

namespace home {
namespace {

using character::Mod_Home;
using support::bodyInts;
using support::Request;
using testing::FarmBody;

// The first letters matter: a test tells the two entry requests apart by the first byte of their
// bodies, 'o' or 'p'.
constexpr const char* kOwn = "own";
constexpr const char* kPal = "pal";
// Body of the marker request that ends each batch in sent().
constexpr int kMarker = 999;

// Field 3 costs 20 ingots, field 4 nothing.
const char* kConfig =
    "<Config><Crops>"
    "<Crop id=\"0\" name=\"土灵草\" type=\"4\" level=\"1\" production=\"30\" times=\"0,0,20\"/>"
    "</Crops><Fields><Field id=\"3\" costMoney=\"20\"/><Field id=\"4\" costMoney=\"0\"/>"
    "</Fields></Config>";

// The farm window and the message window over their built stand-in movies, the farm pushed
// over a loopback connection. The player holds 20 ingots unless a test says otherwise.
class FarmViewTest : public shell::testing::WindowFixture {
 protected:
  // Checks in here are EXPECT, since gtest's ASSERT macros return from the function and cannot be
  // used in a constructor.
  FarmViewTest() {
    for (const char* stem : {"farm", "farm_msg", "tree"}) packMovie(stem);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    FarmType::init();
    // The escaped $<1> in the first string is the placeholder for the price, so 20 gives 花20元宝开启？.
    core::LangManager::init(platform::Xml::parse(
        "<Language><Langs><Lang id=\"1626\"><text>花$&lt;1&gt;元宝开启？</text></Lang>"
        "<Lang id=\"1661\"><text>灵珠</text></Lang><Lang id=\"1634\"><text>的灵田</text></Lang>"
        "<Lang id=\"1636\"><text>可偷</text></Lang><Lang id=\"1637\"><text>不可偷</text></Lang>"
        "<Lang id=\"1630\"><text>熟了</text></Lang><Lang id=\"1631\"><text>可偷熟了</text></Lang>"
        "<Lang id=\"1627\"><text>成熟</text></Lang><Lang id=\"1628\"><text>产量</text></Lang>"
        "<Lang id=\"1629\"><text>强收</text></Lang></Langs></Language>"));
    // Tests change the amounts member later and expect the window to see the new value at the next
    // tap.
    useAmounts(amounts);
    data.registerTables();
    // The friend panel's page buttons are the toolbar movie's.
    EXPECT_TRUE(loadResources({"ToolBar"}));
    data.player()->playerId = kOwn;
    ctrl.playerCtrl()->ownData = data.player();
    // The fixture's controller root has no data root.
    ctrl.farmCtrl()->ownData = data.farm();
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  // Closes what is still open while the connection, the data and the loop exist; the message
  // window goes first, then the farm window.
  ~FarmViewTest() override {
    if (view->msgWin()->inStage()) view->msgWin()->close();
    if (farm()->inStage()) farm()->close();
  }

  std::shared_ptr<FarmView> farm() { return view->farm(); }
  const std::shared_ptr<Farm>& layout() { return farm()->layoutObject(); }
  // The id is used directly as an index with no range check here, so it must name an existing
  // field.
  Field& field(int id) { return *layout()->fields()[static_cast<std::size_t>(id)]; }

  void serve(const core::ActionRecord& record, const FarmBody& body) {
    support::pushReply(loop, data, game, record, body.bytes());
  }
  // Opens the own farm and serves it: fields 0 to 2 planted or open as given, the rest locked.
  void openOwn(const FarmBody& fields) {
    loop.advance(201);
    farm()->requestEnterFarm(kOwn);
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_TRUE(waitFor([&] { return farm()->inStage(); }));
    serve(Mod_Home::GET_FARM_INFO, fields);
    // Throws away the entry request, so that the test's next batch starts empty.
    sent();
  }
  // The requests the server read since the last call, up to a marker request sent now.
  std::vector<Request> sent() {
    return support::requestsBefore(loop, data, game, Mod_Home::HOME_UPLEVEL, {kMarker});
  }
  // The farm actions sent since the last call, as their int values.
  std::vector<std::vector<std::int32_t>> actions() {
    // Takes the whole batch through sent() and drops requests of other kinds, so one batch cannot
    // be examined with both functions.
    std::vector<std::vector<std::int32_t>> out;
    for (const Request& request : sent()) {
      if (request.number == Mod_Home::FARM_ACTION.protocol_req) out.push_back(bodyInts(request));
    }
    return out;
  }
  // A missing child or one that is not a text field gives a marker text, so the comparison fails
  // readably instead of following a null pointer.
  std::string text(const char* name) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(layout()->getChild(name));
    return field ? field->text() : "(no field)";
  }
  // The name doubles as the guid, and tempOnLine starts equal to onLine; a test that needs them to
  // differ must change one afterwards.
  static chat::FriendInfoPtr pal(const std::string& name, int canFarm, int onLine, int msgNum = 0,
                                 int isGm = 0) {
    auto entry = std::make_shared<chat::FriendInfo>();
    entry->guid = name;
    entry->name = name;
    entry->canFarm = canFarm;
    entry->onLine = onLine;
    entry->tempOnLine = onLine;
    entry->msgNum = msgNum;
    entry->isGm = isGm;
    return entry;
  }

  support::FakeGameServer game;
  // The gold equals the price of field 3 exactly, so one less is already too little.
  core::View::PlayerAmounts amounts{.money = 0, .gold = 20};
};

TEST_F(FarmViewTest, EnteringSendsTheOwnerUnguardedAndDrawsThePushedFarm) {
  loop.advance(201);
  // Opening the window asks for the own farm by itself, and the request for the friend follows
  // with no time between them. Both must reach the server, each with a body of just the 20-byte
  // owner.
  farm()->show();
  farm()->requestEnterFarm(kPal);
  const auto asked = sent();
  ASSERT_EQ(asked.size(), 2U);
  for (const Request& request : asked) {
    EXPECT_EQ(request.number, Mod_Home::ENTER_HOME.protocol_req);
    EXPECT_EQ(request.body.length(), 20U);
  }
  EXPECT_EQ(asked[0].body.bytes()[0], 'o');
  EXPECT_EQ(asked[1].body.bytes()[0], 'p');
  ASSERT_TRUE(waitFor([&] { return farm()->inStage(); }));

  // The friend was asked for last, but the window draws the farm that is pushed, here the own one.
  serve(Mod_Home::GET_FARM_INFO,
        FarmBody().whole(kOwn).field(3, 0, 10).field(4, 0, 0, 0, 9).field(2).fields(9, 0));
  EXPECT_EQ(field(0).pictureUrl().substr(field(0).pictureUrl().rfind('/')), "/plant_tu_s.png");
  EXPECT_EQ(field(1).pictureUrl().substr(field(1).pictureUrl().rfind('/')), "/plant_tu.png");
  // Open ground is frame 1, locked frame 2 and unlockable frame 3. Field 3 was pushed as locked,
  // but it follows the open fields 0 to 2, so the model makes it unlockable.
  EXPECT_EQ(field(2).groundFrame(), 1);
  EXPECT_EQ(field(3).groundFrame(), 3);
  EXPECT_EQ(field(4).groundFrame(), 2);
  EXPECT_EQ(text("_TxtOwner"), "我 的灵田");
  EXPECT_FALSE(layout()->getChild("_BtnBackHome")->visible());
  ASSERT_TRUE(layout()->toolBarMe());
  EXPECT_TRUE(layout()->toolBarMe()->Instance()->parent());
  EXPECT_FALSE(layout()->toolBarFriend());
}

TEST_F(FarmViewTest, UnlockingChecksThePriceAndAsksWithIt) {
  // Field 3 unlockable at 20 ingots.
  openOwn(FarmBody().whole(kOwn).fields(3, 2).fields(9, 0));
  // One ingot short: the tap gives a tip, with neither a question nor a request.
  amounts.gold = 19;
  tap(field(3).shared_from_this());
  EXPECT_EQ(tips.size(), 1U);
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_TRUE(actions().empty());

  amounts.gold = 20;
  tap(field(3).shared_from_this());
  EXPECT_EQ(alertText(), "花20元宝开启？");
  answerAlert("_yes");
  // The last int is the field. Nothing is sent until the question is answered with yes.
  EXPECT_EQ(actions(), (std::vector<std::vector<std::int32_t>>{{1, 1, 3}}));

  // A free field goes at once.
  serve(Mod_Home::GET_FARM_INFO, FarmBody().whole(kOwn).fields(4, 2).fields(8, 0));
  // With fields 0 to 3 open, field 4 is now the one offered, and its price of 0 skips the
  // question.
  tap(field(4).shared_from_this());
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_EQ(actions(), (std::vector<std::vector<std::int32_t>>{{1, 1, 4}}));
}

TEST_F(FarmViewTest, PlantingGoesThroughTheSeedWindowAndTheToolBarsReapAndSteal) {
  openOwn(FarmBody().whole(kOwn).field(3, 0, 10).field(4, 0, 0).field(2).fields(9, 0));
  // Growing and ripe fields send nothing.
  tap(field(0).shared_from_this());
  tap(field(1).shared_from_this());
  tap(field(2).shared_from_this());
  // The tap only notes the field; the seed window appears after the delay, which the test has to
  // let pass.
  EXPECT_EQ(farm()->seedField(), 2);
  EXPECT_FALSE(layout()->seedWin()->Instance()->parent());
  loop.advance(Farm::SEED_DELAY_MS);
  ASSERT_TRUE(layout()->seedWin()->Instance()->parent());
  // Choosing the seed sends the plant request for the noted field, closes the window and resets
  // the note to -1.
  tap(layout()->seedWin()->getChild("_box1"));
  EXPECT_FALSE(layout()->seedWin()->Instance()->parent());
  EXPECT_EQ(farm()->seedField(), -1);
  loop.advance(201);
  tap(layout()->toolBarMe()->getChild("quanzheng_btn"));
  // The plant request ends with field 2 and crop 0; the reap request for the whole farm names no
  // field.
  EXPECT_EQ(actions(), (std::vector<std::vector<std::int32_t>>{{2, 2, 2, 0}, {6, 0}}));

  // A friend's farm: no field acts; the friend bar steals all.
  serve(Mod_Home::GET_FARM_INFO,
        FarmBody().whole(kPal).field(2).field(1).field(4, 0, 0, 1).fields(9, 0));
  // These taps must stay silent: the check further down finds only the request of the friend bar.
  for (const int id : {0, 1, 2}) tap(field(id).shared_from_this());
  EXPECT_TRUE(layout()->getChild("_BtnBackHome")->visible());
  ASSERT_TRUE(layout()->toolBarFriend());
  // The own bar is taken off the stage but kept, so its pointer stays valid without a parent.
  EXPECT_FALSE(layout()->toolBarMe()->Instance()->parent());
  EXPECT_FALSE(layout()->toolBarFriend()->getChild("touqu_btn")->visible());
  // The glow follows the stealable mark of field 2 and goes out with the next push, which has
  // none.
  EXPECT_TRUE(layout()->farmGlow());
  loop.advance(201);
  tap(layout()->toolBarFriend()->getChild("quantou_btn"));
  EXPECT_EQ(actions(), (std::vector<std::vector<std::int32_t>>{{8, 0}}));

  serve(Mod_Home::GET_FARM_INFO, FarmBody().whole(kPal).fields(12, 2));
  EXPECT_FALSE(layout()->farmGlow());
}

TEST_F(FarmViewTest, TheFriendPanelListsThoseWithSomethingToDoFirstFiveAPage) {
  std::vector<chat::FriendInfoPtr> friends = {
      pal("off", 0, 0),        pal("gm", 0, 1, 0, 1), pal("unread", 0, 1, 2),
      pal("busyOff", 1, 0, 3), pal("on", 0, 1),       pal("stale", 0, 1),
  };
  // Marked online, but with a newer value of 0: ordered() copies tempOnLine into onLine, so it
  // changes the shared entry and sorts it among those offline.
  friends[5]->tempOnLine = 0;
  const auto order = FarmFriend::ordered(friends);
  std::vector<std::string> names;
  for (const auto& entry : order) names.push_back(entry->name);
  // Those with canFarm set come first, then the ones online, then the ones offline in their given
  // order. The gm and unread entries are left out; busyOff has messages too but stays, with
  // canFarm set.
  EXPECT_EQ(names, (std::vector<std::string>{"busyOff", "on", "off", "stale"}));
  EXPECT_EQ(friends[5]->onLine, 0);

  // Eleven friends at five a page make three pages, the last with a single row.
  std::vector<chat::FriendInfoPtr> eleven;
  for (int i = 0; i < 11; ++i) eleven.push_back(pal("p" + std::to_string(i), 0, 0));
  data.friend_()->friendList = eleven;
  openOwn(FarmBody().whole(kOwn).fields(12, 2));
  const auto& grid = layout()->friendPanel()->grid();
  EXPECT_EQ(grid->pageCount(), 3);
  grid->setPageIndex(2);
  int shown = 0;
  for (const auto& row : layout()->friendPanel()->rows()) shown += row->visible() ? 1 : 0;
  EXPECT_EQ(shown, 1);

  // Choosing a row enters that friend's farm and marks it.
  grid->setPageIndex(0);
  // Back on the first page, row 1 is entry 1. Its guid "p1" explains the '1' expected as the
  // second byte of the request.
  EXPECT_FALSE(layout()->visibleFrient());
  tap(layout()->getChild("_btnFriend"));
  EXPECT_TRUE(layout()->visibleFrient());
  tap(layout()->friendPanel()->rows()[1]->Instance());
  EXPECT_EQ(data.friend_()->currFarmFriend, eleven[1]);
  EXPECT_FALSE(layout()->visibleFrient());
  const auto asked = sent();
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0].body.bytes()[1], '1');
  EXPECT_TRUE(layout()->friendPanel()->rows()[1]->chosen());
  EXPECT_FALSE(layout()->friendPanel()->rows()[0]->chosen());
}

TEST_F(FarmViewTest, AYieldResultFloatsItsBeadsOverTheWindow) {
  openOwn(FarmBody().whole(kOwn).fields(12, 2));
  // A reference into the player's data: the result must be filled in before the call below, which
  // builds the tip from it. The beads appear in the order given, type 4 before type 1.
  character::PlayerData::NetResult& result = data.player()->netResult;
  result.data = {{4, 12}, {1, 3}};
  core::OperatorResult::excute(core::OperatorResult::REAP_ALL_SUCCESS);
  const auto tip = layout()->lastTextTip();
  EXPECT_EQ(tip, "土灵珠 X 12<br/>木灵珠 X 3<br/>");
}

TEST_F(FarmViewTest, TheFieldTipFollowsTheStateAndWhoseFarmItIs) {
  // Built without a push, so no time is left and the growing tips show zeros.
  FieldInfo field(3, &loop);
  field.setCropId(0);
  field.yield = 7;
  field.yieldWill = 9;
  struct Case {
    int state;
    bool mine;
    bool canSteal;
    std::string expected;
  };
  // Ripe fields show yield and yieldWill as 7/9. A growing field shows the forced reap on the own
  // farm, 7 less a fifth rounded down to 5, and on a friend's farm whether it can be stolen from.
  const std::vector<Case> cases = {
      {FarmData::FIELD_CAN_UNLOCK, true, false, "花20元宝开启？"},
      {FarmData::FIELD_HAD_MATURE, true, false, "<b><font size='14'>土灵草</font></b><br/>熟了7/9"},
      {FarmData::FIELD_HAD_MATURE, false, true,
       "<b><font size='14'>土灵草</font></b><br/>可偷熟了7/9<br/>可偷"},
      {FarmData::FIELD_HAD_PLAN, true, false,
       "<b><font size='14'>土灵草</font></b><br/>成熟:0小时0分0秒<br/>产量：7<br/>强收：5"},
      {FarmData::FIELD_HAD_PLAN, false, false,
       "<b><font size='14'>土灵草</font></b><br/>成熟:0小时0分0秒<br/>产量：7<br/>不可偷"},
  };
  for (const Case& c : cases) {
    field.state = c.state;
    field.canSteal = c.canSteal;
    EXPECT_EQ(Farm::fieldTip(field, c.mine), "<font color=\"#FFFFFF\">" + c.expected + "</font>")
        << c.state << c.mine;
  }
}

TEST_F(FarmViewTest, TheMessageWindowListsTheLinesAndReusesItsRows) {
  openOwn(FarmBody().whole(kOwn).fields(12, 2));
  tap(layout()->toolBarMe()->getChild("_Message"));
  ASSERT_TRUE(waitFor([&] { return view->msgWin()->inStage(); }));
  const auto& win = view->msgWin()->layoutObject();
  EXPECT_TRUE(win->getChild("_TxtNone")->visible());
  EXPECT_TRUE(win->rows().empty());
  // The same button closes the window when it is open.
  tap(layout()->toolBarMe()->getChild("_Message"));
  EXPECT_FALSE(view->msgWin()->inStage());

  FarmBody body;
  body.i8(0).i8(20);
  // The names contain the bar that also separates time from message, so a line may be split only
  // at its first bar. With i up to 19 the hour stays valid.
  for (int i = 0; i < 20; ++i) body.msg(1, "x", "n|" + std::to_string(i), 2024010100 + i);
  // Pushed while the window is closed, so show() has to fill the rows from the stored list.
  serve(Mod_Home::MSG_UPDATE, body);
  view->msgWin()->show();
  ASSERT_TRUE(waitFor([&] { return view->msgWin()->inStage(); }));
  const auto& shown = view->msgWin()->layoutObject();
  ASSERT_EQ(shown->rows().size(), 20U);
  EXPECT_FALSE(shown->getChild("_TxtNone")->visible());
  const auto msg =
      std::dynamic_pointer_cast<platform::TextField>(shown->rows()[0]->getChild("_TxtMsg"));
  EXPECT_NE(msg->text().find("n|19"), std::string::npos);
  EXPECT_GT(shown->rows()[1]->y(), shown->rows()[0]->y());
  EXPECT_FALSE(shown->rowLayer()->mouseChildren());

  // Of the twenty rows one is reused and the other nineteen go to the pool.
  shown->update({"a|b"});
  EXPECT_EQ(shown->rows().size(), 1U);
  EXPECT_EQ(shown->pooled(), 19U);
}

}  // namespace
}  // namespace home
