/*
 * Checks the banner that shows notices one after another on top of the stage. The first message
 * makes the banner's movie load; from then on messages join a queue, and each stays for a number
 * of frames that depends on its time value. While a battle window is open a message is held back
 * and tried again later on its own schedule. Lengths are counted in loop frames, while retries are
 * measured in milliseconds.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "launcher/NativeOperator.h"
#include "platform/core/Event.h"
#include "platform/storage/FileStorage.h"
#include "shell/notice/Notice.h"
#include "shell/notice/NoticeView.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A battle window: while it is open the banner holds its notices back.
struct WarView : core::testing::TestWindow {
  WarView() : TestWindow(300, 200) {}
};

// The view root over a package folder that holds the built stand-in "Notice" movie.
class NoticeViewTest : public core::testing::ViewFixture {
 protected:
  NoticeViewTest() : files(loop, platform::StorageRoots{dir / "package", dir / "storage"}) {
    fs::create_directories(dir / "package" / "assets");
    fs::create_directories(dir / "storage");
    fs::copy_file(fs::path(VORN_ASSET_DIR) / "assets" / "notice.vmv",
                  dir / "package" / "assets" / "notice.vmv");
    launcher::NativeOperator::setup(loop, files);
    makeView();
  }
  ~NoticeViewTest() override {
    // The layout registry is a shared instance, not a member of the fixture, so the banner is
    // removed from it here; otherwise it would stay registered after its view is gone.
    core::Layout::getInstance().delLayoutObject<Notice>();
    view.reset();
    launcher::NativeOperator::shutdown();
  }

  std::shared_ptr<NoticeView> notices() { return view->notice(); }
  // Valid once the movie has loaded, since notice() is null until then; banner() and text() build
  // on it and share that condition.
  std::shared_ptr<Notice> layout() { return std::static_pointer_cast<Notice>(notices()->notice()); }
  platform::DisplayObjectContainerPtr banner() { return layout()->content(); }
  std::string text() {
    return std::dynamic_pointer_cast<platform::TextField>(layout()->getChild("_info"))->text();
  }
  // The null check must come first, because banner() goes through the loaded layout.
  bool shown() { return notices()->notice() && banner()->parent() == stage; }
  // The first message, once the movie has loaded.
  void first(const std::string& msg, int time = NoticeView::DEFAULT_TIME) {
    notices()->showMessage(msg, time);
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(
        loop.runUntil([&] { return notices()->notice() != nullptr; }, std::chrono::seconds(10)));
  }
  void frames(std::uint64_t count) {
    const auto target = loop.frameCount() + count;
    while (loop.frameCount() < target) loop.advance(1);
  }
  // Frames until the banner leaves the stage.
  int framesShown() {
    int count = 0;
    // The limit ends the loop if the banner stays up for good, so a failure shows as a wrong count
    // instead of a hang. A banner that is already gone gives 0.
    while (shown() && count < 10000) {
      frames(1);
      ++count;
    }
    return count;
  }

  support::TempDir dir;
  platform::FileStorage files;
};

TEST_F(NoticeViewTest, ANoticeLastsAFixedNumberOfFramesForItsTime) {
  // The length does not grow evenly with the time, and from 9 on it stays at 257 frames. The first
  // pair must match the notice that first() starts, as the loop measures that one without showing
  // another.
  const std::pair<int, int> cases[] = {{5, 120}, {0, 44}, {3, 75}, {8, 239}, {9, 257}, {12, 257}};
  first("<font size='20'>公告</font>", cases[0].first);
  for (const auto& [time, count] : cases) {
    SCOPED_TRACE(time);
    if (!shown()) notices()->showMessage("公告", time);
    EXPECT_EQ(framesShown(), count);
    EXPECT_FALSE(layout()->playing());
  }
}

TEST_F(NoticeViewTest, TheBannerFadesInHoldsAndFadesOutAboveTheLayersWithoutTakingTaps) {
  first("公告");
  const auto back = layout()->getChild("_back");
  EXPECT_EQ(back->alpha(), 0);
  EXPECT_EQ(banner()->x(), 190);  // (800 - 420) >> 1
  EXPECT_EQ(banner()->y(), 100);
  EXPECT_EQ(stage->getChildIndex(banner()), stage->numChildren() - 1);
  double peak = 0;
  // A notice of the default time lasts 120 frames. After 100 it has passed its peak and is fading;
  // the 20 frames further down take it off the stage.
  for (int i = 0; i < 100; ++i) {
    frames(1);
    peak = std::max(peak, back->alpha());
  }
  EXPECT_GT(peak, 0.99);
  EXPECT_LT(back->alpha(), peak);  // fading out
  auto below = core::testing::filledSprite(800, 480);
  stage->addChildAt(below, 0);
  // The point lies inside the banner's 190 to 610 span and 20 pixels under its top, yet the sprite
  // at the very bottom is hit: the banner lets taps through.
  EXPECT_EQ(stage->input().targetAt(300, 120), below);
  frames(20);
  EXPECT_FALSE(shown());
  EXPECT_EQ(back->alpha(), 0);
}

TEST_F(NoticeViewTest, QueuedNoticesPlayInTurnAndTheBannerLeavesOnceAfterTheLast) {
  first("一");
  int removals = 0;
  banner()->addEventListener(platform::Event::REMOVED_FROM_STAGE,
                             [&](platform::Event&) { ++removals; });
  frames(30);
  stage->setStageSize(1400, 800);  // a banner that plays keeps its place
  auto top = core::testing::filledSprite(10, 10);
  stage->addChild(top);
  // A message given while another plays brings the banner back above the new sprite at once,
  // though its text has to wait. That move must not count as a removal, or the total below would
  // be more than 1.
  notices()->showMessage("二");
  notices()->showMessage("三", 0);
  notices()->showMessage("四");
  EXPECT_EQ(banner()->x(), 190);
  EXPECT_EQ(stage->getChildIndex(banner()), stage->numChildren() - 1);
  EXPECT_EQ(text(), "一");
  // 30 + 90 = 120 frames use up the first notice, and the next text takes over without the banner
  // leaving.
  frames(90);
  EXPECT_EQ(text(), "二");
  frames(120);
  EXPECT_EQ(text(), "三");
  frames(44);
  EXPECT_EQ(text(), "四");
  EXPECT_EQ(framesShown(), 120);
  EXPECT_EQ(removals, 1);
  // The next notice is placed for the new stage size: centred, below the layers' offset.
  notices()->showMessage("五");
  // (1400 - 420) >> 1 = 490. The new place is worked out when a notice starts on an empty stage,
  // not while the queue runs.
  EXPECT_EQ(banner()->x(), 490);
  EXPECT_EQ(banner()->y(), 140);
}

TEST_F(NoticeViewTest, OnlyTheLastOfTheNoticesGivenBeforeTheMovieLoadedIsShown) {
  notices()->showMessage("一");
  notices()->showMessage("二", 0);
  notices()->showMessage("三", 3);
  ASSERT_TRUE(
      loop.runUntil([&] { return notices()->notice() != nullptr; }, std::chrono::seconds(10)));
  EXPECT_EQ(text(), "三");
  // The notice on show counts as queued, so 1 means that nothing waits behind it.
  EXPECT_EQ(layout()->queued(), 1u);
  EXPECT_EQ(framesShown(), 75);
}

TEST_F(NoticeViewTest, NoticesDuringABattleWaitForTheirOwnRetryAfterIt) {
  first("前");
  EXPECT_EQ(framesShown(), 120);
  // Leaves the frame boundary before `start` is taken, as the tries fall at whole multiples of
  // 5000 ms after each request.
  loop.advance(10);  // the retries below then fall between two frames
  const auto start = loop.getTimer();
  auto war = view->getView<WarView>();
  war->show();
  ASSERT_TRUE(view->inWar());
  notices()->showMessage("甲", 3);  // tries at +5000, +10000 ...
  loop.advance(2000);
  notices()->showMessage("乙");  // tries at +7000, +12000 ...
  // Now at +5500: the first try of 甲 at +5000 has met the open window, so its next is at +10000,
  // while 乙 has yet to try at +7000.
  loop.advance(3500);
  // Closing the window shows nothing by itself; a held notice appears at its own next try.
  EXPECT_FALSE(shown());
  war->close();
  EXPECT_FALSE(view->inWar());
  loop.advance(start + 7000 - loop.getTimer());
  EXPECT_TRUE(shown());
  EXPECT_EQ(text(), "乙");
  const auto from = loop.frameCount();
  loop.advance(3000);
  EXPECT_EQ(layout()->queued(), 2u);  // 甲 joined the queue at its +10000 try
  framesShown();
  // 乙 with 120 frames and 甲 with 75 follow each other without a gap, although 甲 was asked for
  // first.
  EXPECT_EQ(loop.frameCount() - from, 120u + 75u);
  EXPECT_EQ(text(), "甲");
}

}  // namespace
}  // namespace shell
