/*
 * Opens the reward window over a packed movie and checks its title, its rows and what remains
 * after closing. Title and reward data are set on the view before it is shown, and showing builds
 * one row per entry. The last test compares the stage after two open and close cycles to catch
 * objects left behind.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "activity/ActivitiesGiftItem.h"
#include "activity/ActivitiesGiftWin.h"
#include "activity/ActivitiesGiftWinView.h"
#include "core/structure/PopUp.h"
#include "platform/text/TextField.h"
#include "support/Leftovers.h"
#include "ui/DialogBox.h"

namespace activity {
namespace {

using Rewards = IActivitiesGiftWin::Rewards;

// The reward contents window over its built stand-in movie.
class ActivitiesGiftWinTest : public shell::testing::WindowFixture {
 protected:
  ActivitiesGiftWinTest() { packMovie("activities_gift"); }

  std::shared_ptr<ActivitiesGiftWinView> window() { return view->activitiesGiftWin(); }
  void open() { showWindow(*window()); }
  // Lets the window layer's delayed relayouts run.
  void settle() {
    // The longer of the two delays covers both timers in a single step.
    loop.advance(std::max(core::PopUp::CLOSE_RELAYOUT_MS, core::PopUp::PROCESS_TIPS_DELAY_MS));
  }
  std::string frameTitle() {
    return std::dynamic_pointer_cast<ui::DialogBox>(window()->layoutObject()->getChild("_Win"))
        ->text();
  }
  static std::string text(const ActivitiesGiftItem& row, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(row.getChild(name))->text();
  }
};

TEST_F(ActivitiesGiftWinTest, ShowsTheTitleSetBeforeAndTheRewardRowsInOrder) {
  window()->setTitle("日常俸禄");
  // The first name comes wrapped in font markup, which must not show up in the row's text.
  window()->data = {{"", "<font color=\"#ffffff\">银币</font>", 500}, {"", "经验", 20}};
  open();
  EXPECT_EQ(frameTitle(), "日常俸禄");
  const auto& rows = window()->layoutObject()->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(text(*rows[0], "_TxtName"), "银币");
  EXPECT_EQ(text(*rows[0], "_TxtNum"), "500");
  EXPECT_EQ(text(*rows[1], "_TxtName"), "经验");
  EXPECT_EQ(rows[0]->Instance()->y(), 0);
  // A row starts one row height plus the gap below the one before it.
  EXPECT_EQ(rows[1]->Instance()->y(), rows[0]->rowHeight() + ActivitiesGiftWin::ROW_GAP);
  EXPECT_FALSE(rows[0]->icon());
  EXPECT_FALSE(rows[0]->Instance()->mouseEnabled());
  EXPECT_EQ(window()->layoutObject()->content()->width(), ActivitiesGiftWin::CONTENT_WIDTH);

  // Shown again while open: the title and rows only are rewritten.
  window()->setTitle("VIP礼包");
  // The title changes at once, while the rows wait for the next show call.
  EXPECT_EQ(frameTitle(), "VIP礼包");
  window()->data = {};
  window()->show();
  EXPECT_TRUE(window()->layoutObject()->rows().empty());
  EXPECT_EQ(window()->layoutObject()->rowLayer()->numChildren(), 0);
}

TEST_F(ActivitiesGiftWinTest, TheGetButtonClosesTheWindowAndLeavesNothingBehind) {
  window()->data = {{"", "经验", 20}};
  open();
  tap(window()->layoutObject()->getChild("_BtnGet"));
  EXPECT_FALSE(window()->inStage());
  EXPECT_FALSE(window()->layoutObject());
  settle();
  // The baseline is taken after a first full cycle, so objects created once and then kept do not
  // count as leftovers.
  const support::Leftovers closed = support::leftovers(*stage);
  open();
  EXPECT_EQ(window()->layoutObject()->rows().size(), 1u);
  tap(window()->layoutObject()->getChild("_BtnGet"));
  settle();
  // settle has to run before this comparison too, or pending relayouts could make the two counts
  // differ.
  EXPECT_EQ(support::leftovers(*stage), closed);
}

}  // namespace
}  // namespace activity
