/*
 * Plays both the user and the server around the tower's windows: taps and alert answers go in on
 * one side, reply frames on the other, and the tests read the display tree and the numbers of the
 * requests sent. Opening takes two steps, since show only asks and the window is built once result
 * has delivered the server's yes; enter does both. sentNumbers returns what was sent since its
 * last call and then forgets it, so tests also call it just to drop the requests of their set-up.
 * The layout may be used only after the tower has been entered.
 */
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "activity/ActivitiesView.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "fatecard/hand/MingPaiChaKanView.h"
#include "hud/FunctionType.h"
#include "launcher/Config.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"
#include "support/ReplyFrame.h"
#include "timedevent/MengYan.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanHelpView.h"
#include "timedevent/MengYanRank.h"
#include "timedevent/MengYanRankView.h"
#include "timedevent/MengYanType.h"
#include "timedevent/MengYanView.h"
#include "timedevent/Mod_MengYan.h"
#include "timedevent/RankItem.h"
#include "ui/SymbolParts.h"

namespace timedevent {
namespace {

using support::Request;

// The nightmare windows over the scripted game server with their three movies and the
// toolbar's page buttons in the package, and the tower's and the player's tables bound.
class MengYanViewTest : public shell::testing::HudFixture {
 protected:
  MengYanViewTest() {
    for (const char* stem :
         {"meng_yan", "meng_yan_rank", "meng_yan_help", "map", "mingpaiview", "ma_jiang"})
      packMovie(stem);
    core::Mod::Modules().at(character::Mod_Player::MODULE).bind(data);
    core::Mod::Modules().at(Mod_MengYan::MODULE).bind(data);
    ctrl.init(&data);
    ctrl.playerCtrl()->ownData = data.player();
    data.player()->playerId = kPlayerId;
    // Monster 1 is the only one with a row, so the monster reply further down uses that id for all
    // five places.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><Bonemonsters><Bonemonster id="1" name="山魈" bubble="来吧" model="N_gw_a"/>
        </Bonemonsters></Config>)");
    MengYanType::init();
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1994"><text><![CDATA[结束]]></text></Lang>
      <Lang id="1995"><text><![CDATA[离开?]]></text></Lang>
    </Langs></Language>)"));
    // An EXPECT, because the fatal assertions of GoogleTest return from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(loadResources({"ToolBar", "Map"}));
  }
  // This body runs before the base fixture is destroyed, so the tower is cleared while the
  // inherited members still exist.
  ~MengYanViewTest() override { tower->clear(); }

  // Result 31 or 30 from the server, once its reaction has run.
  void result(int code, int parameter) {
    platform::ByteArray body = littleEndian();
    body.writeInt(code);
    body.writeInt(parameter);
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    // Patched before the reply is sent, so the reply cannot arrive unheard.
    data.patch(character::Mod_Player::OperatorResult, counted);
    game.send(support::replyFrame(character::Mod_Player::OperatorResult.protocol_res, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    // Withdrawn here because the listener refers to the local count, which ends with this call.
    data.cancelPatch(character::Mod_Player::OperatorResult, counted);
  }
  // The requests that show sent stay in the server's record; a test that checks numbers afterwards
  // drops them first with sentNumbers.
  void enter() {
    tower->show();
    result(core::OperatorResult::MENG_YAN_CAN_ENTER_RESULT, 1);
    ASSERT_TRUE(waitFor([&] { return tower->inStage(); }));
  }
  // Returns the numbers of the requests since the last call, in order. A marker request goes out
  // behind them, and as the connection keeps the order, everything before it has arrived once the
  // marker is last. That makes an empty result a proof that nothing was sent, with no guess at how
  // long to wait.
  std::vector<int> sentNumbers() {
    loop.advance(201);
    data.call(character::Mod_Player::RequestActiveValue, {}, {}, false);
    const int marker = character::Mod_Player::RequestActiveValue.protocol_req;
    std::vector<int> numbers;
    EXPECT_TRUE(waitFor([&] {
      // Each poll splits the whole record again, so the list starts over, or the numbers would
      // pile up.
      numbers.clear();
      for (const Request& request : support::splitRequests(game.received())) {
        numbers.push_back(request.number);
      }
      return !numbers.empty() && numbers.back() == marker;
    }));
    game.clearReceived();
    // Takes the marker off; after a wait that read nothing there is none to take.
    if (!numbers.empty()) numbers.pop_back();
    return numbers;
  }
  std::shared_ptr<platform::MovieClip> digit(const char* name) {
    const auto number =
        ui::requirePart<platform::DisplayObjectContainer>(*tower->layout(), "_McNum");
    return ui::requirePart<platform::MovieClip>(*number, name);
  }
  // The layer as the digit clips show it: the text on each shown clip's current frame.
  std::string layerShown() {
    std::string shown;
    for (const char* name : {"_Ten", "_Abit"}) {
      const auto clip = digit(name);
      // The tens clip comes first and is skipped while hidden, so a one-digit layer gives one
      // digit.
      if (!clip->visible()) continue;
      for (int i = 0; i < clip->numChildren(); ++i) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(clip->getChildAt(i));
        if (field && field->visible()) shown += field->text();
      }
    }
    return shown;
  }
  std::string text(const char* name) {
    return ui::requirePart<platform::TextField>(*tower->layout(), name)->text();
  }
  static std::vector<MengYanRankRow> rows(int count) {
    std::vector<MengYanRankRow> list;
    for (int i = 0; i < count; ++i) {
      MengYanRankRow row;
      row.rank = i + 1;
      row.name = "玩家" + std::to_string(i);
      // The second row is the player's own, so a list needs two rows to hold one.
      row.isself = i == 1;
      row.sex = 1 + i % 2;
      list.push_back(row);
    }
    return list;
  }

  // Member initialisers run before the constructor's body, so fetching the window cannot depend on
  // the tables filled there.
  std::shared_ptr<MengYanView> tower = view->mengYan();
};

TEST_F(MengYanViewTest, ShowAsksForTheLayerAndOnlyTheServersYesBuildsTheWindow) {
  data.mengYan()->setCurrLayer(2);
  tower->show();
  // Two requests go out, in this order, and the window stays off the stage until the answer.
  EXPECT_EQ(sentNumbers(), (std::vector<int>{991, 996}));
  EXPECT_FALSE(tower->inStage());
  result(core::OperatorResult::MENG_YAN_CAN_ENTER_RESULT, 1);
  ASSERT_TRUE(waitFor([&] { return tower->inStage(); }));
  EXPECT_TRUE(tower->layout()->shownSlots().empty()) << "the monsters wait for their reply";
  platform::ByteArray monsters = littleEndian();
  monsters.writeInt(2);
  monsters.writeInt(5);
  // Five times the same monster: the slots go by position, so equal ids still fill all five.
  for (const int id : {1, 1, 1, 1, 1}) monsters.writeByte(id);
  monsters.writeUnsignedInt(60);
  game.send(support::replyFrame(Mod_MengYan::REQUST_MONSTER_LIST.protocol_res, monsters.bytes()));
  ASSERT_TRUE(waitFor([&] { return tower->layout()->shownSlots().size() == 5; }));
  EXPECT_EQ(tower->layout()->shownSlots(), (std::vector<int>{0, 1, 2, 3, 4}));

  // Shown: asking again sends nothing.
  tower->show();
  // This covers everything since the check above, so building the window and filling its slots
  // sent nothing either.
  EXPECT_TRUE(sentNumbers().empty());
}

TEST_F(MengYanViewTest, ARefusedEntryShowsTheBoxAndClosesAShownWindowWhenAcknowledged) {
  // The refusal comes with no window open, so acknowledging it has nothing to close and no layout
  // has been built.
  result(core::OperatorResult::MENG_YAN_CAN_ENTER_RESULT, 0);
  EXPECT_EQ(alertText(), "梦魇活动每天只能参与一次!");
  answerAlert("_yes");
  EXPECT_FALSE(tower->inStage());
  EXPECT_FALSE(tower->layout());

  enter();
  // Drops the requests of the entry, so the last check sees only the one sent on closing.
  sentNumbers();
  result(core::OperatorResult::MENG_YAN_CAN_ENTER_RESULT, 0);
  answerAlert("_yes");
  EXPECT_FALSE(tower->inStage());
  EXPECT_EQ(sentNumbers(), std::vector<int>{999});
}

TEST_F(MengYanViewTest, TheLayerNumberShowsItsTwoDigitsOrOne) {
  enter();
  MengYanController::Infos info;
  info.layer = 12;
  tower->layout()->updateCurrInfo(info);
  EXPECT_TRUE(digit("_Ten")->visible());
  // Frames count from 1, so a digit stands on the frame one above it: 12 shows frames 2 and 3, and
  // 7 shows frame 8. The units digit stands at 20 beside a tens digit and moves to 10 when alone.
  EXPECT_EQ(digit("_Ten")->currentFrame(), 2);
  EXPECT_EQ(digit("_Abit")->currentFrame(), 3);
  EXPECT_EQ(digit("_Abit")->x(), 20);
  info.layer = 7;
  tower->layout()->updateCurrInfo(info);
  EXPECT_FALSE(digit("_Ten")->visible());
  EXPECT_EQ(digit("_Abit")->currentFrame(), 8);
  EXPECT_EQ(digit("_Abit")->x(), 10);
}

TEST_F(MengYanViewTest, TheDigitsShowTheLayerNumberAsItChanges) {
  enter();
  MengYanController::Infos info;
  // Reads the text on the frames, where the test above checks only their numbers. The steps cross
  // from 9 to 10 and end by going from 12 back to 3, where a tens digit left standing would show.
  for (const auto& [layer, shown] : std::vector<std::pair<int, std::string>>{
           {1, "1"}, {2, "2"}, {9, "9"}, {10, "10"}, {12, "12"}, {3, "3"}}) {
    info.layer = layer;
    tower->layout()->updateCurrInfo(info);
    EXPECT_EQ(layerShown(), shown) << layer;
  }
}

TEST_F(MengYanViewTest, ARunOutTimeReadsZeroAndAPassedTowerShowsItsMarkInsteadOfMonsters) {
  enter();
  tower->layout()->endTimeSec(0);
  // The clock is now past the end time, so the time left would be negative, and the text must stop
  // at zero.
  loop.advance(5000);
  tower->layout()->tick(16);
  EXPECT_EQ(text("_TxtTimeLeft"), "00:00:00");

  data.mengYan()->historyLayer = MengYanData::MAX_LAYER_INDEX;
  tower->layout()->bShowingRuYan(false);
  // Kept for comparison: update hides the layer that holds the monsters but must leave its slots
  // as they are.
  const auto shownBefore = tower->layout()->shownSlots();
  tower->update();
  EXPECT_TRUE(ui::requirePart(*tower->layout(), "_McPass")->visible());
  EXPECT_FALSE(tower->layout()->monsterLayer()->visible());
  EXPECT_EQ(tower->layout()->shownSlots(), shownBefore);
}

TEST_F(MengYanViewTest, TheTrueMonsterStandsAloneAndSaysNothing) {
  enter();
  // Setting the flag on the model is enough; the window follows without a call from here.
  data.mengYan()->setIsTrue(true);
  EXPECT_EQ(tower->layout()->shownSlots(), std::vector<int>{tower->pickedPos()});
  EXPECT_TRUE(tower->layout()->bShowingRuYan());
  // A monster list meanwhile changes nothing.
  tower->update();
  EXPECT_EQ(tower->layout()->shownSlots().size(), 1u);
  // Three full delays of frames go by, so the silence is not just a line that was not due yet.
  for (int frame = 0; frame < MengYan::sayDelay * 3; ++frame) tower->layout()->tick(16);
  EXPECT_EQ(tower->layout()->lastSpeaker(), -1);
}

TEST_F(MengYanViewTest, YesToTheQuestionLeavesWithTheLeaveRequestAndClosesRankingAndHelp) {
  enter();
  view->mengYanHelp()->show();
  ASSERT_TRUE(waitFor([&] { return view->mengYanHelp()->inStage(); }));
  view->mengYanRank()->show();
  ASSERT_TRUE(waitFor([&] { return view->mengYanRank()->inStage(); }));
  EXPECT_FALSE(view->mengYanHelp()->inStage()) << "the ranking closes the help";
  EXPECT_TRUE(tower->inStage()) << "a super window stays under ordinary ones";
  // Cleared after all the windows are open. The check at the end then finds a single request,
  // which also shows that answering no sent nothing.
  sentNumbers();

  tap(ui::requirePart(*tower->layout(), "_btnCloseTop"));
  EXPECT_EQ(alertText(), "离开?");
  answerAlert("_no");
  EXPECT_TRUE(tower->inStage());
  tap(ui::requirePart(*tower->layout(), "_btnCloseTop"));
  answerAlert("_yes");
  EXPECT_FALSE(tower->inStage());
  EXPECT_FALSE(view->mengYanRank()->inStage());
  EXPECT_EQ(sentNumbers(), std::vector<int>{999});
}

TEST_F(MengYanViewTest, TheFunctionBarsFateCardButtonOpensTheHandAsTheToolbarDoes) {
  enter();
  tap(ui::requirePart(*tower->layout(), "_FunctionBarBtn"));
  // Set to the opposite of what the tap should leave, so the check below passes only if the tap
  // changed it.
  fatecard::MingPaiChaKanView::open_by_npc() = true;
  const auto& bar = tower->layout()->functionLayer();
  EXPECT_TRUE(bar->visible());
  tap(bar->getChildByName("_BtnVodai"));
  EXPECT_FALSE(fatecard::MingPaiChaKanView::open_by_npc()) << "the hand opens as the toolbar's";
  const auto hand = view->mingpaichakan();
  EXPECT_TRUE(waitFor([&] { return hand->inStage(); }));
  EXPECT_TRUE(tower->inStage()) << "an ordinary window opens above the super window";
  hand->close();
}

TEST_F(MengYanViewTest, TheRankingPagesSixRowsReplacesThemAndDrawsTheOwnInYellow) {
  const auto ranking = view->mengYanRank();
  ranking->show();
  ASSERT_TRUE(waitFor([&] { return ranking->inStage(); }));
  const auto& layout = ranking->layout();
  layout->update(rows(7));
  // Seven rows at six a page need a second page for the last one.
  EXPECT_EQ(layout->pages()->pageCount(), 2);
  EXPECT_EQ(layout->pages()->items().size(), 7u);
  const auto name = [&](std::size_t row) {
    std::string html =
        ui::requirePart<platform::TextField>(*layout->rows()[row], "_Name")->htmlText();
    // Upper case makes the search independent of how the markup writes its hex digits. The cast is
    // needed because the name's UTF-8 bytes can be negative as char, which toupper does not
    // accept.
    for (char& c : html) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return html;
  };
  // Index 1 is the row that the helper marks as the player's own.
  EXPECT_NE(name(1).find(RankItem::OWN_COLOUR), std::string::npos) << name(1);
  EXPECT_NE(name(0).find(RankItem::COLOUR), std::string::npos) << name(0);

  // An empty list must remove the seven rows and leave no page at all, not one blank page.
  layout->update({});
  EXPECT_TRUE(layout->pages()->items().empty());
  EXPECT_EQ(layout->pages()->pageCount(), 0);

  view->mengYanHelp()->show();
  ASSERT_TRUE(waitFor([&] { return view->mengYanHelp()->inStage(); }));
  EXPECT_FALSE(ranking->inStage()) << "the help closes the ranking";
}

TEST_F(MengYanViewTest, TheOpenPushLightsTheStripAndItsEndClosesTheWindowWithTheNotice) {
  // Called before the server's push, so that the tower reacts to it without having been shown.
  tower->initListener();
  platform::ByteArray open = littleEndian();
  open.writeByte(1);
  game.send(support::replyFrame(Mod_MengYan::UPDATE_IS_OPEN.protocol_res, open.bytes()));
  ASSERT_TRUE(waitFor([&] { return data.mengYan()->isOpen; }));
  EXPECT_TRUE(view->activities()->highlighted(hud::FunctionType::MengYan));
  enter();
  sentNumbers();
  platform::ByteArray closed = littleEndian();
  closed.writeByte(0);
  game.send(support::replyFrame(Mod_MengYan::UPDATE_IS_OPEN.protocol_res, closed.bytes()));
  // No tap and no question here: the server's push alone takes the window down.
  ASSERT_TRUE(waitFor([&] { return !tower->inStage(); }));
  EXPECT_EQ(alertText(), "结束");
  // The client still sends the leave request when it was the server that ended the event.
  EXPECT_EQ(sentNumbers(), std::vector<int>{999});
}

}  // namespace
}  // namespace timedevent
