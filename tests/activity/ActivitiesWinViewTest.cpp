/*
 * Drives the activities window through its view, its lists and a loopback connection, then checks
 * what is drawn and which requests reach the scripted server. Daily rows originate in the
 * toolbar's activity strip, so tests of that tab show the strip and open or remove keys there, and
 * the window's list follows. Timed rows come from the active data's list, and their tab appears
 * only if visibleTimeAct is set before the window opens. Joining an activity either keeps the
 * window on another tab or closes it and leads elsewhere. The layout exists only between opening
 * and closing, so it has to be fetched anew after each opening.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "activity/ActTimeItem.h"
#include "activity/ActiveData.h"
#include "activity/ActivitiesItem.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWin.h"
#include "activity/ActivitiesWinView.h"
#include "activity/HuoDongType.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/protocols/DataUtils.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "familywar/FamilyFuncList.h"
#include "familywar/FamilyFuncListView.h"
#include "familywar/Mod_FamilyWar.h"
#include "formation/DanTiaoController.h"
#include "formation/DantTiaoType.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionEnum.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Config.h"
#include "launcher/InitLoadingView.h"
#include "launcher/URI.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "timedevent/BossInfo.h"
#include "timedevent/MengYanData.h"
#include "timedevent/Mod_MengYan.h"
#include "timedevent/WorldBossData.h"
#include "timedevent/WorldBossMapController.h"
#include "timedevent/WorldBossMapView.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace activity {
namespace {

using hud::FunctionType;

// Loop time, in milliseconds, that the tab and nightmare tests let pass before an action whose
// requests they count, so that an earlier send of the same request does not affect the count.
constexpr int kRepeatGuardMs = 250;
// Serves both as the language entry the window's tip is built from and as the text searched for in
// that tip, so the two cannot drift apart.
constexpr const char* kBossClose = "世界BOSS尚未开启";

// The activities window over its built stand-in movie, beside the activity strip on the
// toolbar and the family activity list, the tables bound on a loopback connection to the
// scripted server.
class ActivitiesWinViewTest : public shell::testing::HudFixture {
 protected:
  ActivitiesWinViewTest() {
    ctrl.init(&data);
    for (const char* stem :
         {"activities", "button_effect", "activities_win", "family_func_list", "chongwudantiao"})
      packMovie(stem);
    // The config has to be in place before the two init() calls, since the tables take their rows
    // from it. The DanTiaos section is present but empty.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><HuoDongs><HuoDong id="3" name="家族战报名"/><HuoDong id="18" name="宠物战"/>)"
        R"(</HuoDongs><DanTiaos/></Config>)");
    HuoDongType::init();
    formation::DantTiaoType::init();
    core::LangManager::init(platform::Xml::parse(
        std::string(R"(<Language><Langs><Lang id="3985"><text>)") + kBossClose +
        R"(</text></Lang>)" + R"(<Lang id="1000"><text>竞技场</text></Lang>)" +
        R"(<Lang id="1005"><text>爬塔</text></Lang></Langs></Language>)"));
    for (const int module : {character::Mod_Player::MODULE, familywar::Mod_FamilyWar::MODULE}) {
      core::Mod::Modules().at(module).bind(data);
    }
    // These two controllers get their data by plain assignment. The join test does the same for
    // the world boss controller before it enters a boss town.
    ctrl.danTiaoCtrl()->ownData = data.danTiao();
    ctrl.playerCtrl()->ownData = data.player();
    stage->addChild(view->toolbar()->content());
    // The page buttons come from the toolbar's movie.
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }
  // A test may have closed the window already; closing it once more is harmless, as the last test
  // of this fixture checks.
  ~ActivitiesWinViewTest() override {
    window()->close();
    view->dantiao()->close();
  }

  std::shared_ptr<ActivitiesWinView> window() { return view->activitiesWin(); }
  std::shared_ptr<ActivitiesView> strip() { return view->activities(); }
  // Null while the window is closed, so whatever is read through it needs an open window. To
  // compare layouts across calls, copy the pointer, as the tab test does with `built`.
  const std::shared_ptr<ActivitiesWin>& layout() { return window()->layoutObject(); }
  void showStrip() { showWindow(*strip()); }
  void open() { showWindow(*window()); }
  // The family model reads the player of the data root's instance.
  void setFamily(const std::string& guid) {
    core::Data::getInstance(loop).player()->roleInfo.familyid = guid;
  }
  // Must differ from GUID_INVALID, the value the tab test writes for a player without a family.
  void joinFamily() { setFamily("00000000000000a1"); }
  // The requests of that number sent up to now: a request sent after them marks the end.
  std::vector<platform::ByteArray> sentUpToNow(int number) {
    // This marker request travels the same connection as the requests under test, and a stream
    // keeps its order, so once the marker has arrived everything sent earlier has arrived too.
    // That lets a test prove that nothing was sent without waiting out a timeout. Asking for the
    // marker's own number would count the marker as well.
    data.call(character::Mod_Player::RequestActiveValue, {}, {}, false);
    std::vector<platform::ByteArray> bodies;
    EXPECT_TRUE(loop.runUntil(
        [&] {
          // The whole receive buffer is split again on each poll, so a marker left over from
          // earlier would end the wait at once. Tests therefore clear the buffer before the action
          // they measure.
          for (const auto& request : support::splitRequests(game.received())) {
            if (request.number == character::Mod_Player::RequestActiveValue.protocol_req) {
              return true;
            }
          }
          return false;
        },
        support::FakeGameServer::kWait));
    for (auto& request : support::splitRequests(game.received())) {
      if (request.number != number) continue;
      // The byte order is set before the body is handed out, so callers can read integers from it
      // directly.
      request.body.setEndian(platform::Endian::Little);
      bodies.push_back(std::move(request.body));
    }
    // Starting the next count from an empty buffer lets one test call this several times, as the
    // tab test does for the first and the repeated showing.
    game.clearReceived();
    return bodies;
  }
  // The name is derived from the id so that a row can be recognised by its text: id 1 gives "活动1".
  // The description doubles as the state text of a row in state 3, which the timed test reads from
  // row 2.
  static TimeActivity timed(int id, int state, int param = 0) {
    TimeActivity activity;
    activity.actId = id;
    activity.actName = "活动" + std::to_string(id);
    activity.actTime = "周三20时00分";
    activity.actDesc = "40级开启";
    activity.actState = state;
    activity.actParam = param;
    return activity;
  }
  static std::string text(const core::BaseSpritePane& row, const char* name) {
    return ui::requirePart<platform::TextField>(row, name)->text();
  }
  // Reads the highlight from the drawn part and not from selectedTab(), so a test can catch the
  // two disagreeing.
  bool lit(int tab) { return ui::requirePart(*layout()->tab(tab), "_light")->visible(); }
  // The grid's item list can hold slots without an entry, for instance on a last page that is not
  // full. A slot counts only if it has an activity and its content is visible. The pointers
  // returned do not own the entries, so use them before the list changes.
  std::vector<const DailyActivity*> dailyShown() {
    std::vector<const DailyActivity*> shown;
    for (const auto& item : layout()->dailyList()->itemList()) {
      const auto row = std::dynamic_pointer_cast<ActivitiesItem>(item);
      if (row->activity() != nullptr && row->content()->visible()) {
        shown.push_back(row->activity());
      }
    }
    return shown;
  }
};

TEST_F(ActivitiesWinViewTest, TheTabsFollowTheFamilyAndTheTimedTabsUnlockAtEachOpening) {
  struct Case {
    bool inFamily;
    bool timedAllowed;
  };
  for (const Case c :
       {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.inFamily) + "/" + std::to_string(c.timedAllowed));
    // The passes share one data root, so the family joined in an earlier pass has to be taken back
    // before this pass decides on its own.
    setFamily(std::string(core::DataUtils::GUID_INVALID));
    if (c.inFamily) joinFamily();
    loop.advance(kRepeatGuardMs);
    // Set while the window is closed, because the tabs take up the flag at the opening.
    window()->visibleTimeAct = c.timedAllowed;
    game.clearReceived();
    open();
    const auto family = layout()->tab(ActivitiesWin::ACT_TYPE_FAMILY);
    const auto timedTab = layout()->tab(ActivitiesWin::ACT_TYPE_TIME);
    EXPECT_TRUE(layout()->tab(ActivitiesWin::ACT_TYPE_DAILY)->visible());
    EXPECT_EQ(family->visible(), c.inFamily);
    EXPECT_EQ(timedTab->visible(), c.timedAllowed);
    // Without a family the timed tab takes the family tab's place, so both have the same x; with a
    // family they stand apart. The comparison is made for a hidden timed tab too: {false, false}
    // expects equal positions, {true, false} different ones.
    EXPECT_EQ(timedTab->x() == family->x(), !c.inFamily);
    EXPECT_EQ(ui::requirePart<platform::TextField>(*timedTab, "_text")->text(), "定时活动");
    EXPECT_EQ(layout()->selectedTab(), ActivitiesWin::ACT_TYPE_DAILY);
    EXPECT_TRUE(lit(ActivitiesWin::ACT_TYPE_DAILY));
    // The schedule is requested only if the timed tab is unlocked: one request when allowed, none
    // otherwise.
    EXPECT_EQ(sentUpToNow(character::Mod_Player::REQ_TIME_ACTIVITY.protocol_req).size(),
              c.timedAllowed ? 1u : 0u);
    // Shown again while open: the request goes again, nothing is rebuilt.
    const auto built = layout();
    loop.advance(kRepeatGuardMs);
    window()->show();
    EXPECT_EQ(layout(), built);
    EXPECT_EQ(sentUpToNow(character::Mod_Player::REQ_TIME_ACTIVITY.protocol_req).size(),
              c.timedAllowed ? 1u : 0u);
    window()->close();
    EXPECT_FALSE(window()->inStage());
    // Closing drops the layout, so the next pass has to build a new one with its own tabs.
    EXPECT_FALSE(layout());
  }
}

TEST_F(ActivitiesWinViewTest, SelectingATabShowsItsLayerAndMovesTheHighlight) {
  joinFamily();
  window()->visibleTimeAct = true;
  open();
  const auto timeHead = layout()->getChild("_actTimeHead");
  struct Case {
    int tab;
    bool daily, family, timed;
  };
  // The window opens on tab 0, so going through 2, 1, 0 makes each tap a real change. Starting
  // with tab 0 would pass even if taps did nothing.
  for (const Case c :
       {Case{2, false, false, true}, Case{1, false, true, false}, Case{0, true, false, false}}) {
    tap(layout()->tab(c.tab));
    EXPECT_EQ(layout()->selectedTab(), c.tab);
    // Checks all three tabs after each tap, so a highlight left on the previous tab fails as well.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lit(i), i == c.tab) << c.tab << " " << i;
    EXPECT_EQ(layout()->dailyList()->visible(), c.daily);
    EXPECT_EQ(layout()->familyLayer()->visible(), c.family);
    EXPECT_EQ(layout()->timeLayer()->visible(), c.timed);
    EXPECT_EQ(layout()->timeScroll()->visible(), c.timed);
    EXPECT_EQ(timeHead->visible(), c.timed);
  }
  // The family activity list hands its panel in while the window is shown.
  ASSERT_TRUE(waitFor([&] { return view->familyFuncList()->inStage(); }));
  // The list's panel is parented into the window's family layer instead of standing as a window of
  // its own.
  EXPECT_EQ(view->familyFuncList()->panel()->content()->parent(), layout()->familyLayer());
  // Closing clears the list's panel; the next opening builds both anew on tab 0.
  window()->close();
  EXPECT_FALSE(view->familyFuncList()->panel());
  open();
  EXPECT_EQ(layout()->selectedTab(), ActivitiesWin::ACT_TYPE_DAILY);
  ASSERT_TRUE(waitFor([&] { return view->familyFuncList()->inStage(); }));
}

TEST_F(ActivitiesWinViewTest, TheDailyTabListsWindowKeysGlowingFirstThreeToAPage) {
  showStrip();
  open();
  // The key has to go first, or it would add one to the counts below.
  strip()->removeActivity(FunctionType::MiJi);  // opened with the strip
  EXPECT_TRUE(dailyShown().empty());
  strip()->openActivity(FunctionType::DanTiao);  // a strip key: not listed
  strip()->openActivity(FunctionType::PK);
  strip()->openActivity(FunctionType::TakeBibleActivity);
  strip()->openActivity(FunctionType::HERO_MISSION);
  strip()->openActivity(FunctionType::Tower);
  // Of the four listed keys only the tower glows, and it was opened last, so finding it in front
  // shows that glowing keys are moved ahead of the opening order.
  strip()->visibleBtnEffect(FunctionType::Tower, "", true);
  strip()->update();
  const auto& grid = layout()->dailyList();
  // Five keys were opened and one is not listed, which leaves 4 entries. At three to a page that
  // makes 2 pages, the first with 3 rows and the second with 1.
  EXPECT_EQ(grid->dataProvide().size(), 4u);
  EXPECT_EQ(grid->pageCount(), 2);
  auto shown = dailyShown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0]->entry.type, FunctionType::Tower);
  grid->setPageIndex(1);
  EXPECT_EQ(dailyShown().size(), 1u);
  // Goes through the grid's data and not its rows, so entries on the page not shown are checked
  // too.
  for (const auto& datum : grid->dataProvide()) {
    const auto* row = static_cast<const DailyActivity*>(datum.get());
    EXPECT_NE(row->entry.type, FunctionType::DanTiao);
    // Only one of the listed keys has an info text, taken here from the first entry of infos();
    // the others show an empty string.
    EXPECT_EQ(row->info, row->entry.type == FunctionType::TakeBibleActivity
                             ? ActivitiesWinView::infos().begin()->second
                             : "");
  }
  // A row holds the key's clip, its hover text and the enter label.
  grid->setPageIndex(0);
  const auto first = std::dynamic_pointer_cast<ActivitiesItem>(grid->itemList()[0]);
  // The row shows the entry's own clip and no copy: the clip's parent is the row's icon holder,
  // and its position is the row's offset within that holder.
  const auto clip = first->activity()->entry.mc;
  EXPECT_EQ(clip->parent(), first->getChild("_icon"));
  EXPECT_EQ(clip->x(), ActivitiesItem::ICON_X);
  EXPECT_EQ(clip->y(), ActivitiesItem::ICON_Y);
  EXPECT_EQ(text(*first, "_name"), first->activity()->entry.tip);
  EXPECT_EQ(text(*first, "_info"), "");

  // A removed key leaves the list at once.
  strip()->removeActivity(FunctionType::Tower);
  // The grid is the one fetched before the removal, so the open window updated its list in place:
  // 4 entries become 3.
  EXPECT_EQ(grid->dataProvide().size(), 3u);
}

TEST_F(ActivitiesWinViewTest, UnlocksOfALevelReachedInPlayListEachKeyOnceUnderItsOwnName) {
  showStrip();
  open();
  // Leaves the list to the two unlocked keys, which the exact comparison of names relies on.
  strip()->removeActivity(FunctionType::MiJi);
  // The announcement of a level-up switches on the arena and the tower; their buttons glow a
  // while later, as the player had a level before.
  ctrl.playerCtrl()->ownData->oldDatas[character::PlayerDetailAttrEnum::LEVEL] = core::Value(14);
  view->functionOpen()->openFunc(hud::FunctionEnum::SUPER_SPORT);
  view->functionOpen()->openFunc(hud::FunctionEnum::TOWER);
  loop.advance(hud::FunctionOpenView::GLOW_DELAY_MS);
  // The first pass checks the list that was updated while the window stood open, the second the
  // list filled by a new opening. Neither may show a key twice.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened);
    if (reopened) {
      window()->close();
      open();
    }
    std::vector<std::string> names;
    for (const auto& item : layout()->dailyList()->itemList()) {
      const auto row = std::dynamic_pointer_cast<ActivitiesItem>(item);
      if (row->activity() != nullptr && row->content()->visible())
        names.push_back(text(*row, "_name"));
    }
    // The order of the rows is not under test, so the names are sorted before comparing. Comparing
    // the whole vector also fails on a duplicate or a swapped name, which a search for each name
    // would miss.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"爬塔", "竞技场"}));
  }
}

TEST_F(ActivitiesWinViewTest, ARowButtonStartsTheKeyThroughTheStripWhichClosesTheWindow) {
  showStrip();
  // Opened before the window, so the row must come from the keys the strip already holds when the
  // window is built.
  strip()->openActivity(FunctionType::FamilyWar);
  open();
  game.clearReceived();
  // The key opened along with the strip is not removed in this test, so the type of row 0 is
  // asserted before its button is tapped.
  const auto row =
      std::dynamic_pointer_cast<ActivitiesItem>(layout()->dailyList()->itemList().at(0));
  ASSERT_EQ(row->activity()->entry.type, FunctionType::FamilyWar);
  tap(row->getChild("_btn"));
  EXPECT_FALSE(window()->inStage());
  const auto operations = sentUpToNow(familywar::Mod_FamilyWar::FAMILY_WAR_OPERATE.protocol_req);
  ASSERT_EQ(operations.size(), 1u);
  // Reading moves the position within the body, and the vector is const, so a copy is read.
  auto body = operations[0];
  EXPECT_EQ(body.readInt(), 1);
}

TEST_F(ActivitiesWinViewTest, TimedRowsStandFivePixelsApartShowTheirStateAndAreReused) {
  window()->visibleTimeAct = true;
  // A reference into the live data: the changes made to it further down are what the window sees
  // at checkUpdate().
  auto& list = data.active()->timeActivityList;
  // The remainder spreads the states 1, 2, 3, 0 over the ids in turn, so row i holds id i + 1 and
  // the first four rows cover four different states.
  for (int id = 1; id <= 12; ++id) list.push_back(timed(id, id % 4));
  // A state outside 0 to 3 must still get its row, hence 13 rows below.
  list.push_back(timed(13, 7));
  open();
  const auto& rows = layout()->timeRows();
  ASSERT_EQ(rows.size(), 13u);
  // Row 0 stands at y 0 and row i at i times the row height plus gap, so row 12 starts twelve
  // steps down.
  const double step = rows[0]->rowHeight() + ActivitiesWin::TIME_ROW_GAP;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->content()->y(), static_cast<double>(i) * step);
    EXPECT_EQ(rows[i]->content()->parent(), layout()->timeLayer());
  }
  struct Case {
    std::size_t row;
    bool button;
    const char* state;
  };
  // Row 3 holds id 4 in state 0, row 0 id 1 in state 1, row 1 id 2 in state 2 and row 2 id 3 in
  // state 3. Button and state text exclude each other, so the row with the button has no text to
  // compare and carries a null.
  for (const Case c : {Case{3, false, "未开启"}, Case{0, true, nullptr}, Case{1, false, "已结束"},
                       Case{2, false, "40级开启"}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(rows[c.row]->getChild("_btn")->visible(), c.button);
    EXPECT_EQ(rows[c.row]->getChild("_state")->visible(), !c.button);
    if (c.state != nullptr) {
      EXPECT_EQ(text(*rows[c.row], "_state"), c.state);
    }
  }
  EXPECT_EQ(text(*rows[0], "_name"), "活动1");
  EXPECT_EQ(text(*rows[0], "_times"), "周三20时00分");
  EXPECT_TRUE(layout()->timeLayer()->mask());  // longer than the area: masked and scrolled

  // A push of the list re-draws through the rows already made.
  const std::vector<ActTimeItem*> before = [&] {
    std::vector<ActTimeItem*> kept;
    for (const auto& row : rows) kept.push_back(row.get());
    return kept;
  }();
  list.resize(2);
  // Row 0 was the joinable one. Ending its activity must take the button away, which shows that a
  // reused row is drawn again and does not keep its old look.
  list[0].actState = ActiveData::OVER;
  window()->checkUpdate();
  ASSERT_EQ(layout()->timeRows().size(), 2u);
  // Any of the earlier rows will do; reuse need not keep a row at its former position.
  EXPECT_TRUE(std::find(before.begin(), before.end(), layout()->timeRows()[0].get()) !=
              before.end());
  EXPECT_EQ(layout()->timeLayer()->numChildren() >= 2, true);
  EXPECT_FALSE(layout()->timeRows()[0]->getChild("_btn")->visible());
}

TEST_F(ActivitiesWinViewTest, JoinsLeadByActivityId) {
  joinFamily();
  window()->visibleTimeAct = true;

  // The family war's sign-up and fights keep the window and show the family tab.
  data.active()->timeActivityList = {timed(7, ActiveData::OPEN)};
  open();
  // This join goes through the row's button, which shows because the state is OPEN. The cases
  // further down call joinTimeAct() directly with an id and a parameter and need no row.
  tap(layout()->timeRows().at(0)->getChild("_btn"));
  EXPECT_TRUE(window()->inStage());
  EXPECT_EQ(layout()->selectedTab(), ActivitiesWin::ACT_TYPE_FAMILY);
  EXPECT_TRUE(lit(ActivitiesWin::ACT_TYPE_FAMILY));

  // A world boss with its town goes there; without one the tip shows after the closing.
  // Entering the boss town shows the loading window.
  const std::string loading = std::string("assets/init_loading") + launcher::URI::MOVIE_SUFFIX;
  inPackage(loading, readFile(std::filesystem::path(VORN_ASSET_DIR) / loading));
  bool loadingReady = false;
  // The movie is loaded beforehand, so the loading window can be shown as soon as the boss town is
  // entered.
  view->loadResources({"InitLoading"},
                      std::make_shared<core::LoadResponder>([&] { loadingReady = true; }));
  ASSERT_TRUE(waitFor([&] { return loadingReady; }));
  ctrl.worldBossMapCtrl()->ownData = data.worldBoss();
  // The 105 in the boss entry is the value passed as the join's parameter and then found as the id
  // of the boss map. It has to be in the list before the join.
  data.worldBoss()->bossList().push_back(
      std::make_shared<timedevent::BossInfo>("", 0, 1, "1", "", 105, "-1"));
  window()->joinTimeAct(26, 105);
  EXPECT_FALSE(window()->inStage());
  EXPECT_EQ(view->bossMap()->id(), 105);
  // The boss map and the loading window are put away, so the next case starts from the activities
  // window alone.
  view->bossMap()->clear();
  view->getView<launcher::InitLoadingView>()->close();
  open();
  window()->joinTimeAct(26, -1);
  EXPECT_FALSE(window()->inStage());
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find(kBossClose), std::string::npos) << tips.back();

  // A betting round sends the war operation with the betting flag.
  open();
  game.clearReceived();
  window()->joinTimeAct(4, 0);
  EXPECT_FALSE(window()->inStage());
  const auto operations = sentUpToNow(familywar::Mod_FamilyWar::FAMILY_WAR_OPERATE.protocol_req);
  ASSERT_EQ(operations.size(), 1u);
  auto body = operations[0];
  EXPECT_EQ(body.readInt(), 1);

  // The pet duel's rounds open the duel window.
  open();
  window()->joinTimeAct(18, 0);
  EXPECT_FALSE(window()->inStage());
  EXPECT_TRUE(waitFor([&] { return view->dantiao()->inStage(); }));
  view->dantiao()->close();

  // An id without an action only closes.
  open();
  // The boss case has already left a tip, so the count is compared instead of expecting an empty
  // list.
  const std::size_t tipsBefore = tips.size();
  window()->joinTimeAct(31, 0);
  EXPECT_FALSE(window()->inStage());
  EXPECT_EQ(tips.size(), tipsBefore);
}

TEST_F(ActivitiesWinViewTest, TheNightmareIdsAskForTheTowersLayerBetweenTheWarAndTheDuel) {
  enum class Leads { FamilyTab, Nightmare, Duel };
  struct Case {
    int id;
    Leads leads;
  };
  // A layer set by the test, so the number read from the request body below can be traced to the
  // data and not to the join's parameter, which is 0.
  data.mengYan()->setCurrLayer(2);
  const int monsterList = timedevent::Mod_MengYan::REQUST_MONSTER_LIST.protocol_req;
  // Ids 14 to 17 ask for the layer, while 13 and 18 stand just outside that range on either side,
  // so a bound off by one fails.
  for (const Case c :
       {Case{13, Leads::FamilyTab}, Case{14, Leads::Nightmare}, Case{15, Leads::Nightmare},
        Case{16, Leads::Nightmare}, Case{17, Leads::Nightmare}, Case{18, Leads::Duel}}) {
    SCOPED_TRACE(c.id);
    open();
    loop.advance(kRepeatGuardMs);
    game.clearReceived();
    window()->joinTimeAct(c.id, 0);
    // Only the family tab case stays in the window; the nightmare and duel cases close it.
    EXPECT_EQ(window()->inStage(), c.leads == Leads::FamilyTab);
    const auto asked = sentUpToNow(monsterList);
    if (c.leads == Leads::Nightmare) {
      ASSERT_EQ(asked.size(), 1u);
      auto body = asked[0];
      EXPECT_EQ(body.readInt(), 2) << "the current layer";
    } else {
      EXPECT_TRUE(asked.empty());
    }
    if (c.leads == Leads::Duel) {
      EXPECT_TRUE(waitFor([&] { return view->dantiao()->inStage(); }));
      view->dantiao()->close();
    }
    // Still needed for id 13, whose join leaves the window open; for the other ids it is a
    // repeated close.
    window()->close();
  }
}

TEST_F(ActivitiesWinViewTest, ClosingAClosedWindowChangesNothing) {
  // The first close comes before any opening, when no layout has been built yet; the pair below
  // repeats a close after a real one.
  window()->close();
  EXPECT_FALSE(window()->inStage());
  EXPECT_FALSE(layout());
  open();
  window()->close();
  window()->close();
  EXPECT_FALSE(window()->inStage());
}

}  // namespace
}  // namespace activity
