/*
 * Runs the caves window and the king window against a loopback connection: a test pushes server
 * packets in, taps display objects and compares the integers the client sent back. DragonViewTest
 * covers the caves, and DragonKingViewTest inherits its helpers for the king, whose window keeps
 * its own layout. In an expected request the first number tells the kind and the rest are its
 * fields. Reading sent() also empties the record, so where it is called decides which requests the
 * next check sees. Delays and animations move only as far as a test advances the loop.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DragonFixture.h"
#include "activity/ActivitiesView.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/FilterUtils.h"
#include "hud/FunctionType.h"
#include "loot/dragon/Dragon.h"
#include "loot/dragon/DragonHelp.h"
#include "loot/dragon/DragonHelpView.h"
#include "loot/dragon/DragonKingView.h"
#include "loot/dragon/DragonMc.h"
#include "loot/dragon/DragonView.h"
#include "loot/dragon/ItemBox.h"
#include "loot/dragon/Role.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "support/Frames.h"

namespace loot {
namespace {

using testing::DragonBody;
using testing::kStone;
using Ints = std::vector<std::vector<std::int32_t>>;

// The caves window over the built stand-in movie, fed over loopback; cave 1 is current.
class DragonViewTest : public testing::DragonFixture {
 protected:
  DragonViewTest() {
    packMovie("dragon");
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns from the function, which
    // a constructor does not allow in that form.
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }
  ~DragonViewTest() override {
    // Some tests end with the window already closed, so it is closed here only while it is still
    // on stage.
    if (window()->inStage()) window()->close();
  }

  std::shared_ptr<DragonView> window() { return view->dragon(); }
  // Dereferences without a check, so call it only once the window has been shown and waited for.
  Dragon& layout() { return *window()->layoutObject(); }
  // Opens the window and answers the ask: caves 1 and 2 open, `level` current with its dragon.
  void open(int level = 1, int state = 0, int hp = 1000) {
    // The window reaches the stage some loop turns after show(), hence the wait before any packet
    // is pushed. A failed ASSERT in here leaves this helper, not the calling test.
    window()->show();
    ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
    // The cave flags are indexed by cave number: {0, 1, 1} has caves 1 and 2 open, while {0, 0, 1}
    // leaves cave 1 shut.
    push(Mod_Dragon::UPDATE_CAVE_LIST, DragonBody().caves({0, 1, 1}, level, state, hp));
    push(Mod_Dragon::FIGHT_RESULT, DragonBody().i32(level).i32(state).i32(hp));
    // Throws away the requests made by opening, so that a test starts from an empty record.
    sent();
  }
  // Sends the double click alone, with no single click before it, so listeners for plain clicks
  // stay out of the result.
  static void doubleTap(const platform::DisplayObjectPtr& target) {
    target->dispatchEvent(platform::MouseEvent(platform::MouseEvent::DOUBLE_CLICK, true));
  }
  std::string panelValue(const char* panel) { return panelValue(layout(), panel); }
  // Needs a panel whose m_ProgressBar is a container holding the text field PB_ValueText. The text
  // reads as life over full life, such as "200/1000".
  static std::string panelValue(const Dragon& window, const char* panel) {
    const auto bar = window.headPanel(panel)->getChildByName("m_ProgressBar");
    const auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(bar.get());
    return std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("PB_ValueText"))
        ->text();
  }
};

TEST_F(DragonViewTest, OpeningAsksOnceAndEntersTheCaveTheServerNames) {
  window()->show();
  ASSERT_TRUE(waitFor([&] { return window()->inStage(); }));
  push(Mod_Dragon::UPDATE_CAVE_LIST, DragonBody().caves({0, 1, 1}, 2, 0, 2000));
  // {0} is the ask made on opening. {2, 2} is the entry into cave 2, which follows from the list
  // naming that cave as current.
  EXPECT_EQ(sent(), (Ints{{0}, {2, 2}}));
  // The cave list alone does not count as the answer; the fight result completes it.
  EXPECT_FALSE(window()->answered());
  push(Mod_Dragon::FIGHT_RESULT, DragonBody().i32(2).i32(0).i32(2000));
  EXPECT_TRUE(window()->answered());
  EXPECT_EQ(layout().figures().size(), 2u);
  window()->show();
  EXPECT_EQ(sent(), Ints{}) << "showing it open only redraws";
}

TEST_F(DragonViewTest, FiguresFollowTheStylesKeepingTheSameOnes) {
  open(1);
  ASSERT_EQ(layout().figures().size(), 3u);
  // Both handles are copied before the redraw, so the old figures can still be compared and
  // inspected after the list has changed.
  const auto kept = layout().figures()[0];
  const auto gone = layout().figures()[2];
  push(Mod_Dragon::FIGHT_RESULT, DragonBody().i32(2).i32(0).i32(2000));
  const auto& figures = layout().figures();
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0], kept) << "style 1 stays";
  EXPECT_EQ(figures[1]->attackId(), 4);
  EXPECT_EQ(figures[1]->pose(), "JumpRole");
  // Leaving the list is not enough: the dropped figure must also be off the display tree.
  EXPECT_EQ(gone->content()->parent(), nullptr);
}

TEST_F(DragonViewTest, TheGridShowsEveryDropAndPicksBySlot) {
  open();
  push(Mod_Dragon::UPDATE_DROP_LIST, DragonBody().drops({2, 15, 40, 89}, kStone));
  // Ninety slots on eight pages fit twelve to a page: 90 / 12 is 7.5, rounded up to 8.
  EXPECT_EQ(layout().grid()->pageCount(), 8) << "all ninety slots";
  EXPECT_EQ(model()->dropList().size(), 90u) << "the model's list stays whole";
  // Page index 1 begins at slot 12, so item 3 is slot 12 + 3 = 15, which holds a drop, and item 4
  // is slot 16, which is empty.
  layout().grid()->setPageIndex(1);
  doubleTap(layout().grid()->itemList()[3]->content());
  doubleTap(layout().grid()->itemList()[4]->content());
  EXPECT_EQ(sent(), (Ints{{4, kStone, 15}})) << "the empty box picks nothing";
  tap(layout().getChild("_btnAutoPickUp"));
  // Automatic picking sends one request per drop from the highest slot down. Slot 15 is asked for
  // again because no new drop list has arrived since the double click.
  EXPECT_EQ(sent(), (Ints{{4, kStone, 89}, {4, kStone, 40}, {4, kStone, 15}, {4, kStone, 2}}));
}

TEST_F(DragonViewTest, TheBigDragonGreysTheLittlePanelAndHidesItsLife) {
  // Set before opening, so the cave buttons are drawn for a level 25 player.
  data.player()->level = 25;
  open(1, 1, 1500);
  // In state 1 the 1500 hit points belong to the big dragon, so the little one's panel is blanked
  // to "0/0".
  EXPECT_EQ(panelValue("_mcDragonInfo"), "0/0");
  // True only for exactly one filter, and that one a colour matrix equal to the grey one; an extra
  // filter would fail the check as well.
  const auto greyed = [](const platform::DisplayObjectPtr& object) {
    const auto& filters = object->filters();
    const auto* matrix = filters.size() == 1
                             ? dynamic_cast<platform::ColorMatrixFilter*>(filters[0].get())
                             : nullptr;
    return matrix && matrix->matrix == core::FilterUtils::filterGray2()->matrix;
  };
  EXPECT_TRUE(greyed(layout().headPanel("_mcDragonInfo")));
  EXPECT_TRUE(layout().headPanel("_mcNextDragonInfo")->filters().empty());
  EXPECT_TRUE(greyed(layout().caveButton(1))) << "cave 2 opens at level 30";
  EXPECT_EQ(layout().dragonMc()->type(), 1);
  push(Mod_Dragon::FIGHT_RESULT, DragonBody().i32(1).i32(0).i32(200));
  EXPECT_EQ(panelValue("_mcDragonInfo"), "200/1000");
  // 200 of 1000 is 20 percent, low enough for the hurt pose.
  EXPECT_EQ(layout().dragonMc()->pose(), "_m_HurtIdleMC") << "a fifth of its life";
}

TEST_F(DragonViewTest, AConfirmedAttackGoesOut800MsIntoTheBlowUnlessTheWindowCloses) {
  open();
  tap(layout().figures()[0]->content());
  EXPECT_EQ(alertText(), "你确定花费2元宝进行攻击吗？");
  answerAlert("_yes");
  EXPECT_EQ(layout().figures()[0]->pose(), "AtkRole");
  // Stops one millisecond short, so the next single step proves the exact moment of sending.
  loop.advance(DragonView::ATTACK_DELAY_MS - 1);
  EXPECT_EQ(sent(), Ints{});
  loop.advance(1);
  EXPECT_EQ(sent(), (Ints{{3, 1}}));

  tap(layout().figures()[0]->content());
  answerAlert("_yes");
  window()->close();
  // Runs the full delay after closing; a timer that was still alive would send its attack here.
  loop.advance(DragonView::ATTACK_DELAY_MS);
  EXPECT_EQ(sent(), Ints{}) << "closing drops the waiting attack";
}

TEST_F(DragonViewTest, TheMaxKillHoldsRedrawsAndOneFollowsItsEnd) {
  open();
  // Result code 13 starts the max kill animation.
  push(Mod_Dragon::OPER_RESULT, DragonBody().i32(13).i32(0));
  EXPECT_TRUE(layout().bMaxKillPlaying());
  push(Mod_Dragon::FIGHT_RESULT, DragonBody().i32(1).i32(1).i32(3000));
  EXPECT_EQ(layout().dragonMc()->type(), 0) << "held";
  // No packet is pushed after the animation, so the change to type 1 comes from the fight result
  // that arrived while redraws were held.
  support::advanceFrames(loop, 25);
  EXPECT_FALSE(layout().bMaxKillPlaying());
  EXPECT_EQ(layout().dragonMc()->type(), 1);
}

TEST_F(DragonViewTest, CaveTapsEnterOpenOrRefuse) {
  open(2, 0, 2000);
  // Buttons count from 0 and caves from 1, so caveButton(1) is cave 2 and a tap on caveButton(0)
  // sends cave 1.
  tap(layout().caveButton(1));
  EXPECT_EQ(sent(), Ints{}) << "the current cave";
  tap(layout().caveButton(0));
  EXPECT_EQ(sent(), (Ints{{2, 1}})) << "an open cave is entered";
  push(Mod_Dragon::UPDATE_CAVE_LIST, DragonBody().caves({0, 0, 1}, 2, 0, 2000));
  sent();
  tap(layout().caveButton(0));
  EXPECT_EQ(sent(), (Ints{{1, 1}})) << "a free cave opens without a question";
  // Cave 3 has two hurdles: level 29 is refused with a tip, and at level 30 the price of 50 ingots
  // still stands in the way.
  data.player()->level = 29;
  tap(layout().caveButton(2));
  EXPECT_EQ(sent(), Ints{});
  EXPECT_EQ(shownTips().back(), "[700]");
  data.player()->level = 30;
  tap(layout().caveButton(2));
  EXPECT_EQ(sent(), Ints{}) << "50 ingots for 10";
  data.player()->roleInfo.gold = 50;
  tap(layout().caveButton(2));
  EXPECT_EQ(alertText(), "[1404:50元宝龙穴3]");
  answerAlert("_yes");
  EXPECT_EQ(sent(), (Ints{{1, 3}}));
}

// --- The king window, over the same movie: the king's cave is the cave 1 record in state 2.
class DragonKingViewTest : public DragonViewTest {
 protected:
  // Starts the watch without opening the window, so results about the king are followed while it
  // is closed.
  DragonKingViewTest() { king()->initListener(); }
  // Runs before the base destructor, so the king window closes while the fixture beneath it still
  // exists.
  ~DragonKingViewTest() override {
    if (king()->inStage()) king()->close();
  }
  std::shared_ptr<DragonKingView> king() { return view->dragonKing(); }
  Dragon& kingLayout() { return *king()->layoutObject(); }
  void result(int code) { push(Mod_Dragon::OPER_RESULT, DragonBody().i32(code).i32(0)); }
  bool onStrip() { return view->activities()->hasActivity(hud::FunctionType::DragonKing); }
  // Opens the window and answers with the king's hit points.
  void openKing(int hp) {
    // Unlike open(), this leaves the requests in the record, so a test can check the entry {5} or
    // clear it with sent().
    king()->show();
    ASSERT_TRUE(waitFor([&] { return king()->inStage(); }));
    push(Mod_Dragon::UPDATE_KING_HP, DragonBody().i32(hp));
  }
};

TEST_F(DragonKingViewTest, OpeningEntersTheKingsCaveAndShowsItsLifeAndStyles) {
  openKing(4000);
  EXPECT_EQ(sent(), (Ints{{5}})) << "never the caves' ask or enter";
  EXPECT_EQ(kingLayout().mode(), Dragon::MODE_KING);
  EXPECT_NE(window()->layoutObject().get(), &kingLayout());
  EXPECT_EQ(panelValue(kingLayout(), "_mcDragonInfoKing"), "4000/5000");
  ASSERT_EQ(kingLayout().figures().size(), 3u);
  EXPECT_EQ(kingLayout().dragonMc()->type(), DragonData::DRAGON_COMBAT_KING_DRAGON);

  tap(kingLayout().figures()[1]->content());
  answerAlert("_yes");
  loop.advance(DragonWindow::ATTACK_DELAY_MS);
  EXPECT_EQ(sent(), (Ints{{7, 6}}));
  push(Mod_Dragon::UPDATE_KING_HP, DragonBody().i32(3000));
  EXPECT_EQ(panelValue(kingLayout(), "_mcDragonInfoKing"), "3000/5000");

  tap(kingLayout().figures()[0]->content());
  answerAlert("_yes");
  // Leaves through the window's own button while an attack is still waiting; only the leave
  // request {6} may follow.
  tap(kingLayout().getChild("_btnClose"));
  loop.advance(DragonWindow::ATTACK_DELAY_MS);
  EXPECT_EQ(sent(), (Ints{{6}})) << "leaving drops the waiting attack";

  king()->show();
  ASSERT_TRUE(waitFor([&] { return king()->inStage(); }));
  // No hit points were pushed after reopening, so 3000 comes from the data kept since the last
  // update.
  EXPECT_EQ(panelValue(kingLayout(), "_mcDragonInfoKing"), "3000/5000") << "the last known life at once";
}

TEST_F(DragonKingViewTest, TheWatchKeepsTheButtonWithTheKing) {
  EXPECT_FALSE(onStrip());
  result(DragonData::DRAGON_BOSS_APPEAR);
  EXPECT_TRUE(onStrip());
  EXPECT_TRUE(view->activities()->highlighted(hud::FunctionType::DragonKing));
  // Takes the button off by hand. Running initListener() again must put it back from the
  // remembered presence of the king, without a new packet.
  view->activities()->removeActivity(hud::FunctionType::DragonKing);
  king()->initListener();
  EXPECT_TRUE(onStrip()) << "a scene entry with the king present";

  result(DragonData::DRAGON_BOSS_DISAPPEAR);
  EXPECT_FALSE(onStrip());
  EXPECT_EQ(shownTips().back(), "[1453]") << "only the result's own tip while closed";
  // The window was never opened, so there is no cave to leave and no {6} goes out.
  EXPECT_EQ(sent(), Ints{});
}

TEST_F(DragonKingViewTest, TheKingsEndClosesAnOpenWindow) {
  result(DragonData::DRAGON_BOSS_APPEAR);
  openKing(4000);
  // Clears the entry request, so that the leave request stands alone in the check below.
  sent();
  result(DragonData::DRAGON_BOSS_DISAPPEAR);
  EXPECT_FALSE(king()->inStage());
  EXPECT_EQ(sent(), (Ints{{6}}));
  EXPECT_EQ(shownTips().back(), "[1435]");
  EXPECT_FALSE(onStrip());

  openKing(100);
  sent();
  // The timeout closes the window in the same way but reports through an alert instead of a tip.
  result(DragonData::DRAGON_BOSS_DISAPPEAR_TIMEOUT);
  EXPECT_FALSE(king()->inStage());
  EXPECT_EQ(sent(), (Ints{{6}}));
  EXPECT_EQ(alertText(), "[1437]");
}

TEST_F(DragonViewTest, TheHelpPageOpensOnceAndCloses) {
  packMovie("dragon_help");
  const auto help = view->dragonHelp();
  help->show();
  ASSERT_TRUE(waitFor([&] { return help->inStage(); }));
  const auto first = help->layout();
  help->show();
  // The second show() must not add the page to the popup list again.
  EXPECT_EQ(std::count(popup().viewsList().begin(), popup().viewsList().end(), help.get()), 1);
  EXPECT_EQ(help->layout(), first);
  tap(first->getChild("_btnClose"));
  EXPECT_FALSE(help->inStage());
  EXPECT_EQ(help->layout(), nullptr);
  help->show();
  ASSERT_TRUE(waitFor([&] { return help->inStage(); }));
  EXPECT_NE(help->layout(), first);
  // The fixture's destructors do not close the help page, so the test does it.
  help->close();
}

}  // namespace
}  // namespace loot
