/*
 * Tests the short notices that appear over the game: their text and icon, how long they stay,
 * where they stand and when they have to wait. A request goes through the view, which fills a
 * layout object and puts its symbol on the tip layer; the symbol's parent therefore tells whether
 * the notice is showing. Requests made before the movie is loaded are held until it arrives, so
 * tests about timing or position load it first. Ordinary notices and the cheat warning use
 * separate layout objects, Tip2 and HackToolTip, built from the same movie.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/ViewTestSupport.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "shell/tip/HackToolTip.h"
#include "shell/tip/Tip2.h"
#include "shell/tip/Tip2View.h"
#include "shell/tip/TipType.h"

namespace shell {
namespace {

// Named as the start-up loading window, which the window layer keeps exclusive.
struct InitLoadingView : core::testing::TestWindow {
  InitLoadingView() : TestWindow(300, 200) {}
};

// The pop-up notice over the built "Tip2" stand-in, loaded through the view's asset chain.
class Tip2ViewTest : public testing::WindowFixture {
 protected:
  Tip2ViewTest() {
    packMovie("tip2");
    // Language entry 1009 is the text a notice falls back to when it is given no content.
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1009"><text><![CDATA[请稍候]]></text></Lang>)"
        R"(</Langs></Language>)"));
    // The loading panel's services are replaced by counters, so the tests can tell how often a
    // notice closed or showed the panel.
    core::View::Services services;
    services.hideLoading = [this] { ++loadingCloses; };
    services.showLoading = [this](const std::string&, int, int, int) { ++loadingShows; };
    view->setServices(services);
  }
  ~Tip2ViewTest() override {
    // Both layouts live in a singleton registry and would otherwise carry their symbols over to
    // the next test.
    core::Layout::getInstance().delLayoutObject<Tip2>();
    core::Layout::getInstance().delLayoutObject<HackToolTip>();
  }

  std::shared_ptr<Tip2View> notices() { return view->tip2V(); }
  Tip2& notice() { return static_cast<Tip2&>(notices()->tip()); }
  // The notice is on the tip layer.
  bool up() { return notice().Instance()->parent() == view->structure()->tipLayer(); }
  void loadMovie() { ASSERT_TRUE(loadResources({"Tip2"})); }

  int loadingCloses = 0;
  int loadingShows = 0;
};

TEST_F(Tip2ViewTest, NoticesAskedForWhileTheMovieLoadsShowOnlyTheLastOne) {
  notices()->showTip("first");
  notices()->showTip("second", std::string("内容"), TipType::SUCCESS);
  ASSERT_TRUE(waitFor([&] { return view->hasResource("Tip2"); }));
  ASSERT_TRUE(up());
  EXPECT_EQ(notice().title()->text(), "second");
  EXPECT_EQ(notice().contentText()->text(), "内容");
  // The notice type doubles as the frame number of the icon's movie clip.
  EXPECT_EQ(notice().icon()->currentFrame(), TipType::SUCCESS);
  // The completed load closed the loading panel, and showed none.
  EXPECT_EQ(loadingCloses, 1);
  EXPECT_EQ(loadingShows, 0);
}

TEST_F(Tip2ViewTest, WithoutContentTheDefaultTextShowsAndAnEmptyOneShowsAnEmptyLine) {
  loadMovie();
  // The title is read as HTML, so the tags act as formatting and don't appear in the text.
  notices()->showTip("<b>标题</b>");
  EXPECT_EQ(notice().title()->text(), "标题");
  EXPECT_EQ(notice().contentText()->text(), "请稍候");
  EXPECT_EQ(notice().icon()->currentFrame(), TipType::TIP);
  // An empty string counts as given content and leaves the line blank; only a missing content
  // brings in the default text.
  notices()->showTip("标题", std::string(), TipType::ALERT);
  EXPECT_EQ(notice().contentText()->text(), "");
  EXPECT_EQ(notice().icon()->currentFrame(), TipType::ALERT);
  // Every notice closes the loading panel, even one shown at once.
  EXPECT_EQ(loadingCloses, 2);
}

TEST_F(Tip2ViewTest, TheCheatWarningShowsOnItsOwnNoticeOfTheSameMovie) {
  notices()->showHackToolTip("检测到外挂", std::string("请关闭"), TipType::FAILURE);
  ASSERT_TRUE(waitFor([&] { return view->hasResource("Tip2"); }));
  auto& hack = static_cast<HackToolTip&>(notices()->hackToolTip());
  ASSERT_EQ(hack.Instance()->parent(), view->structure()->tipLayer());
  EXPECT_EQ(hack.title()->text(), "检测到外挂");
  EXPECT_EQ(hack.contentText()->text(), "请关闭");
  EXPECT_EQ(hack.icon()->currentFrame(), TipType::FAILURE);
  // The ordinary notice stays off the layer while the warning shows, which proves that they are
  // two objects. One hideTip still takes the warning down.
  EXPECT_FALSE(up());
  EXPECT_EQ(hack.Instance()->x(), std::floor((800 - hack.Instance()->width()) / 2));
  notices()->hideTip();
  EXPECT_EQ(hack.Instance()->parent(), nullptr);
}

TEST_F(Tip2ViewTest, ANoticeHoldsOneSecondFromItsOwnShow) {
  loadMovie();
  // Notice a starts at 0 ms and b at 500 ms. At 1499 ms b must still be up, although a's second
  // ended at 1000 ms, and it goes at 1500 ms. A timer left over from a would remove b too early.
  notices()->showTip("a");
  loop.advance(500);
  notices()->showTip("b");
  loop.advance(999);
  EXPECT_TRUE(up());
  EXPECT_EQ(notice().title()->text(), "b");
  loop.advance(1);
  EXPECT_FALSE(up());
  notices()->showTip("c");
  notices()->hideTip();
  EXPECT_FALSE(up());
  // The second that c would have lasted runs out after it was hidden, and nothing may come back.
  loop.advance(1000);
  EXPECT_FALSE(up());
}

TEST_F(Tip2ViewTest, TheNoticeIsCentredOnTheUsableStage) {
  loadMovie();
  notices()->showTip("a");
  const auto symbol = notice().Instance();
  // The position is rounded down to whole pixels: a symbol 301 wide on a stage of 800 stands at
  // 249 and not at 249.5.
  EXPECT_EQ(symbol->x(), std::floor((800 - symbol->width()) / 2));
  EXPECT_EQ(symbol->y(), std::floor((480 - symbol->height()) / 2));
  stage->setStageSize(1000, 600);
  // The same symbol is moved to the middle of the new size while showing, without a new notice.
  notices()->reposition();
  EXPECT_EQ(symbol->x(), std::floor((1000 - symbol->width()) / 2));
  EXPECT_EQ(symbol->y(), std::floor((600 - symbol->height()) / 2));
}

TEST_F(Tip2ViewTest, WhileTheStartUpLoadingWindowIsOpenNoticesWaitAndAreReplaced) {
  loadMovie();
  // The window layer goes by the class name here, so the test window has to carry exactly this
  // name to hold the notices back.
  auto loading = view->getView<InitLoadingView>();
  loading->show();
  ASSERT_TRUE(loading->inStage());
  notices()->showTip("waiting");
  notices()->showTip("replaced");
  EXPECT_FALSE(up());
  loading->close();
  notices()->showTip("shown");
  EXPECT_TRUE(up());
  EXPECT_EQ(notice().title()->text(), "shown");
}

TEST_F(Tip2ViewTest, HidingBeforeAnyNoticeDoesNothingAndTapsPassThroughANotice) {
  notices()->hideTip();
  loadMovie();
  // A sprite as large as the stage lies on the layer below the notice and counts the clicks that
  // come through.
  auto under = core::testing::filledSprite(800, 480);
  view->structure()->popupLayer()->addChild(under);
  int taps = 0;
  under->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++taps; });
  notices()->showTip("a");
  // The point is 20 px inside the notice, so the tap would stop there if the notice took mouse
  // input.
  const auto middle = notice().Instance()->localToGlobal({20, 20});
  stage->input().pointerDown(middle.x, middle.y);
  stage->input().pointerUp(middle.x, middle.y);
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace shell
