/*
 * Maps handles to windows and runs at most one drag at a time. A press on a handle records the
 * start positions and the limits in a Press, and stage moves place the window from that record.
 * Mouse-up or the next press drops the record together with its stage listeners. Positions and
 * limits are in the coordinates of the window's parent.
 */
#include "ui/Drag.h"

#include <algorithm>
#include <cmath>

#include "core/RunContext.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace ui {

using platform::MouseEvent;
using platform::Point;

IDrag& Drag::getInstance() { return core::RunContext::current().get<Drag>(); }

// Width 700 stays 700, 450 becomes 500 and 1600 becomes 1280.
int Drag::usableWidth(int w) { return w < 800 ? std::max(w, 500) : std::min(w, 1280); }
int Drag::usableHeight(int h) { return h < 480 ? std::max(h, 400) : std::min(h, 720); }

void Drag::addTarget(const platform::DisplayObjectPtr& handle,
                     const platform::DisplayObjectPtr& window) {
  if (!handle) return;
  // Adding a handle again replaces its window and leaves it with one press listener.
  removeTarget(handle);
  // The listener sits on the handle itself; a shared pointer in it would keep the handle alive.
  std::weak_ptr<platform::DisplayObject> weakHandle = handle;
  Target& target = m_targets[handle.get()];
  target.container = window;
  target.handle = handle;
  target.pressListener.listen(*handle, MouseEvent::MOUSE_DOWN,
                              [this, weakHandle](platform::Event&) {
                                if (auto h = weakHandle.lock()) onPress(h);
                              });
}

void Drag::removeTarget(const platform::DisplayObjectPtr& handle) {
  auto it = m_targets.find(handle.get());
  if (it == m_targets.end()) return;
  m_targets.erase(it);
}

void Drag::onPress(const platform::DisplayObjectPtr& handle) {
  auto it = m_targets.find(handle.get());
  if (it == m_targets.end()) return;
  auto window = it->second.container.lock();
  if (!window) return;
  // Ends a drag whose mouse-up did not arrive.
  release();
  auto parent = window->parent();
  platform::Stage* stage = window->stage();
  if (!parent || !stage) return;

  m_press = std::make_unique<Press>();
  m_press->handle = handle;
  m_press->window = window;
  parent->setChildIndex(window, parent->numChildren() - 1);
  m_press->windowAt = {window->x(), window->y()};
  m_press->pointerAt = parent->globalToLocal(stage->pointer());

  const int sw = stage->stageWidth();
  const int sh = stage->stageHeight();
  // On a larger stage the usable area is centred: a stage 1600 wide gives ox 160, and a window 300
  // wide may have its left edge from 160 to 1140.
  const int ox = sw > 1280 ? (sw - 1280) >> 1 : 0;
  const int oy = sh > 720 ? (sh - 720) >> 1 : 0;
  m_press->topLeft = parent->globalToLocal(Point{double(ox), double(oy)});
  m_press->bottomRight = parent->globalToLocal(
      Point{ox + usableWidth(sw) - window->width(), oy + usableHeight(sh) - window->height()});
  m_press->stage = stage;
  m_press->listeners.listen(*stage, MouseEvent::MOUSE_MOVE, [this](platform::Event&) { onMove(); });
  m_press->listeners.listen(*stage, MouseEvent::MOUSE_UP, [this](platform::Event&) { release(); });
  // Called last, when the window is already raised and the drag is set up.
  if (m_onMouseDown) m_onMouseDown(window);
}

void Drag::onMove() {
  if (!m_press) return;
  auto handle = m_press->handle.lock();
  auto window = m_press->window.lock();
  // With the handle off the stage the move is skipped, but the press stays until release.
  if (!handle || !window || !handle->stage()) return;
  auto parent = window->parent();
  if (!parent) return;
  const Point pointer = parent->globalToLocal(m_press->stage->pointer());
  auto limit = [](double wanted, double low, double high) {
    if (wanted < low) return low;
    return wanted > high ? high : wanted;
  };
  // Measured from the start of the press, not from the last move, so clamping and rounding do not
  // add up. A window at 100, pressed at 250 with the pointer now at 270.6, goes to 120.
  window->setX(limit(std::floor(m_press->windowAt.x + pointer.x - m_press->pointerAt.x),
                     m_press->topLeft.x, m_press->bottomRight.x));
  window->setY(limit(std::floor(m_press->windowAt.y + pointer.y - m_press->pointerAt.y),
                     m_press->topLeft.y, m_press->bottomRight.y));
}

void Drag::release() {
  if (!m_press) return;
  m_press.reset();
}

}  // namespace ui
