#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"

namespace platform {

// Holds an owner's listener registrations and delays and undoes them all, newest first,
// on clear() or destruction, so that a torn-down owner leaves no callback behind. Safe when
// the dispatcher died first.
class ListenerScope {
 public:
  ListenerScope() = default;
  ~ListenerScope();
  ListenerScope(const ListenerScope&) = delete;
  ListenerScope& operator=(const ListenerScope&) = delete;
  ListenerScope(ListenerScope&&) noexcept = default;
  ListenerScope& operator=(ListenerScope&&) noexcept;

  ListenerId listen(EventDispatcher& dispatcher, const std::string& type,
                    EventDispatcher::Listener listener, bool useCapture = false, int priority = 0);
  TimeoutId delay(Loop& loop, std::function<void()> fn, std::int64_t delayMs);
  // Any other undo step.
  void add(std::function<void()> undo);

  void clear();
  std::size_t size() const { return m_undo.size(); }

 private:
  std::vector<std::function<void()>> m_undo;
};

}  // namespace platform
