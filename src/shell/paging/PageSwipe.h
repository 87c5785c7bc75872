#pragma once

#include <functional>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {

// The horizontal swipe over the item layer of a paged widget. A press on the layer records
// the pointer; each move of at least THRESHOLD whole pixels from the press point in a new
// direction turns one page (back for a move to the right, on for a move to the left). A
// release anywhere on the stage ends the swipe and resets the direction, so a release
// outside the widget cannot leave the next swipe blocked.
class PageSwipe {
 public:
  static constexpr int THRESHOLD = 25;

  // The layer belongs to the widget that owns this object and outlives it.
  PageSwipe(platform::Sprite& layer, std::function<void()> back, std::function<void()> on);

  // Listens for presses on the layer, or stops listening and following.
  void setEnabled(bool on);
  bool enabled() const { return m_press.size() != 0; }
  // 0 at rest, +1 after a turn back, -1 after a turn on.
  int lastDirection() const { return m_last; }

 private:
  void press();
  void move();
  void release();

  platform::Sprite& m_layer;
  std::function<void()> m_back;
  std::function<void()> m_on;
  double m_pressX = 0;
  int m_last = 0;
  platform::ListenerScope m_follow;  // the moves and the release of the press under way
  platform::ListenerScope m_press;
};

}  // namespace shell
