#include "ui/CustomMouseCursor.h"

#include "platform/display/DisplayObjectContainer.h"

namespace ui {

void CustomMouseCursor::init(const platform::DisplayObjectContainerPtr& layer, platform::Stage*) {
  s_layer = layer;
}

void CustomMouseCursor::showMouseCursor(int kind, const platform::DisplayObjectPtr& cursor,
                                        double offsetX, double offsetY) {
  s_entries[kind] = Entry{cursor, offsetX, offsetY};
  if (cursor != s_current) updateCursor();
}

void CustomMouseCursor::hideMouseCursor(int kind) {
  s_entries.erase(kind);
  updateCursor();
}

void CustomMouseCursor::show() {
  s_entries.clear();
  updateCursor();
}

void CustomMouseCursor::hide() {
  s_entries.clear();
  updateCursor();
}

void CustomMouseCursor::updateCursorXY() {
  auto layer = s_layer.lock();
  if (!s_current || !layer) return;
  s_current->setX(layer->mouseX() + s_offsetX);
  s_current->setY(layer->mouseY() + s_offsetY);
}

void CustomMouseCursor::reset() {
  s_entries.clear();
  s_layer.reset();
  s_current.reset();
  s_offsetX = s_offsetY = 0;
  s_systemPointer = true;
  s_pointerHandler = nullptr;
}

void CustomMouseCursor::updateCursor() {
  const Entry* found = nullptr;
  for (auto it = s_entries.rbegin(); it != s_entries.rend(); ++it) {
    if (it->second.cursor) {
      found = &it->second;
      break;
    }
  }
  auto layer = s_layer.lock();
  if (s_current && layer && s_current->parent() == layer) layer->removeChild(s_current);
  s_current.reset();
  if (!found) {
    setSystemPointer(true);
    return;
  }
  s_current = found->cursor;
  s_offsetX = found->offsetX;
  s_offsetY = found->offsetY;
  if (layer) layer->addChild(s_current);
  updateCursorXY();
  setSystemPointer(false);
}

void CustomMouseCursor::setSystemPointer(bool visible) {
  s_systemPointer = visible;
  if (s_pointerHandler) s_pointerHandler(visible);
}

}  // namespace ui
