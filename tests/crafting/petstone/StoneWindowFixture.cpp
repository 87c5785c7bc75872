/*
 * Shows the window and waits until the mosaic tab is on stage before handing it back.
 */
#include "StoneWindowFixture.h"

#include "crafting/petstone/MosaicView.h"

namespace crafting::testing {

std::shared_ptr<PetStoneView> StoneWindowFixture::open() {
  const auto window = view->petStone();
  window->show();
  EXPECT_TRUE(waitFor([this] { return view->mosaic()->inStage(); }));
  return window;
}

}  // namespace crafting::testing
