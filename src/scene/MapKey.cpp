/*
 * Keeps the set of held keys and turns key and focus changes into events on its own dispatcher.
 * Movement keys raise no change event until initKey has marked them, because isMoveKey reads the
 * set filled there.
 */
#include "scene/MapKey.h"

#include <set>

#include "core/RunContext.h"
#include "platform/core/Event.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "scene/MapStatic.h"

namespace scene {

namespace {

struct State {
  std::set<int> down;
  std::set<int> moveKeys;
  platform::EventDispatcher dispatcher;
  platform::ListenerScope focus;
};

State& state() { return core::RunContext::current().get<State>(); }

void raise(const char* type) {
  platform::Event event(type);
  state().dispatcher.dispatchEvent(event);
}

// A key released while the stage has no focus may never report its release, so held keys are
// forgotten on both gain and loss.
void focusChanged() {
  MapKey::clearKeys();
  raise(MapKey::EVENT_ACTIVATE);
}

}  // namespace

void MapKey::initKey() {
  State& s = state();
  // Dropping the old listeners first keeps a second initKey from handling each focus change twice.
  s.focus.clear();
  if (platform::Stage* stage = MapStatic::mapStage()) {
    for (const char* type : {platform::Event::ACTIVATE, platform::Event::DEACTIVATE})
      s.focus.listen(*stage, type, [](platform::Event&) { focusChanged(); });
  }
  clearKeys();
  s.moveKeys = {W, A, S, D, RIGHT, LEFT, DOWN, UP};
}

void MapKey::uninitKey() {
  clearKeys();
  state().focus.clear();
}

void MapKey::keyDownHandler(platform::KeyboardEvent& event) {
  // A held key repeats its down event; insert refuses the repeat, so one press raises one change.
  if (!state().down.insert(event.keyCode).second) return;
  if (isMoveKey(event.keyCode)) raise(EVENT_KEY_CHANGE);
}

void MapKey::keyUpHandler(platform::KeyboardEvent& event) {
  state().down.erase(event.keyCode);
  if (isMoveKey(event.keyCode)) {
    raise(EVENT_KEY_CHANGE);
  } else if (event.keyCode == Space) {
    raise(EVENT_SPACE);
  }
}

bool MapKey::isDown(int keyCode) { return state().down.count(keyCode) != 0; }
bool MapKey::isMoveKey(int keyCode) { return state().moveKeys.count(keyCode) != 0; }
void MapKey::clearKeys() { state().down.clear(); }

platform::EventDispatcher& MapKey::dispatcher() { return state().dispatcher; }

}  // namespace scene
