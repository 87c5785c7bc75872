/*
 * Checks the game's menu window: its loading, the windows that its entries open, the question
 * before leaving the game, and closing by the frame. Entries are layout children named with an
 * underscore before the entry's name, so "Rank" is found as "_Rank". Leaving the game is observed
 * as the loop's io being stopped.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "commerce/RankView.h"
#include "commerce/VipView.h"
#include "shell/customerservice/SendBugView.h"
#include "shell/setting/SettingView.h"
#include "shell/system/System.h"
#include "shell/system/SystemView.h"
#include "ui/DialogBox.h"
#include "ui/Symbol.h"

namespace shell {
namespace {

class SystemViewTest : public testing::WindowFixture {
 protected:
  // The layout registry is a singleton that outlives the test, so the menu's layout is removed
  // here and can't reach the next test's stage.
  ~SystemViewTest() override { core::Layout::getInstance().delLayoutObject<System>(); }

  std::shared_ptr<SystemView> menu() { return view->system(); }
  void openMenu() { showWindow(*menu()); }
  platform::DisplayObjectPtr entry(const std::string& name) {
    return menu()->layoutObject()->getChild("_" + name);
  }
};

TEST_F(SystemViewTest, ShowLoadsTheMovieOnceAndASecondShowLeavesTheMenuAsItIs) {
  // Makes sure that the movie isn't loaded yet, since the second show below has to arrive during
  // the load.
  EXPECT_FALSE(view->hasResource(SystemView::ASSET));
  menu()->show();
  menu()->show();  // while the movie loads: dropped
  ASSERT_TRUE(waitFor([&] { return menu()->inStage(); }));
  const auto layout = menu()->layoutObject();
  ASSERT_TRUE(layout);
  for (const char* name : System::ENTRIES) EXPECT_TRUE(entry(name)) << name;
  EXPECT_EQ(popup().viewsList().size(), 1u);

  menu()->show();
  EXPECT_TRUE(menu()->inStage());
  EXPECT_EQ(menu()->layoutObject(), layout);
  EXPECT_EQ(popup().viewsList().size(), 1u);
}

TEST_F(SystemViewTest, EntriesOpenTheirWindows) {
  struct Case {
    const char* entry;
    std::function<bool()> opened;
  };
  const Case cases[] = {
      {"Rank", [&] { return view->rank()->inStage(); }},
      {"Vip", [&] { return view->vip()->inStage(); }},
      {"SendBug", [&] { return view->sendBug()->inStage(); }},
      {"Setting", [&] { return view->setting()->inStage(); }},
  };
  // Every pass opens the menu again, because the one before ended by closing all pop-ups. The
  // conditions are functions so that waitFor can ask repeatedly while a window is still loading.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    openMenu();
    tap(entry(c.entry));
    EXPECT_TRUE(waitFor(c.opened));
    popup().closeAll();
  }
}

TEST_F(SystemViewTest, ExitAsksFirstAndNoKeepsTheAppAndTheMenu) {
  openMenu();
  tap(entry("Exit"));
  EXPECT_EQ(alertText(), "你确认要退出游戏吗？");
  answerAlert("_no");
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_FALSE(loop.io().stopped());
  EXPECT_TRUE(menu()->inStage());

  // Asking again after a "no" must bring the question back, and only "yes" stops the loop.
  tap(entry("Exit"));
  answerAlert("_yes");
  EXPECT_TRUE(loop.io().stopped());
}

// The desktop's back key asks it too, so it leaves a box that is up alone.
TEST_F(SystemViewTest, TheExitQuestionWaitsForTheBoxThatIsUp) {
  view->alert()->confirm("已断开服务器，请重新登录");
  menu()->askToExit();
  EXPECT_EQ(alertText(), "已断开服务器，请重新登录");
  // This "yes" answers the disconnect message and must not count as consent to leave; the loop is
  // still running at the end.
  answerAlert("_yes");
  menu()->askToExit();
  EXPECT_EQ(alertText(), "你确认要退出游戏吗？");
  answerAlert("_no");
  EXPECT_FALSE(loop.io().stopped());
}

TEST_F(SystemViewTest, TheFrameCloseForgetsTheLayoutAndTheMenuReopens) {
  openMenu();
  // Holding the first layout keeps it alive after the menu forgets it, so the test can see that
  // its symbol left the display list and that the next one is a different object.
  const auto first = menu()->layoutObject();
  std::shared_ptr<ui::DialogBox> frame;
  for (const auto& child : first->Instance()->children()) {
    if (!frame) frame = std::dynamic_pointer_cast<ui::DialogBox>(child);
  }
  ASSERT_TRUE(frame);
  tap(std::static_pointer_cast<platform::DisplayObject>(frame->closeSymbol()));
  EXPECT_FALSE(menu()->inStage());
  EXPECT_FALSE(menu()->layoutObject());
  EXPECT_EQ(first->Instance()->parent(), nullptr);

  // The movie is loaded by now, so the menu is on the stage at once and no wait is needed.
  menu()->show();
  EXPECT_TRUE(menu()->inStage());
  EXPECT_NE(menu()->layoutObject(), first);
}

}  // namespace
}  // namespace shell
