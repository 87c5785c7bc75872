/*
 * Checks the curtain and the message box, two wrappers that drive a movie clip taken from the
 * shared drama movie. The curtain shows a text and takes itself off its parent at its last frame;
 * the box places its text by height and passes a click on its button to a callback. Frames are
 * advanced by hand, and some behaviour, such as the button, depends on the clip having been on
 * stage for a frame.
 */
#include <memory>
#include <string>

#include "DramaFixture.h"
#include "mission/drama/MCHeiMu.h"
#include "mission/drama/MCMSG.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace mission::testing {
namespace {

// The curtain and the message box over their clips in the built shared drama movie.
class DramaClipsTest : public DramaFixture {
 protected:
  DramaClipsTest() : movie(load(kDramaMovie)), layer(std::make_shared<platform::Sprite>()) {
    stage->addChild(layer);
  }

  // Gives null if the class is missing or is not a movie clip.
  platform::MovieClipPtr clip(const char* name) const {
    return std::dynamic_pointer_cast<platform::MovieClip>(movie->getClassObject(name));
  }
  // The assertion returns from this helper only, so a missing target fails the test without being
  // dereferenced.
  static void click(const platform::DisplayObjectPtr& target) {
    ASSERT_TRUE(target);
    platform::Event event(platform::MouseEvent::CLICK, true);
    target->dispatchEvent(event);
  }

  launcher::FilePtr movie;
  platform::SpritePtr layer;
};

TEST_F(DramaClipsTest, CurtainShowsItsLineForFortyFiveFramesThenLeaves) {
  MCHeiMu curtain(clip(MCHeiMu::CLASS_NAME));
  ASSERT_TRUE(curtain.text());
  curtain.setMsg("三天之后");
  EXPECT_EQ(curtain.text()->text(), "三天之后");
  curtain.clip()->gotoAndPlay(1);
  layer->addChild(curtain.clip());
  // Starting on frame 1, LAST_FRAME - 2 steps reach the frame before the last, where the curtain
  // must still be there.
  frames(MCHeiMu::LAST_FRAME - 2);
  EXPECT_EQ(curtain.clip()->parent(), layer);
  frames(1);
  EXPECT_EQ(curtain.clip()->parent(), nullptr);
  EXPECT_FALSE(curtain.clip()->isPlaying());
  EXPECT_EQ(curtain.clip()->currentFrame(), MCHeiMu::LAST_FRAME);
}

TEST_F(DramaClipsTest, ACurtainStepWhileRunningRestartsTheSameClipWithTheNewText) {
  MCHeiMu curtain(clip(MCHeiMu::CLASS_NAME));
  curtain.setMsg("第一幕");
  curtain.clip()->gotoAndPlay(1);
  layer->addChild(curtain.clip());
  // Stops well before the end, so the first run is still going when the second begins.
  frames(30);
  curtain.setMsg("第二幕");
  curtain.clip()->gotoAndPlay(1);
  // The clip is already a child of the layer; adding it again must not give a second entry.
  layer->addChild(curtain.clip());
  EXPECT_EQ(layer->numChildren(), 1);
  frames(MCHeiMu::LAST_FRAME - 2);
  EXPECT_EQ(curtain.clip()->parent(), layer) << "the first start's end does not cut it short";
  EXPECT_EQ(curtain.text()->text(), "第二幕");
  frames(1);
  EXPECT_EQ(curtain.clip()->parent(), nullptr);
}

TEST_F(DramaClipsTest, MessageTextSitsLowerWhenItIsAtMostThirtyPixelsTall) {
  // Covers both ways to become tall, a second line and a larger font, as well as an empty text,
  // which counts as low.
  const struct {
    const char* html;
    double y;
  } cases[] = {
      {"前方危险", MCMSG::TEXT_Y},
      {"前方危险<br/>小心行事", MCMSG::TALL_TEXT_Y},
      {"<font size=\"40\">危险</font>", MCMSG::TALL_TEXT_Y},
      {"", MCMSG::TEXT_Y},
  };
  MCMSG box(clip(MCMSG::CLASS_NAME));
  ASSERT_TRUE(box.text());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.html);
    // One box takes the texts in turn, so its position must follow each new height and not stay
    // where the last text put it.
    box.setMsg(c.html);
    EXPECT_EQ(box.text()->y(), c.y) << "text height " << box.text()->textHeight();
  }
  // Confirms that the sample texts really lie on either side of the limit, without which the
  // positions above would prove little.
  box.setMsg("前方危险<br/>小心行事");
  EXPECT_GT(box.text()->textHeight(), MCMSG::TALL_TEXT);
  box.setMsg("前方危险");
  EXPECT_LE(box.text()->textHeight(), MCMSG::TALL_TEXT);
}

TEST_F(DramaClipsTest, OkCallsTheCallbackOnlyOnceTheFirstFrameHasRun) {
  MCMSG box(clip(MCMSG::CLASS_NAME));
  const auto ok = box.clip()->getChildByName("BtnOK");
  int oks = 0;
  box.callback = [&box, &oks] {
    // The callback removes the clip while its own click is still being handled, so the box must
    // cope with losing its parent there.
    ++oks;
    // The player's action takes the box off the screen.
    if (const auto parent = box.clip()->parent()) parent->removeChild(box.clip());
  };
  layer->addChild(box.clip());
  click(ok);
  EXPECT_EQ(oks, 0);
  frames(1);
  click(ok);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(box.clip()->parent(), nullptr);
  // Showing the same box again must leave its button working, hence the second count.
  layer->addChild(box.clip());
  frames(3);
  click(ok);
  EXPECT_EQ(oks, 2);
}

TEST_F(DramaClipsTest, AClipThatOutlivesItsBoxCallsNothing) {
  int oks = 0;
  auto box = std::make_unique<MCMSG>(clip(MCMSG::CLASS_NAME));
  box->callback = [&oks] { ++oks; };
  // Holds the clip alone. Once the box is gone, a button still wired to it would call into a
  // destroyed object.
  const auto kept = box->clip();
  box.reset();
  frames(2);
  click(kept->getChildByName("BtnOK"));
  EXPECT_EQ(oks, 0);
}

TEST_F(DramaClipsTest, ACurtainShorterThanFortyFiveFramesLeavesAtItsLastFrame) {
  // Art without the line and of one frame: the curtain takes the text quietly and goes at
  // once rather than looping over the drama.
  MCHeiMu curtain(std::make_shared<platform::MovieClip>());
  // An empty clip has no text field, so setMsg has to accept a null one.
  EXPECT_EQ(curtain.text(), nullptr);
  curtain.setMsg("无字");
  layer->addChild(curtain.clip());
  frames(1);
  EXPECT_EQ(curtain.clip()->parent(), nullptr);
}

}  // namespace
}  // namespace mission::testing
