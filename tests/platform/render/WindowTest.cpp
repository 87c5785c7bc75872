/*
 * Drives a Window on a manually advanced loop, so frames come only when a test moves time on. The
 * tests count redraws and dropped frames, pass SDL events straight to handleEvent, and look at the
 * rendered surface or the saved PNG. Most run headless; one repeats its steps with a desktop
 * window on SDL's dummy driver.
 */
#include <fstream>

#include <SDL2/SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include "OversizedBar.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "platform/system/Clipboard.h"
#include "support/TempDir.h"

namespace {

using namespace platform;

// Holds an 80 by 60 stage with one 20 by 20 shape at its origin. The window is built from the loop
// and the stage, so it is declared after both and destroyed before them.
class WindowTest : public testing::Test {
 protected:
  WindowTest() : stage(std::make_shared<Stage>(loop, 80, 60)), window(loop, *stage, {}) {
    shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, 20, 20);
    stage->addChild(shape);
  }

  Loop loop{Loop::Clock::Manual};
  StagePtr stage;
  Window window;
  ShapePtr shape;
};

TEST_F(WindowTest, HeadlessDrawsOnFramePulsesOnlyAfterChanges) {
  EXPECT_FALSE(window.open());
  EXPECT_EQ(window.mode(), Window::Mode::Headless);
  // Nothing changes between the three frames, so only the first one draws.
  loop.advance(100);  // three frames at 30 per second
  EXPECT_EQ(window.renderer().redrawCount(), 1u);
  shape->setX(10);
  // A frame lasts about 33.3 ms, so 34 ms is just enough to reach the next one.
  loop.advance(34);
  EXPECT_EQ(window.renderer().redrawCount(), 2u);
  loop.advance(200);
  EXPECT_EQ(window.renderer().redrawCount(), 2u);
}

TEST_F(WindowTest, ResizeEventResizesTheStageAndTheFrame) {
  int resizes = 0;
  stage->addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 120;
  e.window.data2 = 90;
  window.handleEvent(e);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(stage->stageWidth(), 120);
  // The stage has its new size as soon as the event is handled; the surface is checked after a
  // frame has been drawn.
  loop.advance(34);
  EXPECT_EQ(cairo_image_surface_get_height(window.renderer().surface()), 90);
}

TEST_F(WindowTest, CloseRequestQuitsUnlessPrevented) {
  int closes = 0;
  const ListenerId id = window.addEventListener(Event::CLOSE, [&](Event& e) {
    ++closes;
    e.preventDefault();
  });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  window.handleEvent(quit);
  EXPECT_EQ(closes, 1);
  window.removeEventListener(id);
  // Both tasks are queued before run() and rely on running in order. A close that works ends the
  // loop with 0; otherwise the second task ends it with 99, so the test fails instead of hanging.
  loop.post([&] { window.handleEvent(quit); });
  loop.post([&] { loop.quit(99); });  // reached only when the close did not end the loop
  EXPECT_EQ(loop.run(), 0);
}

TEST_F(WindowTest, ScreenshotsAndTheirFailures) {
  support::TempDir dir;
  EXPECT_TRUE(window.saveScreenshot((dir / "frame.png").string()));
  std::ifstream png(dir / "frame.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with the byte 0x89 followed by the letters "PNG", hence the skip of one
  // byte.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  std::string error;
  window.addEventListener(ErrorEvent::IO_ERROR,
                          [&](Event& e) { error = static_cast<ErrorEvent&>(e).text; });
  // The directory "missing" is never created, so the write fails, and the error text must name the
  // path.
  EXPECT_FALSE(window.saveScreenshot((dir / "missing" / "frame.png").string()));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST_F(WindowTest, AFailedFrameIsDroppedAndTheSessionDrawsOn) {
  // The window's SDL side on SDL's dummy video driver, so no display is needed.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  for (const Window::Mode mode : {Window::Mode::Headless, Window::Mode::Desktop}) {
    SCOPED_TRACE(mode == Window::Mode::Desktop ? "window" : "headless");
    auto stage = std::make_shared<Stage>(loop, 80, 60);
    stage->addChild(shape);
    Window shown(loop, *stage, {.mode = mode});
    EXPECT_EQ(shown.open(), mode == Window::Mode::Desktop);
    loop.advance(34);
    ASSERT_EQ(shown.renderer().redrawCount(), 1u);

    auto bar = rendertest::barBeyondCairosLimits();
    stage->addChild(bar);
    // The oversized bar makes this frame fail: it counts as dropped, and the redraw count stays at
    // 1.
    loop.advance(34);
    EXPECT_EQ(shown.renderer().droppedFrameCount(), 1u);
    EXPECT_EQ(shown.renderer().redrawCount(), 1u);
    support::TempDir dir;
    EXPECT_TRUE(shown.saveScreenshot((dir / "kept.png").string())) << "the last frame is kept";

    stage->removeChild(bar);
    shape->setX(30);
    loop.advance(34);
    EXPECT_EQ(shown.renderer().redrawCount(), 2u);
    EXPECT_TRUE(shown.saveScreenshot((dir / "next.png").string()));
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(shown.renderer().surface()));
    // Pixel 35 of the top row lies inside the shape, which now spans x 30 to 49. The value is the
    // fill 0x336699 with full alpha in front.
    EXPECT_EQ(row[35], 0xFF336699u);
    EXPECT_EQ(shown.renderer().droppedFrameCount(), 1u);
    // Both passes share the shape, so it goes back to its starting place for the next one.
    shape->setX(0);
  }
}

TEST_F(WindowTest, HeadlessClipboardKeepsTextInMemory) {
  window.clipboard().setText("复制");
  EXPECT_EQ(window.clipboard().text(), "复制");
  window.clipboard().clear();
  EXPECT_EQ(window.clipboard().text(), "");
}

}  // namespace
