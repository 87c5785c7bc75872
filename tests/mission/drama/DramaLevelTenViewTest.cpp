/*
 * Checks the window that plays a story movie once and then closes itself. Calling show starts
 * loading the movie and the layout stays null until it arrives; the finish action is set after
 * show and runs when the last frame is reached, just before the window closes. The tests also
 * cover a repeated show, an early close and a movie that cannot be loaded. They work on the view's
 * own panel, so reopening it reuses the same object.
 */
#include "DramaFixture.h"
#include "core/Structure.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/structure/PopUp.h"
#include "mission/drama/DramaLevelTen.h"
#include "mission/drama/DramaLevelTenView.h"
#include "platform/display/MovieClip.h"
#include "support/Leftovers.h"

namespace mission::testing {
namespace {

class DramaLevelTenViewTest : public DramaFixture {
 protected:
  DramaLevelTenViewTest() : panel(view->dramaLevelTen()) {}

  // Looked up on each call and dereferenced directly, so the view's structure must exist by then.
  core::PopUp& popup() { return *view->structure()->popupLayer(); }
  // Shows the panel and waits until its story movie has arrived.
  void open() {
    // The layout turns non-null only once the movie has arrived, so waiting for it lets the tests
    // use the clip right away.
    panel->show();
    ASSERT_TRUE(waitFor([this] { return panel->layout() != nullptr; }));
  }
  // Plays the open story to its last frame.
  void playToEnd() {
    // Keeps the clip itself, because the panel drops its layout when the story ends.
    const auto clip = panel->layout()->clip();
    frames(clip->totalFrames() - clip->currentFrame());
  }

  std::shared_ptr<DramaLevelTenView> panel;
};

TEST_F(DramaLevelTenViewTest, StoryPlaysFromFrameTwoThenRunsTheActionSetAfterShowAndCloses) {
  // Taken before the window opens and compared at the end, to show that nothing of it stays on the
  // stage.
  const support::Leftovers before = support::leftovers(*stage);
  int finished = 0;
  open();
  panel->setOnFinish([&finished] { ++finished; });
  EXPECT_TRUE(panel->inStage());
  EXPECT_TRUE(popup().isFree(*panel));
  EXPECT_TRUE(popup().views().empty()) << "a free window, no normal one";
  const auto clip = panel->layout()->clip();
  EXPECT_EQ(clip->currentFrame(), 2);
  const auto content = panel->layout()->content();
  EXPECT_EQ(content->width(), 800);
  EXPECT_EQ(content->height(), 480);

  // From frame 2 this reaches the frame before the last, where the action must not have run yet.
  frames(clip->totalFrames() - 3);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(panel->inStage());
  frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(panel->inStage());
  EXPECT_EQ(panel->layout(), nullptr);
  // The finished clip no longer leads back to a pane, even though the test still holds it.
  EXPECT_EQ(core::BaseSpritePane::paneOf(clip.get()), nullptr);
  // Further frames must not run the action a second time.
  frames(60);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(DramaLevelTenViewTest, ShowWhileOpenKeepsThePanelWhereItIs) {
  open();
  frames(10);
  // Layout, frame and child count together show that a second show neither reloads nor restarts
  // the movie nor adds another window.
  const auto layout = panel->layout();
  const int frame = layout->clip()->currentFrame();
  const int children = popup().numChildren();
  panel->show();
  EXPECT_EQ(panel->layout(), layout);
  EXPECT_EQ(layout->clip()->currentFrame(), frame);
  EXPECT_EQ(popup().numChildren(), children);
}

TEST_F(DramaLevelTenViewTest, AnOpeningAfterTheMissionsRunsNoActionAndStartsAnew) {
  int advanced = 0;
  open();
  panel->setOnFinish([&advanced] { ++advanced; });
  const auto first = panel->layout();
  playToEnd();
  ASSERT_EQ(advanced, 1);

  // The practice button opens the panel without an action.
  open();
  EXPECT_NE(panel->layout(), first);
  EXPECT_EQ(panel->layout()->clip()->currentFrame(), 2);
  playToEnd();
  // Still 1: the action belongs to one opening and does not carry over to the next.
  EXPECT_EQ(advanced, 1);
  EXPECT_FALSE(panel->inStage());
  EXPECT_EQ(panel->layout(), nullptr);
}

TEST_F(DramaLevelTenViewTest, AnActionThatReopensThePanelIsClosedWithTheFinishedOne) {
  // The finish step closes after the action, whatever the action opened of this window.
  int advanced = 0;
  open();
  panel->setOnFinish([this, &advanced] {
    ++advanced;
    // Runs inside the finish step, before the close. The panel must end up closed and without a
    // layout even so.
    panel->show();
  });
  playToEnd();
  EXPECT_EQ(advanced, 1);
  EXPECT_FALSE(panel->inStage());
  EXPECT_EQ(panel->layout(), nullptr);
}

TEST_F(DramaLevelTenViewTest, CloseBeforeTheEndRunsNoAction) {
  int finished = 0;
  open();
  panel->setOnFinish([&finished] { ++finished; });
  frames(5);
  // Held so that its length can still be read after close has dropped the layout.
  const auto clip = panel->layout()->clip();
  panel->close();
  EXPECT_FALSE(panel->inStage());
  // A whole length of frames passes, enough for the story to have ended had it kept playing.
  frames(clip->totalFrames());
  EXPECT_EQ(finished, 0);
}

TEST_F(DramaLevelTenViewTest, AMissingMovieOpensNothingAndALaterShowTriesAgain) {
  // Deletes the local copy so that show has to ask the server, which has no such movie yet.
  std::filesystem::remove(dir / "package" /
                          ("assets/drama_level_ten" + std::string(launcher::URI::MOVIE_SUFFIX)));
  int finished = 0;
  panel->show();
  panel->setOnFinish([&finished] { ++finished; });
  // Waits for a request as well as for nothing in flight, so that the failed fetch is known to
  // have taken place.
  ASSERT_TRUE(
      waitFor([this] { return !server.requests().empty() && launcher::File::inFlight() == 0; }));
  frames(100);
  EXPECT_FALSE(panel->inStage());
  EXPECT_EQ(panel->layout(), nullptr);
  EXPECT_EQ(finished, 0);

  // The movie is now available from the server, and a plain show must fetch it instead of
  // remembering the failure.
  serve("assets/drama_level_ten" + std::string(launcher::URI::MOVIE_SUFFIX),
        readFile(std::string(VORN_ASSET_DIR) + "/assets/drama_level_ten" +
                 launcher::URI::MOVIE_SUFFIX));
  open();
  EXPECT_TRUE(panel->inStage());
}

}  // namespace
}  // namespace mission::testing
