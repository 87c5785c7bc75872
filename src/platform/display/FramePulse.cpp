#include "platform/display/FramePulse.h"

#include <map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FaultGuard.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"

namespace platform {

namespace {

struct Lists {
  std::map<std::uint64_t, MovieClip*> clips;
  std::map<std::uint64_t, DisplayObject*> listening;
};

Lists& lists() {
  thread_local Lists l;
  return l;
}

// A clip with nothing to do on a pulse: stopped (or of one frame) with its script run.
bool idle(const MovieClip& clip) {
  return !clip.scriptPending() && (!clip.isPlaying() || clip.totalFrames() <= 1);
}

void advanceClips() {
  auto& clips = lists().clips;
  // Those alive when the pulse begins stay alive through it, as a walk over them would keep them.
  std::vector<DisplayObjectPtr> held;
  held.reserve(clips.size());
  for (const auto& [serial, clip] : clips) {
    if (auto strong = clip->weak_from_this().lock()) held.push_back(std::move(strong));
  }
  // Clips made during the pulse wait for the next one.
  const std::uint64_t end = DisplayObject::nextSerial();
  std::uint64_t after = 0;
  for (auto it = clips.upper_bound(after); it != clips.end() && it->first < end;
       it = clips.upper_bound(after)) {
    after = it->first;
    const DisplayObjectPtr strong = it->second->weak_from_this().lock();
    if (!strong) continue;
    auto* clip = static_cast<MovieClip*>(strong.get());
    // Each clip alone: one that fails keeps none of the others from its frame.
    FaultGuard::run("frame", [clip] { clip->advanceFrame(); });
    if (idle(*clip)) clips.erase(after);
  }
}

void sendEnterFrame() {
  std::vector<DisplayObjectPtr> listeners;
  listeners.reserve(lists().listening.size());
  for (const auto& [serial, object] : lists().listening) {
    if (auto strong = object->weak_from_this().lock()) listeners.push_back(std::move(strong));
  }
  for (const auto& object : listeners) {
    // A broadcast: the object alone hears it, with no capture or bubbling.
    FaultGuard::run("frame", [&object] {
      Event enterFrame(Event::ENTER_FRAME);
      object->EventDispatcher::dispatchEvent(enterFrame);
    });
  }
}

}  // namespace

void FramePulse::run() {
  advanceClips();
  sendEnterFrame();
}

void FramePulse::clipMayAdvance(MovieClip& clip) { lists().clips.emplace(clip.serial(), &clip); }

void FramePulse::setListening(DisplayObject& object, bool listening) {
  if (listening) {
    lists().listening.emplace(object.serial(), &object);
  } else {
    lists().listening.erase(object.serial());
  }
}

void FramePulse::forget(std::uint64_t serial) {
  lists().clips.erase(serial);
  lists().listening.erase(serial);
}

std::size_t FramePulse::clipCount() { return lists().clips.size(); }

std::size_t FramePulse::listenerCount() { return lists().listening.size(); }

}  // namespace platform
