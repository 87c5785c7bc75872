/*
 * Holds the registered cursors by kind in the run's context and derives the shown one from them.
 * updateCursor swaps the cursor on the layer and switches the system pointer; updateCursorXY only
 * moves the shown cursor, so it has to be called again as the mouse moves.
 */
#include "ui/CustomMouseCursor.h"

#include <map>

#include "core/RunContext.h"
#include "platform/display/DisplayObjectContainer.h"

namespace ui {

struct CustomMouseCursor::State {
  std::map<int, Entry> entries;
  std::weak_ptr<platform::DisplayObjectContainer> layer;
  platform::DisplayObjectPtr current;
  double offsetX = 0;
  double offsetY = 0;
  bool systemPointer = true;
  std::function<void(bool)> pointerHandler;
};

CustomMouseCursor::State& CustomMouseCursor::state() {
  return core::RunContext::current().get<State>();
}

platform::DisplayObjectPtr CustomMouseCursor::current() { return state().current; }
bool CustomMouseCursor::systemPointerVisible() { return state().systemPointer; }
void CustomMouseCursor::setSystemPointerHandler(std::function<void(bool visible)> handler) {
  state().pointerHandler = std::move(handler);
}

void CustomMouseCursor::init(const platform::DisplayObjectContainerPtr& layer, platform::Stage*) {
  state().layer = layer;
}

void CustomMouseCursor::showMouseCursor(int kind, const platform::DisplayObjectPtr& cursor,
                                        double offsetX, double offsetY) {
  state().entries[kind] = Entry{cursor, offsetX, offsetY};
  if (cursor != state().current) updateCursor();
}

void CustomMouseCursor::hideMouseCursor(int kind) {
  state().entries.erase(kind);
  updateCursor();
}

void CustomMouseCursor::show() {
  state().entries.clear();
  updateCursor();
}

void CustomMouseCursor::hide() {
  state().entries.clear();
  updateCursor();
}

void CustomMouseCursor::updateCursorXY() {
  State& s = state();
  auto layer = s.layer.lock();
  if (!s.current || !layer) return;
  // Layer coordinates, since the cursor is a child of the layer.
  s.current->setX(layer->mouseX() + s.offsetX);
  s.current->setY(layer->mouseY() + s.offsetY);
}

void CustomMouseCursor::updateCursor() {
  State& s = state();
  // The map is ordered by kind, so walking it backwards meets the highest first; an entry with a
  // null cursor is passed over. With kinds 1 and 4 registered, 4 shows, and hiding 4 brings 1
  // back.
  const Entry* found = nullptr;
  for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
    if (it->second.cursor) {
      found = &it->second;
      break;
    }
  }
  auto layer = s.layer.lock();
  // The parent is checked because init may have named another layer since, or the cursor may have
  // been moved elsewhere.
  if (s.current && layer && s.current->parent() == layer) layer->removeChild(s.current);
  s.current.reset();
  if (!found) {
    setSystemPointer(true);
    return;
  }
  s.current = found->cursor;
  s.offsetX = found->offsetX;
  s.offsetY = found->offsetY;
  if (layer) layer->addChild(s.current);
  updateCursorXY();
  setSystemPointer(false);
}

void CustomMouseCursor::setSystemPointer(bool visible) {
  State& s = state();
  // Recorded even without a handler, so systemPointerVisible answers either way.
  s.systemPointer = visible;
  if (s.pointerHandler) s.pointerHandler(visible);
}

}  // namespace ui
