/*
 * Builds events and records a listener's veto, which takes effect only on events created
 * cancelable.
 */
#include "platform/core/Event.h"

#include <utility>

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable) {}

void Event::preventDefault() {
  if (m_cancelable) m_defaultPrevented = true;
}

}  // namespace platform
