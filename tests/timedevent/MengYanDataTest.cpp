/*
 * Checks the tower's model and controller against replies and requests that cross a connection to
 * a scripted server. Body builds the reply payloads, push sends one and returns after its
 * listeners have run, and the tests then read the model directly or through the controller. The
 * fixture fills the global configuration first, then the type tables, then the controller, and
 * sets the player's id and level last. The short bodies skip the server and go straight into the
 * model's readers, while the request test runs the other way, from a data call to the bytes the
 * server read.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/PlayerData.h"
#include "character/RoleType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"
#include "support/ConnectedFixture.h"
#include "support/ServerExchange.h"
#include "timedevent/MengYanController.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanType.h"
#include "timedevent/Mod_MengYan.h"

namespace timedevent {
namespace {

constexpr const char* kOwn = "00000000000000a1";

class Body : public support::BodyWriter<Body> {
 public:
  // Fills a fixed-width field: a shorter value is padded with zero bytes and a longer one is cut.
  // The width counts UTF-8 bytes, not characters, so "玩家0" takes seven of its 32.
  Body& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    for (const char c : field) i8(static_cast<unsigned char>(c));
    return *this;
  }
  // The count is written as given, whatever the number of ids, so a test can make the two
  // disagree.
  static Body monsters(int count, std::vector<int> ids, std::uint32_t left) {
    Body body;
    body.i32(2).i32(count);
    for (const int id : ids) body.i8(id);
    return body.i32(static_cast<std::int32_t>(left));
  }
  // A ranking of ten rows; those past `filled` hold no player.
  static Body ranking(int myRank, int filled, const std::string& ownAt = "") {
    // ownAt is a row's index as text: "1" puts the player's own id into the second row, whatever
    // `filled` says about that row.
    Body body;
    body.guid(kOwn).i32(1).i32(myRank);
    for (int i = 0; i < 10; ++i) {
      // The single digit completes an id as long as kOwn, which holds because i stays below 10.
      const std::string guid = i < filled ? "00000000000000b" + std::to_string(i)
                                          : std::string(MengYanData::NO_PLAYER);
      body.i32(i + 1)
          .guid(ownAt == std::to_string(i) ? kOwn : guid)
          .text("玩家" + std::to_string(i), 32)
          .i32(30 + i)
          .i32(i % 2 == 0 ? 1 : 2)
          .i32(100)
          .i32(50)
          .i32(900);
    }
    return body;
  }
};

// The nightmare tower's model and controller over a loopback game server, with three layers
// of rewards, two monsters, two items and the two role models.
class MengYanDataTest : public support::ConnectedFixture {
 protected:
  void SetUp() override {
    // Assigned before the init calls below, which build their tables from it. Only monsters 1 and
    // 5 have a row, the first layer's bead figure is negative, and the item cells mix ids with -1
    // and blanks; the tests below rely on each of these.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <Bonebonuses>
        <Bonebonus id="1" reputation="10" money="5" tuLingZhu="-3" item0="-1" item1="" item2="" item3=""/>
        <Bonebonus id="2" reputation="20" money="7" tuLingZhu="4" item0="110001" item1="" item2="" item3=""/>
        <Bonebonus id="3" reputation="30" money="9" tuLingZhu="6" item0="110001,-1" item1="" item2="110002" item3="-1"/>
      </Bonebonuses>
      <Bonemonsters><Bonemonster id="1" name="山魈" bubble="来吧" model="N_gw_a"/>
        <Bonemonster id="5" name="狐妖" bubble="嘻嘻" model="N_gw_b"/></Bonemonsters>
      <gems><gem id="110001" name="灵芝&lt;上&gt;" color="00FF00"/><gem id="110002" name="仙草" color="FF00FF"/></gems>
      <Roles><Role index="1" model="1" type="0" name="人类男" sign="RenLeiNan" profession="剑客"/>
        <Role index="2" model="2" type="0" name="人类女" sign="RenLeiNv" profession="仙子"/></Roles>
    </Config>)");
    MengYanType::init();
    items::ItemType::init();
    character::RoleType::init();
    core::Controller::getInstance().init(&data);
    ctrl = core::Controller::getInstance().mengYanCtrl();
    support::ConnectedFixture::SetUp();
    data.player()->playerId = kOwn;
    data.player()->roleInfo.level = 10;
  }
  void push(const core::ActionRecord& record, const Body& body) {
    support::pushReply(loop, data, server, record, body.bytes());
  }

  // Taken while the fixture is constructed, which works because data belongs to the base class.
  // The controller can be fetched only after its init in SetUp.
  std::shared_ptr<MengYanData> model = data.mengYan();
  std::shared_ptr<MengYanController> ctrl;
};

TEST_F(MengYanDataTest, BeforeAnyReplyTheLayerShowsFiveDefaultMonstersAndTheHourOfTheClock) {
  std::vector<std::pair<int, int>> slots;
  for (const auto& slot : model->currMonstersList) slots.emplace_back(slot.id, slot.pos);
  EXPECT_EQ(slots, (std::vector<std::pair<int, int>>{{5, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
  EXPECT_EQ(model->endTimeSec, 3600);
  EXPECT_EQ(model->currLayer(), 1);
  EXPECT_EQ(model->historyLayer, 1);
  const auto list = ctrl->getMonsterList();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].name, "狐妖");
  EXPECT_EQ(list[0].sayWords, "嘻嘻");
  EXPECT_EQ(list[1].model, "N_gw_a");
  EXPECT_EQ(list[2].name, "");  // a monster without a row
}

TEST_F(MengYanDataTest, TheMonsterListTakesFiveIdsWhateverItsCountAndEndsFromNow) {
  loop.advance(12'345);
  // The body announces three monsters but carries five ids, and all five must be taken.
  push(Mod_MengYan::REQUST_MONSTER_LIST, Body::monsters(3, {9, 8, 7, 6, 5}, 0));
  ASSERT_EQ(model->currMonstersList.size(), 5u);
  EXPECT_EQ(model->currMonstersList[0].id, 9);
  EXPECT_EQ(model->currMonstersList[4].id, 5);
  EXPECT_EQ(model->currMonstersList[4].pos, 4);
  // The end is a clock time in whole seconds: 12,345 ms count as 12, and 0 seconds left end right
  // there. The next push adds its 100 to the same 12 and gives 112.
  EXPECT_EQ(model->endTimeSec, 12);

  push(Mod_MengYan::REQUST_MONSTER_LIST, Body::monsters(5, {1, 2, 3, 4, 5}, 100));
  EXPECT_EQ(model->endTimeSec, 112);
}

TEST_F(MengYanDataTest, ShortBodiesChangeNothing) {
  push(Mod_MengYan::REQUST_MONSTER_LIST, Body::monsters(5, {1, 2, 3, 4, 5}, 100));
  push(Mod_MengYan::REQUST_RANKING_LIST, Body::ranking(3, 2));
  // Each reader is paired with a body whose values differ from those pushed above, so a reader
  // that stored fields before it had read the whole body would show in the checks at the end.
  const struct {
    bool (MengYanData::*reader)(platform::ByteArray&);
    Body body;
  } cases[] = {{&MengYanData::updateMonsterList, Body::monsters(5, {9, 9, 9, 9, 9}, 500)},
               {&MengYanData::updateRankingList, Body::ranking(7, 9)},
               {&MengYanData::parseWar, Body().i32(1).i32(2)}};
  const auto report = model->warData();
  for (const auto& [reader, body] : cases) {
    platform::ByteArray cut = body.buffer(1);
    // The readers are called directly so that the exception reaches the test itself.
    EXPECT_THROW(((*model).*reader)(cut), platform::EndOfDataError);
  }
  EXPECT_EQ(model->currMonstersList[0].id, 1);
  EXPECT_EQ(model->endTimeSec, 100);
  EXPECT_EQ(model->myRank, 3);
  EXPECT_EQ(model->rankingList.size(), 2u);
  EXPECT_EQ(model->warData(), report);
}

TEST_F(MengYanDataTest, TheRankingKeepsTheRowsThatHoldAPlayerInOrderAndMarksTheOwn) {
  // Four of the ten rows hold a player and the six with the empty id are dropped. The second row
  // carries the own id, so only that one is marked.
  push(Mod_MengYan::REQUST_RANKING_LIST, Body::ranking(2, 4, "1"));
  EXPECT_EQ(model->myRank, 2);
  const auto& rows = ctrl->getRankingList();
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
  EXPECT_EQ(rows[0].name, "玩家0");
  EXPECT_FALSE(rows[0].isself);
  EXPECT_TRUE(rows[1].isself);
  EXPECT_EQ(rows[0].sex, 1);
  EXPECT_EQ(rows[1].sex, 2);
  EXPECT_EQ(rows[3].level, 33);

  // A ranking without players must clear the four rows held from the reply before.
  push(Mod_MengYan::REQUST_RANKING_LIST, Body::ranking(0, 0));
  EXPECT_TRUE(ctrl->getRankingList().empty());
  EXPECT_EQ(model->myRank, 0);
}

TEST_F(MengYanDataTest, TheOpenPushSetsTheState) {
  push(Mod_MengYan::UPDATE_IS_OPEN, Body().i8(1));
  EXPECT_TRUE(model->isOpen);
  push(Mod_MengYan::UPDATE_IS_OPEN, Body().i8(0));
  EXPECT_FALSE(model->isOpen);
}

TEST_F(MengYanDataTest, EveryWriteOfTheLayerKeepsTheOneBeforeAndFlagsAChange) {
  model->setCurrLayer(2);
  EXPECT_EQ(model->oldLayer, 1);
  // Lowered by hand, so the next write has to raise it again. That write repeats the value 2: it
  // still counts as a change, and the old layer moves from 1 to 2.
  model->bLayerChanged = false;
  model->setCurrLayer(2);
  EXPECT_TRUE(model->bLayerChanged);
  EXPECT_EQ(model->oldLayer, 2);
}

TEST_F(MengYanDataTest, TheLayerPaysOnlyWhenNotReachedBeforeAndTheBeadsNeverGoBelowZero) {
  const struct {
    int layer;
    int best;
    int fame;
    std::int64_t money;
    int fameTotal;
    std::int64_t moneyTotal;
    int beads;
  } cases[] = {{2, 2, 0, 0, 30, 120, 4},
               {2, 1, 20, 70, 10, 50, 4},
               {1, 0, 10, 50, 0, 0, 0},
               {3, 0, 30, 90, 0, 0, 6}};
  for (const auto& c : cases) {
    model->setCurrLayer(c.layer);
    model->historyLayer = c.best;
    model->myRank = 4;
    const MengYanController::Infos infos = ctrl->getInfos();
    EXPECT_EQ(infos.fame, c.fame) << c.layer << "/" << c.best;
    EXPECT_EQ(infos.money, c.money) << c.layer << "/" << c.best;
    EXPECT_EQ(infos.fameTotal, c.fameTotal) << c.layer << "/" << c.best;
    EXPECT_EQ(infos.moneyTotal, c.moneyTotal) << c.layer << "/" << c.best;
    EXPECT_EQ(infos.TLZ, c.beads) << c.layer << "/" << c.best;
    EXPECT_EQ(infos.layer, c.layer);
    EXPECT_EQ(infos.rank, 4);
  }
  EXPECT_EQ(MengYanController::getAwardValue(3, 1, "reputation"), 0);
}

TEST_F(MengYanDataTest, TheAwardTipsGoFromTheLastLayerAndNameEachItemInItsColour) {
  const auto awards = ctrl->getAwardList();
  ASSERT_EQ(awards.size(), 3u);
  // Parsing the configuration turns the entities in the name into plain brackets, so the tip has
  // to escape them again or they would be read as markup. The -1 and blank cells of the row leave
  // no line.
  EXPECT_EQ(awards[0].tip,
            "<font size='20'><b>第3层奖励</b>\n"
            "<font color='#00FF00'>灵芝&lt;上&gt; x 1</font>\n"
            "<font color='#FF00FF'>仙草 x 1</font>\n"
            "</font>");
  EXPECT_NE(awards[1].tip.find("第2层奖励"), std::string::npos);
  // The only filled cell of this layer is -1, so the heading stands alone.
  EXPECT_EQ(awards[2].tip, "<font size='20'><b>第1层奖励</b>\n</font>");
  for (const auto& award : awards) EXPECT_TRUE(award.canGet);
}

TEST_F(MengYanDataTest, TheRequestsCarryTheirFields) {
  const struct {
    const core::ActionRecord* record;
    core::ValueList values;
    std::size_t size;
  } cases[] = {{&Mod_MengYan::REQUST_MONSTER_LIST, {2}, 4},
               {&Mod_MengYan::REQUST_FIGHT, {2, 5}, 5},
               {&Mod_MengYan::REQUST_RANKING_LIST, {std::string(kOwn), 2}, 24},
               {&Mod_MengYan::REQUST_QUEST, {}, 0}};
  for (const auto& c : cases) {
    ASSERT_EQ(data.call(*c.record, {}, c.values), core::CallResult::Sent);
    // Waits for the seven header bytes and the body. The request without fields still arrives as a
    // frame of seven bytes.
    const auto bodies = support::sentBodies(loop, server, c.record->protocol_req, 7 + c.size);
    ASSERT_EQ(bodies.size(), 1u) << c.record->protocol_req;
    EXPECT_EQ(bodies[0].length(), c.size) << c.record->protocol_req;
  }
  // A second pick within 200 ms sends nothing.
  loop.advance(201);
  // The table above already sent this record, so the clock had to move on before it could go out
  // again. The call after it comes with the clock unmoved.
  EXPECT_EQ(data.call(Mod_MengYan::REQUST_FIGHT, {}, {2, 4}), core::CallResult::Sent);
  EXPECT_NE(data.call(Mod_MengYan::REQUST_FIGHT, {}, {2, 4}), core::CallResult::Sent);
}

}  // namespace
}  // namespace timedevent
