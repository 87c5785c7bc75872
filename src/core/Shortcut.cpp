/*
 * Keeps a ring of targets per window and lays a translucent rectangle over the chosen one. Targets
 * find their window through the getRelatedView callback, so addTarget does nothing until that is
 * set; moving and executing use the focused window's ring instead. The state lives in the current
 * RunContext, so one must exist before any call.
 */
#include "core/Shortcut.h"

#include <algorithm>

#include "core/RunContext.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace core {

namespace {
constexpr std::uint32_t kHotspotColor = 0xCCCCCC;
constexpr double kHotspotAlpha = 0.2;
}  // namespace

struct Shortcut::State {
  RelatedView getRelatedView;
  std::map<IView*, Ring> rings;
  // Used here only as a lookup key and never dereferenced, so it may name a window that has no
  // ring.
  IView* focused = nullptr;
};

Shortcut::State& Shortcut::state() { return RunContext::current().get<State>(); }
Shortcut::RelatedView& Shortcut::getRelatedView() { return state().getRelatedView; }
std::map<IView*, Shortcut::Ring>& Shortcut::rings() { return state().rings; }
IView*& Shortcut::focused() { return state().focused; }

void Shortcut::focusView(IView* view) { focused() = view; }

// The pointer leads into a std::map, so it stays good while other rings come and go, until
// removeView erases this one.
Shortcut::Ring* Shortcut::ringContaining(const platform::DisplayObjectPtr& target) {
  const RelatedView& related = getRelatedView();
  IView* view = related ? related(target) : nullptr;
  if (!view) return nullptr;
  const auto found = rings().find(view);
  return found == rings().end() ? nullptr : &found->second;
}

void Shortcut::addTarget(const platform::DisplayObjectPtr& target, Handler handler,
                         std::vector<std::any> args) {
  const RelatedView& related = getRelatedView();
  IView* view = related ? related(target) : nullptr;
  if (!view) return;
  Ring& ring = rings()[view];
  ring.list.push_back(Entry{target, std::move(handler), std::move(args)});
  // In a focused window the first target takes index from -1 to 0 and is highlighted at once.
  if (ring.index == -1) moveDown();
}

void Shortcut::removeTarget(const platform::DisplayObjectPtr& target) {
  Ring* ring = ringContaining(target);
  if (!ring) return;
  const auto at = std::find_if(ring->list.begin(), ring->list.end(),
                               [&](const Entry& entry) { return entry.target == target; });
  if (at != ring->list.end()) ring->list.erase(at);
}

void Shortcut::clearAllTarget(const platform::DisplayObjectPtr& target) {
  Ring* ring = ringContaining(target);
  if (!ring) return;
  if (ring->hotspot) {
    // The sprite leaves the display but stays in the ring, and the next move uses it again.
    if (auto parent = ring->hotspot->parent()) parent->removeChild(ring->hotspot);
  }
  ring->list.clear();
}

void Shortcut::removeView(IView* view) { rings().erase(view); }

bool Shortcut::moveUp() { return move(-1); }

bool Shortcut::moveDown() { return move(1); }

bool Shortcut::move(int step) {
  const auto found = focused() ? rings().find(focused()) : rings().end();
  if (found == rings().end() || found->second.list.empty()) return false;
  Ring& ring = found->second;
  const int count = static_cast<int>(ring.list.size());
  int index = ring.index + step;
  // Wraps at both ends: with three targets, 2 + 1 becomes 0 and 0 - 1 becomes 2.
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  ring.index = index;

  const platform::DisplayObjectPtr& target = ring.list[static_cast<std::size_t>(index)].target;
  if (!ring.hotspot) {
    ring.hotspot = std::make_shared<platform::Sprite>();
    ring.hotspot->setMouseEnabled(false);
  }
  platform::Graphics& graphics = ring.hotspot->graphics();
  graphics.clear();
  graphics.beginFill(kHotspotColor, kHotspotAlpha);
  graphics.drawRect(0, 0, target->width(), target->height());
  graphics.endFill();
  // A target's x and y are relative to its parent, so the hotspot must join that same parent to
  // line up.
  ring.hotspot->setX(target->x());
  ring.hotspot->setY(target->y());
  if (auto parent = target->parent()) parent->addChild(ring.hotspot);
  return true;
}

bool Shortcut::execute() {
  const auto found = focused() ? rings().find(focused()) : rings().end();
  if (found == rings().end()) return false;
  Ring& ring = found->second;
  // Removing targets shortens the list without changing index: at index 2 of three, one removal
  // leaves nothing to run until the next move.
  if (ring.index < 0 || ring.index >= static_cast<int>(ring.list.size())) return false;
  // Copied because the handler may remove its own target or view, which would destroy the entry
  // while it runs.
  const Entry entry = ring.list[static_cast<std::size_t>(ring.index)];
  if (!entry.handler) return false;
  entry.handler(entry.args);
  return true;
}

const Shortcut::Ring* Shortcut::ringOf(IView* view) {
  const auto found = rings().find(view);
  return found == rings().end() ? nullptr : &found->second;
}

}  // namespace core
