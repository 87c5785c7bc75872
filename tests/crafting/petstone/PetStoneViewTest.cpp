/*
 * Opens the spirit-stone window, switches its tabs and closes it, checking which layout hangs in
 * the window at each step. One tab's layout is shown at a time; a switch keeps the other one in
 * memory, while closing drops both.
 */
#include <gtest/gtest.h>

#include "StoneWindowFixture.h"
#include "core/mvc/window/View.h"
#include "crafting/petstone/Mix.h"
#include "crafting/petstone/MixView.h"
#include "crafting/petstone/Mosaic.h"
#include "crafting/petstone/MosaicView.h"
#include "crafting/petstone/PetStone.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace crafting {
namespace {

class PetStoneViewTest : public testing::StoneWindowFixture {
 protected:
  // Frame 2 is the chosen tab, frame 1 the other.
  int frameOf(const char* tab) const {
    return std::dynamic_pointer_cast<platform::MovieClip>(
               view->petStone()->layoutObject()->getChild(tab))
        ->currentFrame();
  }
  platform::DisplayObjectPtr shown() const {
    const auto& layer = view->petStone()->layoutObject()->contentLayer();
    // Null unless exactly one child hangs there, so a layout left behind by a switch fails the
    // comparison too.
    return layer->numChildren() == 1 ? layer->getChildAt(0) : nullptr;
  }
};

TEST_F(PetStoneViewTest, OpensOnTheMosaicTabAndTheTabsSwapTheirLayouts) {
  const auto window = open();
  window->show();
  EXPECT_EQ(popup().views().size(), 1u) << "a second show opens nothing more";
  EXPECT_EQ(shown(), view->mosaic()->layoutObject()->content());
  EXPECT_EQ(frameOf("_BtnMosaic"), 2);
  EXPECT_EQ(frameOf("_BtnMix"), 1);

  tap(window->layoutObject()->getChild("_BtnMix"));
  // The mix tab may come on stage only after the tap returns, hence the wait.
  ASSERT_TRUE(waitFor([this] { return view->mix()->inStage(); }));
  EXPECT_EQ(shown(), view->mix()->layoutObject()->content());
  EXPECT_FALSE(view->mosaic()->inStage()) << "the mosaic layout left the window";
  EXPECT_TRUE(view->mosaic()->layoutObject()) << "and is kept";
  EXPECT_EQ(frameOf("_BtnMix"), 2);
  EXPECT_EQ(frameOf("_BtnMosaic"), 1);

  window->close();
  EXPECT_FALSE(window->inStage());
  EXPECT_FALSE(view->mosaic()->layoutObject()) << "closing clears both tabs";
  EXPECT_FALSE(view->mix()->layoutObject());
  open();
  EXPECT_EQ(frameOf("_BtnMosaic"), 2) << "a new opening starts on the mosaic tab";
}

TEST_F(PetStoneViewTest, ClosingWithoutTheMergeTabAndTheToggleBothWork) {
  const auto window = open();
  // switchSelf closes an open window and opens a closed one; the mix tab was never chosen before
  // this close.
  window->switchSelf();
  EXPECT_FALSE(window->inStage());
  EXPECT_FALSE(view->mosaic()->layoutObject());
  window->switchSelf();
  EXPECT_TRUE(waitFor([&] { return window->inStage() && view->mosaic()->inStage(); }));
}

}  // namespace
}  // namespace crafting
