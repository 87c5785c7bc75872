#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"

namespace platform {

// Holds an owner's listener registrations and delays and undoes them all, newest first,
// on clear() or destruction, so that a torn-down owner leaves no callback behind. Safe when
// the dispatcher or the loop died first. A delay that fires leaves the scope.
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
  // The same for listeners of one event class, which is handed to them as E.
  template <class E>
  ListenerId listen(EventDispatcher& dispatcher, const std::string& type,
                    std::function<void(E&)> listener, bool useCapture = false, int priority = 0) {
    static_assert(std::is_base_of_v<Event, E>);
    return listen(
        dispatcher, type, [fn = std::move(listener)](Event& e) { fn(static_cast<E&>(e)); },
        useCapture, priority);
  }
  TimeoutId delay(Loop& loop, std::function<void()> fn, std::int64_t delayMs);
  // Any other undo step.
  void add(std::function<void()> undo);

  // Undo one registration or delay of this scope now; false when the scope does not hold it.
  bool remove(ListenerId id);
  bool cancel(TimeoutId id);

  void clear();
  std::size_t size() const { return m_state ? m_state->entries.size() : 0; }
  bool empty() const { return size() == 0; }

 private:
  enum class Kind { Listener, Delay, Other };
  struct Entry {
    Kind kind;
    std::uint64_t id;
    std::function<void()> undo;
  };
  // Shared with pending delays, which drop their entry when they fire.
  struct State {
    std::vector<Entry> entries;
  };

  static std::vector<Entry>::iterator find(std::vector<Entry>& entries, Kind kind,
                                           std::uint64_t id);
  State& state();
  bool undoOne(Kind kind, std::uint64_t id);

  std::shared_ptr<State> m_state;
};

}  // namespace platform
