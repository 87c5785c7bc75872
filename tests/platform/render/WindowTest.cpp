#include <fstream>

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "platform/system/Clipboard.h"
#include "support/TempDir.h"

namespace {

using namespace platform;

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
  loop.advance(100);  // three frames at 30 per second
  EXPECT_EQ(window.renderer().redrawCount(), 1u);
  shape->setX(10);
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
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  std::string error;
  window.addEventListener(ErrorEvent::IO_ERROR,
                          [&](Event& e) { error = static_cast<ErrorEvent&>(e).text; });
  EXPECT_FALSE(window.saveScreenshot((dir / "missing" / "frame.png").string()));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST_F(WindowTest, HeadlessClipboardKeepsTextInMemory) {
  window.clipboard().setText("复制");
  EXPECT_EQ(window.clipboard().text(), "复制");
  window.clipboard().clear();
  EXPECT_EQ(window.clipboard().text(), "");
}

}  // namespace
