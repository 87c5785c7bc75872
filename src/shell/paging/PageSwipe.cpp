/*
 * Keeps one standing press listener while enabled and adds the move and release listeners at each
 * press, dropping them at the release, so that moves without a press turn no page.
 */
#include "shell/paging/PageSwipe.h"

#include <cmath>
#include <cstdlib>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace shell {

PageSwipe::PageSwipe(platform::Sprite& layer, std::function<void()> back, std::function<void()> on)
    : m_layer(layer), m_back(std::move(back)), m_on(std::move(on)) {}

void PageSwipe::setEnabled(bool on) {
  if (on == enabled()) return;
  m_follow.clear();
  m_press.clear();
  if (!on) return;
  m_press.listen(m_layer, platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) { press(); });
}

void PageSwipe::press() {
  m_pressX = m_layer.mouseX();
  m_follow.clear();
  m_follow.listen(m_layer, platform::MouseEvent::MOUSE_MOVE, [this](platform::Event&) { move(); });
  platform::EventDispatcher* releases = m_layer.stage();
  // A layer that is not on a stage has to hear the release itself.
  if (releases == nullptr) releases = &m_layer;
  m_follow.listen(*releases, platform::MouseEvent::MOUSE_UP,
                  [this](platform::Event&) { release(); });
}

void PageSwipe::move() {
  const int dx = static_cast<int>(std::trunc(m_layer.mouseX() - m_pressX));
  if (std::abs(dx) < THRESHOLD) return;
  const int direction = dx > 0 ? 1 : -1;
  // The distance runs from the press point, not from the last turn: pressed at 100, x = 130 turns
  // back once, and x = 75 then turns on.
  if (direction == m_last) return;
  m_last = direction;
  if (direction > 0) {
    m_back();
  } else {
    m_on();
  }
}

void PageSwipe::release() {
  m_last = 0;
  m_follow.clear();
}

}  // namespace shell
