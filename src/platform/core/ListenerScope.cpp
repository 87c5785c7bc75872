#include "platform/core/ListenerScope.h"

#include <utility>

#include "platform/core/Loop.h"

namespace platform {

ListenerScope::~ListenerScope() { clear(); }

ListenerScope& ListenerScope::operator=(ListenerScope&& other) noexcept {
  if (this != &other) {
    clear();
    m_undo = std::move(other.m_undo);
  }
  return *this;
}

ListenerId ListenerScope::listen(EventDispatcher& dispatcher, const std::string& type,
                                 EventDispatcher::Listener listener, bool useCapture,
                                 int priority) {
  const ListenerId id = dispatcher.addEventListener(type, std::move(listener), useCapture, priority);
  add([table = dispatcher.listenerTable(), id] {
    if (auto t = table.lock()) t->remove(id);
  });
  return id;
}

TimeoutId ListenerScope::delay(Loop& loop, std::function<void()> fn, std::int64_t delayMs) {
  const TimeoutId id = loop.setTimeout(std::move(fn), delayMs);
  add([&loop, id] { loop.clearTimeout(id); });
  return id;
}

void ListenerScope::add(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }

void ListenerScope::clear() {
  auto undo = std::move(m_undo);
  m_undo.clear();
  for (auto it = undo.rbegin(); it != undo.rend(); ++it) (*it)();
}

}  // namespace platform
