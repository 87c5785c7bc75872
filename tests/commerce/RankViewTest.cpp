/*
 * Drives the ranking window from its requests to the text on screen. A test opens the window or
 * taps a tab, collects what the server read with sent(), pushes a reply with serve(), and then
 * reads tabs, rows and the own standing from the layout. The kind last chosen and the lists
 * already asked for outlive the window, whereas the layout goes with each closing and must be
 * fetched again after reopening. The own standing mixes two sources, the list's own row and the
 * player's data, so the fixture gives the player values that differ from those in the replies.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RankBody.h"
#include "WindowFixture.h"
#include "character/PlayerData.h"
#include "character/RoleType.h"
#include "commerce/Mod_Rank.h"
#include "commerce/Rank.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "commerce/RankItem.h"
#include "commerce/RankType.h"
#include "commerce/RankView.h"
#include "core/utils/LangManager.h"
#include "family/FamilyViewInfoView.h"
#include "family/Mod_Family.h"
#include "launcher/Config.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/FakeGameServer.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"

namespace commerce {
namespace {

using support::Request;
using testing::RankBody;
using testing::RankRow;

constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kOwnFamily = "00000000000000f1";
// Goes out with the ShowEventList request that sent() uses as the end mark of a batch.
constexpr int kMarker = 999;

// A row with sex 2 and profession 2 is drawn from two different places here: model 2 is the female
// one, while 人类 stands only in the type 1 row of index 2. Ranks has rows for kinds 0 and 1 but
// none for the family kind, whose update line reads 实时更新 instead of a time.
constexpr const char* kConfig = R"(<Config>
  <Roles>
    <Role index="1" model="1" type="0" name="精灵男" sign="JingLingNan" profession="精灵"/>
    <Role index="4" model="2" type="0" name="精灵女" sign="JingLingNv" profession="精灵"/>
    <Role index="1" model="101" type="1" name="精灵" sign="JingLing" profession="精灵"/>
    <Role index="2" model="102" type="1" name="人类" sign="RenLei" profession="人类"/>
  </Roles>
  <Ranks><Rank id="0" time="每日0点"/><Rank id="1" time="每周一"/></Ranks>
</Config>)";

// The texts the window looks up by id. The words 未上榜 and 无 that the tests expect in the own
// standing are not among them, so they don't depend on this table.
constexpr const char* kLang = R"(<Language><Langs>
  <Lang id="1"><text>银币</text></Lang>
  <Lang id="1191"><text>查看信息</text></Lang>
  <Lang id="3301"><text>我的排名</text></Lang>
  <Lang id="3302"><text>家族排名</text></Lang>
  <Lang id="3303"><text>建设值</text></Lang>
  <Lang id="3304"><text>经验</text></Lang>
  <Lang id="3305"><text>您还未上榜</text></Lang>
  <Lang id="3306"><text>您的家族还未上榜</text></Lang>
  <Lang id="3307"><text>更新时间：</text></Lang>
  <Lang id="3308"><text>实时更新</text></Lang>
</Langs></Language>)";

// The ranking window over its built stand-in movie, its lists served over a loopback
// connection. The own player kOwn is level 12 with 3456 experience and 789 silver, in the
// family kOwnFamily.
class RankViewTest : public shell::testing::WindowFixture {
 protected:
  // The configuration is put in place before RoleType and RankType are initialised from it. Level
  // 12, 3456 experience and 789 silver occur in no reply as a row's level and value together, so a
  // test can tell whether the standing came from the list or from the player.
  RankViewTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    character::RoleType::init();
    RankType::init();
    core::LangManager::init(platform::Xml::parse(kLang));
    auto& own = *ctrl.playerCtrl()->ownData;
    own.playerId = kOwn;
    own.roleInfo.level = 12;
    own.roleInfo.exp = 3456;
    own.roleInfo.money = 789;
    own.roleInfo.familyid = kOwnFamily;
    data.registerTables();
    // The page buttons are the toolbar movie's.
    EXPECT_TRUE(loadResources({"ToolBar"}));
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  // Closes a window the test left open. This body runs before game and the base fixture are
  // destroyed, so the closing still finds the server and the stage.
  ~RankViewTest() override {
    if (rank()->inStage()) rank()->close();
  }

  std::shared_ptr<RankView> rank() { return view->rank(); }
  // Empty once the window is closed, and a different object after the next opening.
  const std::shared_ptr<Rank>& layout() { return rank()->layoutObject(); }
  void open() { showWindow(*rank()); }
  // Needs no request before it: a test can push a kind that the window never asked for.
  void serve(const RankBody& body) {
    support::pushReply(loop, data, game, Mod_Rank::RankDetail, body.bytes());
  }
  // The requests the server read since the last call.
  std::vector<Request> sent() {
    // Reading uses the requests up. A test that wants to check only a later step calls this once
    // beforehand to drop the earlier ones.
    return support::requestsBefore(loop, data, game, town::Mod_Npc::ShowEventList, {kMarker});
  }
  // The kind of one ranking request.
  static int kindOf(const Request& request) {
    // Works on a copy, as the byte order and the position are changed. The GUID field takes the
    // first 20 bytes, 16 of them its digits, so the kind is the little-endian int at 20 and the
    // body is 24 bytes long.
    platform::ByteArray body = request.body;
    body.setEndian(platform::Endian::Little);
    body.setPosition(20);
    return body.readInt();
  }
  void tapTab(const char* name) { tap(layout()->getChild(name)); }
  // A missing holder or field gives a text no window shows, so the test fails with a readable
  // difference and goes on instead of reaching through null.
  std::string text(const platform::DisplayObjectPtr& holder, const char* child) {
    const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder);
    const auto field =
        container ? std::dynamic_pointer_cast<platform::TextField>(container->getChildByName(child))
                  : nullptr;
    return field ? field->text() : "(no field)";
  }
  std::string text(const char* child) { return text(layout()->Instance(), child); }
  // The own standing: rank, level and value.
  std::vector<std::string> standing() {
    return {text(layout()->getChild("_rank"), "_page"), text(layout()->getChild("_level"), "_page"),
            text(layout()->getChild("_exp"), "_page")};
  }
  // Frame 2 marks the selected tab, frame 1 the others.
  int frameOf(const char* tab) {
    return std::dynamic_pointer_cast<platform::MovieClip>(layout()->getChild(tab))->currentFrame();
  }
  // The shown rows of the grid's page.
  std::vector<std::shared_ptr<RankItem>> rows(const std::shared_ptr<shell::PageGrid>& grid) {
    // The grid's list can hold cells that are not shown, so visibility is what counts as a row on
    // the page.
    std::vector<std::shared_ptr<RankItem>> shown;
    for (const auto& item : grid->itemList()) {
      auto row = std::dynamic_pointer_cast<RankItem>(item);
      if (row && row->visible()) shown.push_back(row);
    }
    return shown;
  }
  // The child's text and whether its HTML draws it in that colour.
  std::string shownText(const std::shared_ptr<RankItem>& row, const char* child,
                        const char* color) {
    // The colour is looked for in the HTML, but the text returned is the plain one. A name such as
    // <b>甲&乙</b> therefore comes back whole only if it was escaped before it was put into the
    // markup.
    const auto field = std::dynamic_pointer_cast<platform::TextField>(row->getChild(child));
    if (field->htmlText().find(std::string("color=\"") + color + "\"") == std::string::npos) {
      return "(not in " + std::string(color) + ")";
    }
    return field->text();
  }
  // Row i has place i, level 40 - i and value 9000 - i. None of the rows carries kOwn, so after
  // such a reply the own player is unlisted.
  static RankBody players(int kind, int count) {
    RankBody body(kind);
    for (int i = 0; i < count; ++i) {
      body.row({"00000000000000b" + std::to_string(i), i, "玩家" + std::to_string(i), 40 - i,
                static_cast<std::uint32_t>(9000 - i)});
    }
    return body.pad();
  }

  support::FakeGameServer game;
};

TEST_F(RankViewTest, TheFirstOpeningAsksForTheLevelListAndDrawsItsRowsAndTheOwnRow) {
  // The steps whose requests are checked have this advance of the loop before them; those expected
  // to send nothing go without it.
  loop.advance(201);
  open();
  const auto asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].number, Mod_Rank::RankDetail.protocol_req);
  ASSERT_EQ(asked[0].body.length(), 24u);
  EXPECT_EQ(std::string(asked[0].body.bytes().begin(), asked[0].body.bytes().begin() + 16), kOwn);
  EXPECT_EQ(kindOf(asked[0]), RankData::EM_TYPE_RANK_LEVEL);

  serve(RankBody(0)
            .row({"00000000000000b1", 0, "<b>甲&乙</b>", 50, 99999, 2, 2})
            .row({kOwn, 1, "我", 45, 8000, 1, 1})
            .pad());
  const auto shown = rows(layout()->playerGrid());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shownText(shown[0], "_Name", "#ffffff"), "<b>甲&乙</b>") << "the name escaped";
  EXPECT_EQ(shownText(shown[0], "_professional", "#ffffff"), "人类");
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::MovieClip>(shown[0]->getChild("_sex"))->currentFrame(), 2)
      << "the sex byte names a female model";
  EXPECT_EQ(shownText(shown[1], "_rank", "#ffff00"), "2") << "the own row";
  EXPECT_EQ(shownText(shown[1], "_other", "#ffff00"), "8000");
  // The own row wins over the player's data: place 1 becomes rank 2, and 45 and 8000 come from the
  // row, not the fixture's 12 and 3456.
  EXPECT_EQ(standing(), (std::vector<std::string>{"2", "45", "8000"}));
  EXPECT_EQ(text(layout()->getChild("_selfinfo"), "_info"), "我的排名");
  EXPECT_EQ(text("_infoext"), "经验");
  EXPECT_EQ(text(layout()->getChild("_title"), "_extendvalue"), "经验");
  EXPECT_EQ(text("_updateime"), "更新时间：每日0点");
  EXPECT_EQ(frameOf("_levelrank"), 2);
  EXPECT_EQ(frameOf("_wealthRank"), 1);
  EXPECT_TRUE(layout()->getChild("_title")->visible());
  EXPECT_FALSE(layout()->getChild("_titlefamily")->visible());
  EXPECT_FALSE(layout()->getChild("_monthup")->visible());
}

TEST_F(RankViewTest, EachKindIsAskedForOnceARunAndTheWindowReopensOnItsLastTab) {
  loop.advance(201);
  open();
  // Drops the opening's request for the level list, so that the next call returns the wealth tab's
  // alone.
  sent();
  serve(players(0, 3));

  loop.advance(201);
  tapTab("_wealthRank");
  auto asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(kindOf(asked[0]), RankData::EM_TYPE_RANK_MONEY);
  EXPECT_EQ(frameOf("_wealthRank"), 1) << "the previous list stays until the reply";
  serve(players(1, 1));
  EXPECT_EQ(frameOf("_wealthRank"), 2);
  EXPECT_EQ(rows(layout()->playerGrid()).size(), 1u);

  // No reply is served here. The three rows come from the level list kept since the first reply.
  tapTab("_levelrank");
  EXPECT_TRUE(sent().empty()) << "the level list was asked for already";
  EXPECT_EQ(frameOf("_levelrank"), 2);
  EXPECT_EQ(rows(layout()->playerGrid()).size(), 3u);

  loop.advance(201);
  tapTab("_familyrank");
  asked = sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].number, family::Mod_Family::FAMILYLIST.protocol_req);
  platform::ByteArray body = asked[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(body.readInt(), 15);

  // The family request was never answered. Reopening still sends nothing, so a kind counts as
  // asked for from its request on, not from its reply, and the tab is drawn as selected over an
  // empty list.
  rank()->close();
  EXPECT_FALSE(layout());
  open();
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(Rank::currentRankType(), RankData::EM_TYPE_RANK_FAMILY);
  EXPECT_EQ(frameOf("_familyrank"), 2);
  EXPECT_TRUE(layout()->familyGrid()->visible());
  EXPECT_FALSE(layout()->playerGrid()->visible());

  // A tower ranking asked for elsewhere refreshes the window and changes nothing on it.
  serve(players(RankData::EM_TYPE_RANK_PATA, 4));
  EXPECT_EQ(frameOf("_familyrank"), 2);
  EXPECT_TRUE(rows(layout()->familyGrid()).empty());
}

TEST_F(RankViewTest, AnUnlistedPlayerSeesTheOwnValuesAndATipOnTheOwnStanding) {
  loop.advance(201);
  open();
  serve(players(0, 2));
  // Without an own row the level and experience come from the player's data, and only the rank
  // says that there is none. The tap then raises a tip in place of a page turn.
  EXPECT_EQ(standing(), (std::vector<std::string>{"未上榜", "12", "3456"}));
  tap(layout()->getChild("_selfinfo"));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("您还未上榜"), std::string::npos);

  loop.advance(201);
  tapTab("_wealthRank");
  // The row says 500 but the standing shows 789: on this list the value is the player's silver
  // even when the own row exists, and only the rank is taken from the row.
  serve(RankBody(1).row({kOwn, 0, "我", 12, 500}).pad());
  EXPECT_EQ(standing(), (std::vector<std::string>{"1", "12", "789"}))
      << "the wealth list shows the own silver";
  EXPECT_EQ(text("_infoext"), "银币");
  EXPECT_EQ(text("_updateime"), "更新时间：每周一");

  tapTab("_familyrank");
  // This reply leaves the family list without rows, and no family figures stand in for the missing
  // row as the player's did.
  support::pushReply(loop, data, game, family::Mod_Family::FAMILYLIST, {0, 0, 0, 0});
  EXPECT_EQ(standing(), (std::vector<std::string>{"无", "无", "无"}));
  EXPECT_EQ(text(layout()->getChild("_selfinfo"), "_info"), "家族排名");
  EXPECT_EQ(text("_infoext"), "建设值");
  EXPECT_EQ(text("_updateime"), "更新时间：实时更新");
  EXPECT_TRUE(layout()->getChild("_titlefamily")->visible());
  tap(layout()->getChild("_selfinfo"));
  EXPECT_NE(tips.back().find("您的家族还未上榜"), std::string::npos);
}

// The grid shows 5 rows a page, so 50 rows make 10 pages. The own row is sent at place 23 and gets
// rank 24; 23 / 5 = 4 is its page counted from 0.
TEST_F(RankViewTest, FiftyRowsMakeTenPagesAndTheOwnStandingShowsTheOwnPage) {
  loop.advance(201);
  open();
  serve(RankBody(0).pad());
  EXPECT_TRUE(rows(layout()->playerGrid()).empty());
  EXPECT_EQ(layout()->playerGrid()->pageBtnLayer()->numChildren(), 0) << "no page buttons";

  // All 50 rows are given, so no pad() is needed to complete the reply.
  RankBody full(0);
  for (int i = 0; i < 50; ++i) {
    full.row({i == 23 ? kOwn : "00000000000000c" + std::to_string(i), i, "名" + std::to_string(i)});
  }
  serve(full);
  const auto& grid = layout()->playerGrid();
  EXPECT_EQ(grid->pageCount(), 10);
  EXPECT_EQ(grid->pageBtnLayer()->numChildren(), 10);
  EXPECT_EQ(rows(grid).size(), 5u);
  tap(layout()->getChild("_selfinfo"));
  EXPECT_EQ(grid->pageIndex(), 4) << "place 24 stands on the fifth page";
  EXPECT_TRUE(tips.empty());
  rank()->update();
  EXPECT_EQ(grid->pageIndex(), 0) << "a refresh goes back to the first page";
}

TEST_F(RankViewTest, TheRowMenuOffersTheOwnRowNothingAndAFamilyItsInfo) {
  // The menu's rows are the chat movie's.
  packMovie("chat");
  // Has to come after packMovie, which provides the movie, and before the menu is filled.
  ASSERT_TRUE(loadResources({"Chat"}));
  loop.advance(201);
  open();
  RankInfo other;
  other.guid = "00000000000000b1";
  RankInfo own;
  own.guid = kOwn;
  RankInfo family;
  family.guid = "00000000000000f9";
  family.bFamily = true;
  // menuOf decides from the row alone, by its GUID and its bFamily flag, so these rows need not
  // stand in any list.
  const auto ids = [](const RankInfo& row) {
    std::vector<int> out;
    for (const auto& entry : Rank::menuOf(row)) out.push_back(entry.id);
    return out;
  };
  EXPECT_EQ(ids(other), (std::vector<int>{Rank::LOOKUP, Rank::ADD_FRIEND, Rank::MAIL, Rank::CHAT}));
  EXPECT_TRUE(ids(own).empty());
  EXPECT_EQ(ids(family), std::vector<int>{Rank::LOOKUP});

  auto& menu = layout()->menu();
  EXPECT_FALSE(menu.content()->visible());
  // The entries and the row they act on are handed over separately. Tapping the single entry,
  // LOOKUP, must carry the GUID from setOnPlayerData through to the family window.
  menu.setBoxData(Rank::menuOf(family));
  menu.setOnPlayerData(family);
  ASSERT_EQ(menu.rows().size(), 1u);
  tap(menu.rows()[0]->getChild("_Back"));
  EXPECT_EQ(view->familyinfoview()->guid, family.guid);
}

TEST_F(RankViewTest, EachLaterClosingLeavesWhatTheFirstLeft) {
  loop.advance(201);
  // Twelve rows fill more than one page, and the own player is not among them, so the tap raises a
  // tip whose remains are counted too. The final advance covers the longer of the two delays,
  // which lets the work put off by closing finish before anything is counted.
  const auto cycle = [&] {
    open();
    serve(players(0, 12));
    tap(layout()->getChild("_selfinfo"));
    rank()->close();
    EXPECT_FALSE(rank()->inStage());
    loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  };
  cycle();
  // The first cycle is the baseline, since objects made once and then kept would look like
  // leftovers against a count taken before any opening.
  const support::Leftovers closed = support::leftovers(*stage);
  const std::size_t alive = platform::DisplayObject::liveCount();
  cycle();
  EXPECT_EQ(support::leftovers(*stage), closed);
  EXPECT_EQ(platform::DisplayObject::liveCount(), alive) << "display objects of the closed window";
}

}  // namespace
}  // namespace commerce
