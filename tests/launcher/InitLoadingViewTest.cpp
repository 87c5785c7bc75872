/*
 * Checks the full start screen and the smaller loading panel against real layouts. The fixture
 * loads the movies both need and fills in the language data before a test asks the view root for
 * either one. Each screen builds its layout on the first show, so the layout pointer is null until
 * then. After that, progress calls change the texts, the bar and the ball, and close takes the
 * screen off the stage.
 */
#include "StartupFixture.h"
#include "core/Structure.h"
#include "core/structure/PopUp.h"
#include "launcher/InitLoading.h"
#include "launcher/InitLoadingView.h"
#include "launcher/PanelLoading.h"
#include "launcher/PanelLoadingView.h"
#include "launcher/ServerType.h"
#include "platform/text/TextField.h"

namespace launcher::testing {
namespace {

class LoadingScreenTest : public StartupFixture {
 protected:
  LoadingScreenTest() {
    view->init(nullptr, nullptr);
    loadAssets({"Lang", "InitLoading", "PanelLoading"});
    ServerType::formatLangData(*view);
  }
};

TEST_F(LoadingScreenTest, StartScreenHidesItsProgressUntilTheFirstRender) {
  auto layout = core::Layout::getInstance().createLayoutObject<InitLoading>(false);
  EXPECT_FALSE(layout->loadBar()->visible());
  EXPECT_FALSE(layout->loadBall()->visible());
  EXPECT_FALSE(layout->loadTxt()->visible());
  // Moved 20 to the left of its placed box (150, 500 wide), then sized around its centre.
  const auto& loadTxt = layout->loadTxt();
  // With a shift of 20 the centre lies at 150 - 20 + 250 = 380.
  EXPECT_NEAR(loadTxt->x() + loadTxt->width() / 2, 150 - InitLoading::LOAD_TEXT_SHIFT + 250, 1);
  EXPECT_FALSE(layout->Instance()->mouseChildren());
}

TEST_F(LoadingScreenTest, StartScreenShowsProgressOfTheLoaderReport) {
  const auto screen = view->getView<InitLoadingView>();
  // Switched off by hand, so that the check after close() shows that closing turns input on again.
  stage->setMouseChildren(false);
  screen->show();
  const auto& layout = screen->layout();
  ASSERT_TRUE(screen->inStage());
  EXPECT_EQ(layout->tip(), "正在进入游戏世界");
  EXPECT_TRUE(layout->loadBar()->visible());
  // The trailing blank stands before the speed text, which is empty at this point.
  EXPECT_EQ(layout->loadTxt()->text(), "1/1 0% ");
  EXPECT_DOUBLE_EQ(layout->loadBar()->scaleX(), 0);

  // The first argument is the resource name, which the screen does not show.
  screen->loading("ToolBar", 40, 2, 7, "12KB/s");
  EXPECT_EQ(layout->loadTxt()->text(), "3/7 40% 12KB/s");
  EXPECT_DOUBLE_EQ(layout->loadBar()->scaleX(), 0.4);
  EXPECT_DOUBLE_EQ(layout->loadBall()->x(), layout->loadBar()->x() + layout->loadBar()->width());

  screen->loadingWithOutDetail("读取配置");
  EXPECT_EQ(layout->loadTxt()->text(), "读取配置");
  // A text without detail carries no percentage, and the bar is drawn full.
  EXPECT_DOUBLE_EQ(layout->loadBar()->scaleX(), 1);

  // Showing again resets the progress but keeps a hint line set meanwhile.
  screen->setTip("场景提示");
  screen->show();
  EXPECT_EQ(layout->tip(), "场景提示");
  EXPECT_EQ(layout->loadTxt()->text(), "1/1 0% ");

  screen->close();
  EXPECT_FALSE(screen->inStage());
  EXPECT_TRUE(stage->mouseChildren());
  screen->showInitLoading();
  EXPECT_TRUE(screen->inStage());
  EXPECT_EQ(layout->tip(), "场景提示");
}

TEST_F(LoadingScreenTest, ShowInitLoadingBeforeTheFirstShowDoesNothing) {
  const auto screen = view->getView<InitLoadingView>();
  // There is no layout to put on the stage yet, so the call must return without building one.
  screen->showInitLoading();
  EXPECT_FALSE(screen->inStage());
  EXPECT_EQ(screen->layout(), nullptr);
}

TEST_F(LoadingScreenTest, PanelClampsThePercentAndShowsTheCountOnlyForSeveralFiles) {
  const auto panel = view->getView<PanelLoadingView>();
  panel->show();
  ASSERT_NE(panel->layout(), nullptr);
  // show() only prepares the panel here; it is on the stage once progress has been reported.
  EXPECT_FALSE(panel->inStage());
  EXPECT_EQ(panel->layout()->loadingProgress()->text(), "1%");
  auto& popup = *view->structure()->popupLayer();
  // Counted after show(), so the difference below is what the updates add.
  const int before = popup.numChildren();

  struct Case {
    int percent, current, total;
    const char* shown;
    double width;
  };
  // The percentage is capped at 100, so 150 gives the full width of 298, and 45 gives 298 * 0.45 =
  // 134.1. Unlike on the start screen, the current number is shown as given: 2 of 5 reads 2/5.
  for (const Case& c : {Case{150, 1, 1, "100%", 298}, Case{45, 2, 5, "45%2/5", 298 * 0.45},
                        Case{45, 1, 1, "45%", 298 * 0.45}}) {
    panel->updatePanelLoading("读取中", c.percent, c.current, c.total);
    const auto& layout = panel->layout();
    EXPECT_EQ(layout->loadingProgress()->text(), c.shown);
    EXPECT_EQ(layout->loadingText()->text(), "读取中");
    EXPECT_NEAR(layout->loadingBar()->width(), c.width, 1e-9);
    EXPECT_DOUBLE_EQ(layout->loadingBall()->x(), layout->loadingBar()->x() + c.width);
  }
  // Three updates ran, but the panel and its mask are added once.
  EXPECT_TRUE(panel->inStage());
  // The invisible mask under the panel swallows taps on the windows beneath.
  EXPECT_EQ(popup.numChildren(), before + 2);
  EXPECT_TRUE(view->hasPosition(PanelLoadingView::POSITION_SIGN));

  panel->close();
  EXPECT_FALSE(panel->inStage());
  EXPECT_EQ(popup.numChildren(), before);
  EXPECT_DOUBLE_EQ(panel->layout()->loadingBall()->x(), 0);
  EXPECT_FALSE(view->hasPosition(PanelLoadingView::POSITION_SIGN));
  // A second close has nothing left to remove and must still return normally.
  panel->close();
}

}  // namespace
}  // namespace launcher::testing
