/*
 * Drives the daily guide window from outside: the tests open it over a small config, tap parts of
 * its movie, and check what is drawn and which requests reach the loopback server. The fixture
 * loads texts and tables, ties the controllers to the shared data and connects. Opening sends the
 * count request; countsReply answers it and waits for the redraw. The helpers go through layout(),
 * which is empty once the window has closed, so they need an open window. sent() hands over what
 * came since its last call, so a test can call it once to drop the opening's request.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameWindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/mvc/registry/Controller.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "progress/MiJiType.h"
#include "progress/Mod_MiJi.h"
#include "progress/guide/MiJi.h"
#include "progress/guide/MiJiController.h"
#include "progress/guide/MiJiExplain.h"
#include "progress/guide/MiJiExplainBox.h"
#include "progress/guide/MiJiInfo.h"
#include "progress/guide/MiJiMain.h"
#include "progress/guide/MiJiMainBox.h"
#include "progress/guide/MiJiTypeBox.h"
#include "progress/guide/MiJiView.h"
#include "shell/paging/PageContainer.h"
#include "shell/stepper/NumStepper.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "ui/Button.h"
#include "ui/DialogBox.h"
#include "ui/Symbol.h"
#include "ui/SymbolParts.h"

namespace progress {
namespace {

using support::Request;

// Category 0 holds seven entries (two pages of icons): the purchase of action points (18), the
// answer quiz, a window name no getter has, a family entry, a closed tower entry (9) and two
// more; category 1 holds one entry.
constexpr const char* kConfig = R"(<Config>
  <Vips><Vip level="0" exp="0" buyActionPointTimes="5" buyMoneyTimes="3"/></Vips>
  <MiJiTypes><MiJiType id="0" name="日常" desc="每日必做"/><MiJiType id="1" name="活动" desc="限时"/>
  </MiJiTypes>
  <MiJis>
    <MiJi id="18" type="0" name="体力" star="2" openCondition="0" openValue="1" targetUi="1" desc="买体力" btnLabel="购买"/>
    <MiJi id="40" type="0" name="答题" star="3" openCondition="0" openValue="1" targetUi="answer" desc="答题" btnLabel="答题"/>
    <MiJi id="41" type="0" name="无名" star="1" openCondition="0" openValue="1" targetUi="nowhere" desc="无" btnLabel="前往"/>
    <MiJi id="31" type="0" name="上香" star="3" openCondition="1" openValue="2" targetUi="clifford" desc="上香" btnLabel="上香"/>
    <MiJi id="9" type="0" name="爬塔" star="4" openCondition="0" openValue="22" targetUi="towerExt" desc="爬塔说明" btnLabel="爬塔"/>
    <MiJi id="42" type="0" name="打坐" star="0" openCondition="0" openValue="1" targetUi="0" desc="打坐" btnLabel="打坐"/>
    <MiJi id="43" type="0|1" name="两类" star="5" openCondition="0" openValue="1" targetUi="vip" desc="两类说明" btnLabel="前往"/>
  </MiJis>
</Config>)";

// The placeholder $<1> is escaped because this text is plain XML and not CDATA. Filled with the
// openValue 2 of entry 31, it becomes 家族2级开启.
constexpr const char* kLang =
    "<Language><Langs>"
    "<Lang id=\"2010\"><text>加载秘籍</text></Lang>"
    "<Lang id=\"2013\"><text>级开启</text></Lang>"
    "<Lang id=\"2014\"><text>家族$&lt;1&gt;级开启</text></Lang>"
    "<Lang id=\"2015\"><text>未开启</text></Lang>"
    "</Langs></Language>";

// The daily guide window over its built stand-in movie, its requests read by a loopback
// server; a level 10 player without a family.
class MiJiViewTest : public shell::testing::GameWindowFixture {
 protected:
  // The config has to be stored before MiJiType::init and VIPType::init, which take no argument
  // and build their tables from it. Connecting also belongs here, because opening the window
  // already sends a request.
  MiJiViewTest() {
    packMovie("miji");
    core::LangManager::init(platform::Xml::parse(kLang));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    MiJiType::init();
    character::VIPType::init();
    data.registerTables();
    // Together with kConfig these two values give rows of both kinds: entries with openValue 1 are
    // open, entry 9 is closed by the level and entry 31 by the lack of a family.
    data.player()->roleInfo.level = 10;
    data.player()->roleInfo.familyid = core::DataUtils::GUID_INVALID;
    // The controllers share the objects held by data, so a test that changes data.player() changes
    // what the window decides on.
    ctrl.playerCtrl()->ownData = data.player();
    ctrl.miJiCtrl()->ownData = data.miJi();
    EXPECT_TRUE(support::connectClient(loop, data, game));
    // The explanation page's page container takes its page button from the toolbar's movie.
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }

  std::shared_ptr<MiJiView> window() { return view->miji(); }
  std::shared_ptr<MiJi> layout() { return window()->layoutObject(); }
  void open() { showWindow(*window()); }
  // Matches the protocol number alone; the body of a request is not looked at.
  static int count(const std::vector<Request>& requests, int number) {
    return static_cast<int>(
        std::count_if(requests.begin(), requests.end(),
                      [number](const Request& r) { return r.number == number; }));
  }
  // Reply 1006 with 2 and 5 at positions 0 and 1, then waits for the redraw it sets off.
  void countsReply() {
    // The body is NUM_PARAM_COUNT little-endian integers, zero after the first two. Row 18 draws
    // positions 0 and 1 as used and allowed, hence 2/5.
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    for (int position = 0; position < MiJiData::NUM_PARAM_COUNT; ++position) {
      body.writeInt(position == 0 ? 2 : position == 1 ? 5 : 0);
    }
    game.send(support::replyFrame(Mod_MiJi::REQUEST_DATA.protocol_res, body.bytes()));
    // A failed ASSERT leaves this helper but not the calling test, which runs on after a timeout.
    ASSERT_TRUE(waitFor([&] { return num(row(18)) == "2/5"; }));
  }
  // Searches the rows on each call instead of caching them, so it follows a change of category. An
  // id that is not listed throws, which ends the test at the lookup.
  MiJiMainBox& row(int id) {
    for (const auto& box : layout()->mainPage()->rows()) {
      if (box->data()->id == id) return *box;
    }
    throw std::logic_error("no row " + std::to_string(id));
  }
  static std::string text(const core::BaseSpritePane& pane, const char* name) {
    return ui::requirePart<platform::TextField>(pane, name)->text();
  }
  static std::string num(const MiJiMainBox& box) { return text(box, "_TxtNum"); }
  static platform::DisplayObjectContainerPtr goControl(const MiJiMainBox& box) {
    return ui::requirePart<platform::DisplayObjectContainer>(box, "_McGoto");
  }
  static std::string goLabel(const MiJiMainBox& box) {
    return ui::requirePart<platform::TextField>(*goControl(box), "_Txt")->text();
  }
  // Live needs all three signs at once: the control takes the mouse, carries no filter and shows
  // its button. An expected false therefore passes as soon as one of them is missing.
  static bool goLive(const MiJiMainBox& box) {
    const auto control = goControl(box);
    return control->mouseEnabled() && control->filters().empty() &&
           ui::requirePart(*control, "_btn")->visible();
  }
  // Taps the inner button without asking goLive first, so the row should be an open one.
  void goTo(int id) { tap(ui::requirePart(*goControl(row(id)), "_btn")); }
};

TEST_F(MiJiViewTest, OpeningAsksTheCountsAndListsTheFirstCategory) {
  open();
  EXPECT_EQ(count(sent(), Mod_MiJi::REQUEST_DATA.protocol_req), 1);

  ASSERT_EQ(layout()->typeBoxes().size(), 2u);
  EXPECT_TRUE(layout()->typeBoxes()[0]->selected());
  // The seven include entry 43, whose type 0|1 places it in both categories.
  EXPECT_EQ(layout()->mainPage()->rows().size(), 7u);
  EXPECT_EQ(ui::requirePart<platform::TextField>(*layout()->mainPage(), "_Txt")->text(),
            "每日必做");
  // Until the reply the server-counted entries show the local text.
  EXPECT_EQ(num(row(18)), "--");
  // The star value 5 of entry 43 is shown as frame 5 of the clip.
  EXPECT_EQ(ui::requirePart<platform::MovieClip>(row(43), "_McStar")->currentFrame(), 5);
  // A second show while open sends nothing.
  window()->show();
  // The first sent() already took the opening's request, so an empty result means that show()
  // added none.
  EXPECT_TRUE(sent().empty());
}

TEST_F(MiJiViewTest, TheCountReplyRedrawsAndClosedEntriesShowDashesAndTheirLabel) {
  open();
  countsReply();
  EXPECT_TRUE(goLive(row(18)));
  // An open row shows its btnLabel. A closed row puts its condition there instead: 22 followed by
  // text 2013, or text 2014 with the family level filled in.
  EXPECT_EQ(goLabel(row(18)), "购买");
  // Level 10 is below the tower's 22: closed, greyed, its level label.
  EXPECT_EQ(num(row(9)), "--");
  EXPECT_FALSE(goLive(row(9)));
  EXPECT_EQ(goLabel(row(9)), "22级开启");
  EXPECT_EQ(ui::requirePart<platform::TextField>(*goControl(row(9)), "_Txt")->textColor(),
            MiJiMainBox::CLOSED_COLOR);
  // No family: the family entry is closed with the family label.
  EXPECT_FALSE(goLive(row(31)));
  EXPECT_EQ(goLabel(row(31)), "家族2级开启");
}

TEST_F(MiJiViewTest, BuyingActionPointsKeepsTheGuideOpenAndAsksTheCountsAgain) {
  open();
  // Drops the count request of the opening; otherwise the count of REQUEST_DATA below would be 2.
  sent();
  goTo(18);
  const auto requests = sent();
  EXPECT_EQ(count(requests, character::Mod_Player::BUY_POWER.protocol_req), 1);
  EXPECT_EQ(count(requests, Mod_MiJi::REQUEST_DATA.protocol_req), 1);
  EXPECT_TRUE(window()->inStage());
  // No count reply came before this one, so row 18 still shows dashes and the wait proves that the
  // open window takes the new counts.
  countsReply();
}

TEST_F(MiJiViewTest, AWindowTargetClosesTheGuideAlsoWhenRefused) {
  struct Case {
    int id;
    const char* tip;
  };
  // Uses up the day's answers, so entry 40 is refused with its own message. Entry 41 has a target
  // without a getter; its null tip means that just the number of messages is checked.
  data.player()->roleInfo.answerNumUsed = character::PlayerData::Answer_Max_One_Day;
  for (const Case& c : {Case{40, "今天答题次数已用完"}, Case{41, nullptr}}) {
    SCOPED_TRACE(c.id);
    tips.clear();
    // Each round needs a fresh opening, because the round before it closed the window.
    open();
    goTo(c.id);
    EXPECT_FALSE(window()->inStage());
    EXPECT_FALSE(layout());
    // Must stop the test on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(tips.size(), 1u);
    if (c.tip != nullptr) {
      EXPECT_NE(tips.front().find(c.tip), std::string::npos) << tips.front();
    }
  }
}

TEST_F(MiJiViewTest, TheExplanationPagePagesSevenEntriesFiveAtATime) {
  open();
  // The tab called _btnMain leads to MODE_EXPLAIN and _BtnExplain leads back to MODE_MAIN, the
  // reverse of what the names suggest.
  tap(layout()->getChild("_btnMain"));
  EXPECT_EQ(layout()->mode(), IMiJi::MODE_EXPLAIN);
  const auto& page = layout()->explainPage();
  EXPECT_TRUE(page->visible());
  EXPECT_FALSE(layout()->mainPage()->visible());
  ASSERT_EQ(page->icons().size(), 7u);
  // Seven icons at five a page make two pages, of five and two. The stepper counts from 0, so its
  // value equals the page index.
  EXPECT_EQ(page->pages()->pageCount(), 2);
  EXPECT_EQ(page->stepper()->minnum(), 0);
  EXPECT_EQ(page->stepper()->value(), 0);
  EXPECT_TRUE(page->icons()[0]->selected());
  EXPECT_EQ(page->selected()->id, 18);
  // The value is set by code and not by a tap, so the test sends the CHANGE event from the
  // stepper's content itself. Page 1 is the second page.
  page->stepper()->setValue(1);
  page->stepper()->content()->dispatchEvent(platform::Event(platform::Event::CHANGE, true));
  EXPECT_EQ(page->pages()->pageIndex(), 1);
  // Back to the overview by the other tab.
  tap(layout()->getChild("_BtnExplain"));
  EXPECT_EQ(layout()->mode(), IMiJi::MODE_MAIN);
  EXPECT_TRUE(layout()->mainPage()->visible());
}

TEST_F(MiJiViewTest, AClosedRowOpensItsExplanationWithAGreyedGoButton) {
  open();
  // The tap lands on the row's name and not on its go control, which is closed for entry 9; the
  // page must then select that entry and not the first icon.
  tap(ui::requirePart(row(9), "_TxtName"));
  EXPECT_EQ(layout()->mode(), IMiJi::MODE_EXPLAIN);
  const auto& page = layout()->explainPage();
  ASSERT_NE(page->selected(), nullptr);
  EXPECT_EQ(page->selected()->id, 9);
  const auto go = ui::requirePart<ui::Button>(*page, "_BtnGo");
  // The button keeps the btnLabel here, while the row in the overview replaces it with the level
  // condition. The closed state shows in the disabled mouse.
  EXPECT_EQ(go->text(), "爬塔");
  EXPECT_FALSE(go->mouseEnabled());
  EXPECT_EQ(ui::requirePart<platform::TextField>(
                *ui::requirePart<platform::DisplayObjectContainer>(*page, "_McTxt"), "_Txt")
                ->text(),
            "爬塔说明");
}

TEST_F(MiJiViewTest, AnotherCategoryListsItsEntriesAndClosingReleasesTheLayout) {
  open();
  tap(layout()->typeBoxes()[1]->Instance());
  EXPECT_TRUE(layout()->typeBoxes()[1]->selected());
  EXPECT_FALSE(layout()->typeBoxes()[0]->selected());
  ASSERT_EQ(layout()->mainPage()->rows().size(), 1u);
  // Entry 43 again, this time through the second part of its type 0|1.
  EXPECT_EQ(layout()->mainPage()->rows()[0]->data()->id, 43);
  // Closes through the dialog's own close symbol, so the route from the click to the release of
  // the layout is covered and not just a direct call.
  tap(std::static_pointer_cast<platform::DisplayObject>(
      ui::requirePart<ui::DialogBox>(*layout(), "_Win")->closeSymbol()));
  EXPECT_FALSE(window()->inStage());
  EXPECT_FALSE(layout());
  // The next opening starts again on the first category.
  open();
  EXPECT_TRUE(layout()->typeBoxes()[0]->selected());
  EXPECT_EQ(layout()->mainPage()->rows().size(), 7u);
}

}  // namespace
}  // namespace progress
