/*
 * Checks that an exception thrown by application code inside a loop callback is caught, logged
 * with the name of its source, and does not stop the loop. A table provokes one such failure for
 * each source, from plain delays to files, HTTP and sockets, and the fixture then proves that
 * delays still fire and changes are still drawn. Timers, frames and input run on the manual clock
 * or by direct call, while file and network cases pump the loop until the fault shows up in the
 * log.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/FaultGuard.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/net/Socket.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/render/Window.h"
#include "platform/storage/FileOperation.h"
#include "platform/storage/FileStorage.h"
#include "support/ExpectContainedFaults.h"
#include "support/FakeGameServer.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// The text "boom" ends up in the log lines that the tests compare, so both must change together.
void boom() { throw std::runtime_error("boom"); }

// A headless window on the manual clock: each frame that follows a change is drawn.
class FaultGuardTest : public ::testing::Test {
 public:  // the cases below reach the fixture from their own functions
  // Puts a visible shape on the stage and draws it once. At 30 frames a second a frame is due
  // about every 33.3 ms, so advancing by 34 ms reaches one.
  FaultGuardTest() {
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, 20, 20);
    stage->addChild(shape);
    loop.advance(34);
  }

  // Pumps the loop's I/O until a fault was contained.
  void pumpUntilFault(const support::ExpectContainedFaults& faults) {
    // The 5 s limit turns a fault that never comes into a failed test rather than a hang. A failed
    // ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(loop.runUntil([&] { return !faults.lines().empty(); }, 5s));
  }

  // The loop fires the next delay, and a change is drawn on the next frame.
  void expectTheLoopGoesOn() {
    bool fired = false;
    loop.setTimeout([&fired] { fired = true; }, 0);
    // The count is taken before the shape moves, so a higher count afterwards can only come from a
    // frame drawn since then.
    const auto drawn = window.renderer().redrawCount();
    shape->setX(shape->x() + 1);
    loop.advance(34);
    EXPECT_TRUE(fired);
    EXPECT_GT(window.renderer().redrawCount(), drawn);
  }

  // Order matters: the stage is built from the loop and the window from both. Members are
  // destroyed in reverse, so held lets go of its listeners first and the loop goes last.
  Loop loop{Loop::Clock::Manual};
  StagePtr stage = std::make_shared<Stage>(loop, 80, 60);
  Window window{loop, *stage, {}};
  ShapePtr shape = std::make_shared<Shape>();
  ListenerScope held;  // a case's listeners, removed after it
};

TEST_F(FaultGuardTest, EachKindOfLoopCallbackThatThrowsIsLoggedWithItsSourceAndTheLoopGoesOn) {
  // One way to make a callback fail, together with the source name the log must show for it.
  struct Case {
    const char* source;
    // Sets up the failing callback and drives the loop until it has run. Objects local to it are
    // gone before the loop is checked, apart from what was handed to the fixture or the stage.
    std::function<void(FaultGuardTest&, support::ExpectContainedFaults&)> provoke;
  };
  const Case cases[] = {
      {"delay",
       [](FaultGuardTest& t, auto&) {
         t.loop.setTimeout(boom, 5);
         t.loop.advance(5);
       }},
      {"timer",
       [](FaultGuardTest& t, auto&) {
         auto timer = std::make_shared<Timer>(t.loop, 10, 1);
         timer->addEventListener(Timer::TIMER, [](Event&) { boom(); });
         // One repetition after 10 ms, so the advance below reaches the tick while the local
         // pointer still keeps the timer alive.
         timer->start();
         t.loop.advance(10);
       }},
      {"frame",
       [](FaultGuardTest& t, auto&) {
         // Stays registered for the case: every later frame fails too, and is drawn all the same.
         t.held.listen(t.loop.frameEvents(), Event::ENTER_FRAME, [](Event&) { boom(); });
         // Frame events reach listeners on the loop and on display objects, so one of each is made
         // to fail.
         t.held.listen(*t.shape, Event::ENTER_FRAME, [](Event&) { boom(); });
         t.loop.advance(34);
       }},
      {"input",
       [](FaultGuardTest& t, auto&) {
         auto button = std::make_shared<Sprite>();
         button->graphics().beginFill(0xFF0000);
         // Covers x 40 to 60 and y 0 to 20, so the press at (50, 10) hits the button and misses
         // the fixture's shape near the left edge.
         button->graphics().drawRect(40, 0, 20, 20);
         button->addEventListener(MouseEvent::MOUSE_DOWN, [](Event&) { boom(); });
         t.stage->addChild(button);
         SDL_Event press{};
         press.type = SDL_MOUSEBUTTONDOWN;
         press.button.button = SDL_BUTTON_LEFT;
         press.button.x = 50;
         press.button.y = 10;
         t.window.handleEvent(press);
       }},
      {"file completion",
       [](FaultGuardTest& t, support::ExpectContainedFaults& faults) {
         // Declared before the storage so that the directory is removed only after the storage is
         // gone.
         support::TempDir dir;
         std::filesystem::create_directories(dir / "package");
         std::ofstream(dir / "package" / "a.txt") << "a";
         FileStorage files(t.loop, StorageRoots{dir / "package", dir / "storage"});
         const auto read = files.read(FileStorage::Root::Package, "a.txt");
         // Added after the read was started: the completion arrives while the loop is pumped, not
         // from within read().
         read->addEventListener(Event::COMPLETE, [](Event&) { boom(); });
         t.pumpUntilFault(faults);
       }},
      {"http",
       [](FaultGuardTest& t, support::ExpectContainedFaults& faults) {
         support::HttpTestServer server;
         server.route("/a", {.body = "a"});
         URLLoader loader(t.loop);
         // The request itself succeeds; the fault comes from the listener for its completion.
         loader.addEventListener(Event::COMPLETE, [](Event&) { boom(); });
         loader.load(URLRequest(server.url("/a")));
         t.pumpUntilFault(faults);
       }},
      {"socket",
       [](FaultGuardTest& t, support::ExpectContainedFaults& faults) {
         support::FakeGameServer server;
         Socket socket(t.loop);
         std::size_t arrived = 0;
         socket.addEventListener(ProgressEvent::SOCKET_DATA, [&](Event& e) {
           // Counted before the throw, so the bytes are recorded even though the listener fails
           // each time.
           arrived += static_cast<ProgressEvent&>(e).bytesLoaded;
           boom();
         });
         socket.connect("127.0.0.1", server.port());
         ASSERT_TRUE(t.loop.runUntil([&] { return socket.connected(); }, 5s));
         // Both ends must see the connection before the server sends its first bytes.
         ASSERT_TRUE(server.waitForClient(t.loop));
         server.send({1, 2, 3});
         t.pumpUntilFault(faults);
         // The connection goes on reading after the failed listener.
         server.send({4, 5});
         // 3 bytes from the first send and 2 from the second make 5, however they are split into
         // events.
         ASSERT_TRUE(t.loop.runUntil([&] { return arrived == 5; }, 5s));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // Created anew for each case, so its lines hold that case's faults alone.
    support::ExpectContainedFaults faults;
    c.provoke(*this, faults);
    // Runs while the listeners in held are still registered, so the frame case is checked with
    // frames that go on failing.
    expectTheLoopGoesOn();
    // Without this the failing frame listeners would carry over and add "frame" lines to the next
    // case.
    held.clear();
    ASSERT_FALSE(faults.lines().empty());
    // A case may log more than one fault, as the frame and socket cases do, so each line is
    // compared.
    for (const std::string& line : faults.lines())
      EXPECT_EQ(line, std::string("contained fault in ") + c.source + ": boom");
  }
}

TEST_F(FaultGuardTest, AFailingFrameListenerKeepsTheOthersOfItsFrame) {
  support::ExpectContainedFaults faults;
  int later = 0;
  // Priority 1 puts the failing listener ahead of the counting one, which proves that the rest of
  // the list still runs after a throw.
  loop.frameEvents().addEventListener(Event::ENTER_FRAME, [](Event&) { boom(); }, false, 1);
  loop.frameEvents().addEventListener(Event::ENTER_FRAME, [&later](Event&) { ++later; });
  // An int is not a std::exception and has no message, so the log falls back to a fixed text.
  shape->addEventListener(Event::ENTER_FRAME, [](Event&) { throw 7; });
  int figures = 0;
  auto figure = std::make_shared<Sprite>();
  figure->addEventListener(Event::ENTER_FRAME, [&figures](Event&) { ++figures; });
  stage->addChild(figure);
  loop.advance(34);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(figures, 1);
  EXPECT_EQ(faults.lines(), (std::vector<std::string>{
                                "contained fault in frame: boom",
                                "contained fault in frame: an exception of unknown type"}));
}

TEST(FaultGuard, RunsTheCallbackAndSaysWhetherItFailed) {
  support::ExpectContainedFaults faults;
  // The count is shared by the whole process and earlier tests may have raised it, so only the
  // difference is checked.
  const auto before = FaultGuard::count();
  EXPECT_TRUE(FaultGuard::run("delay", [] {}));
  // A source can carry a number, which the log puts after its name: "reply 1001".
  EXPECT_FALSE(FaultGuard::run({"reply", 1001}, boom));
  EXPECT_EQ(FaultGuard::count(), before + 1);
  EXPECT_EQ(faults.lines(), std::vector<std::string>{"contained fault in reply 1001: boom"});
}

}  // namespace
}  // namespace platform
