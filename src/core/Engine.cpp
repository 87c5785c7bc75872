/*
 * Holds the stage, the three roots and the clocks of the current run and passes each tick on to
 * the roots. The steps build on each other: settle() stores the stage, createRoots() takes the
 * loop from it, and startClocks() needs both, because its handlers reach the roots through the
 * shared state. shutdown() stops the clocks before it takes the roots apart, so that no tick meets
 * a missing root.
 */
#include "core/Engine.h"

#include <cstdint>
#include <stdexcept>

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "platform/core/Event.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"

namespace core {

namespace {

// Belongs to the RunContext, so a new context starts with an empty state. The root pointers do not
// own; the roots are released through their destroyInstance().
struct EngineState {
  platform::Stage* stage = nullptr;
  std::string name;
  Data* data = nullptr;
  View* view = nullptr;
  Controller* ctrl = nullptr;
  std::unique_ptr<platform::Timer> secondClock;
  std::unique_ptr<platform::Timer> keepAliveClock;
  platform::ListenerScope frameListener;
  // Time of the previous frame in milliseconds; -1 before the first one.
  std::int64_t lastFrame = -1;
};

EngineState& state() { return RunContext::current().get<EngineState>(); }

void onSecond() {
  state().ctrl->timerProcess();
  state().data->timerProcess();
  state().view->timerProcess();
}

void onFrame() {
  // The figures of the older windows advance by the time since the previous frame.
  const std::int64_t now = state().stage->loop().getTimer();
  View& view = *state().view;
  view.time1 = static_cast<double>(now);
  // The first frame counts as 0 elapsed; frames at 1000 and 1033 give 33.
  view.time2 = state().lastFrame < 0 ? 0.0 : static_cast<double>(now - state().lastFrame);
  state().lastFrame = now;
  state().ctrl->frameProcess();
  state().data->frameProcess();
  state().view->frameProcess();
}

}  // namespace

// The class is used through its static methods alone, so making an object is refused.
Engine::Engine() { throw std::logic_error("静态无法实例化"); }

void Engine::settle(platform::Stage& stage, const std::string& name) {
  EngineState& s = state();
  s.stage = &stage;
  s.name = name;
}

void Engine::createRoots() {
  EngineState& s = state();
  s.data = &Data::getInstance(s.stage->loop());
  s.view = &View::getInstance(s.stage);
  s.ctrl = &Controller::getInstance();
}

void Engine::startClocks(const ActionRecord& keepAlive) {
  EngineState& s = state();
  platform::Loop& loop = s.stage->loop();
  s.secondClock = std::make_unique<platform::Timer>(loop, SECOND_MS);
  s.secondClock->addEventListener(platform::Timer::TIMER, [](platform::Event&) { onSecond(); });
  s.secondClock->start();
  s.frameListener.listen(loop.frameEvents(), platform::Event::ENTER_FRAME,
                         [](platform::Event&) { onFrame(); });
  s.keepAliveClock = std::make_unique<platform::Timer>(loop, KEEP_ALIVE_MS);
  // The handler keeps a reference to keepAlive, so the record must outlive this clock.
  s.keepAliveClock->addEventListener(
      platform::Timer::TIMER, [&keepAlive](platform::Event&) { state().data->call(keepAlive); });
  s.keepAliveClock->start();
}

// The keep-alive clock goes on running; only shutdown() ends it.
void Engine::unsettleAge() {
  EngineState& s = state();
  if (s.secondClock) s.secondClock->reset();
  s.frameListener.clear();
}

void Engine::shutdown() {
  EngineState& s = state();
  if (s.stage == nullptr) return;
  unsettleAge();
  s.secondClock.reset();
  s.keepAliveClock.reset();
  s.data->close();
  // Feature objects may reach any root while they go, so every root stays until all are gone.
  s.ctrl->destroyAllObject();
  s.view->destroyAllObject();
  s.data->destroyAllObject();
  destroyRoots();
  // Clears the stage pointer too, which makes a second shutdown() return at once.
  s = EngineState{};
}

// The roots go in reverse order of createRoots; the view's layout factory with the view.
void Engine::destroyRoots() {
  Controller::destroyInstance();
  View::destroyInstance();
  Layout::destroyInstance();
  Data::destroyInstance();
}

platform::Stage* Engine::stage() { return state().stage; }
Controller* Engine::ctrl() { return state().ctrl; }
Data* Engine::data() { return state().data; }
View* Engine::view() { return state().view; }
const std::string& Engine::applicationName() { return state().name; }

}  // namespace core
