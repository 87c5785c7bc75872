/*
 * Keeps an undo function for each registration, delay or added step and runs it on request or when
 * the owner lets go. The entries sit in a State made on first use; a pending delay refers to it
 * weakly, so it can drop its own entry when it fires without keeping the scope's state alive.
 */
#include "platform/core/ListenerScope.h"

#include <algorithm>
#include <utility>

#include "platform/core/Loop.h"

namespace platform {

ListenerScope::~ListenerScope() { clear(); }

ListenerScope& ListenerScope::operator=(ListenerScope&& other) noexcept {
  if (this != &other) {
    clear();
    m_state = std::move(other.m_state);
  }
  return *this;
}

ListenerScope::State& ListenerScope::state() {
  // Also makes a moved-from scope usable again, since the move leaves its pointer null.
  if (!m_state) m_state = std::make_shared<State>();
  return *m_state;
}

std::vector<ListenerScope::Entry>::iterator ListenerScope::find(std::vector<Entry>& entries,
                                                                Kind kind, std::uint64_t id) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const Entry& e) { return e.kind == kind && e.id == id; });
}

ListenerId ListenerScope::listen(EventDispatcher& dispatcher, const std::string& type,
                                 EventDispatcher::Listener listener, bool useCapture,
                                 int priority) {
  const ListenerId id =
      dispatcher.addEventListener(type, std::move(listener), useCapture, priority);
  state().entries.push_back({Kind::Listener, id, [table = dispatcher.listenerTable(), id] {
                               if (auto t = table.lock()) t->remove(id);
                             }});
  return id;
}

TimeoutId ListenerScope::delay(Loop& loop, std::function<void()> fn, std::int64_t delayMs) {
  // Must come before the callback captures m_state: a null pointer there would leave the entry
  // behind after the delay fired.
  State& s = state();
  // The loop's id is known only once scheduled; the callback reads it from this cell.
  auto cell = std::make_shared<TimeoutId>(0);
  const TimeoutId id = loop.setTimeout(
      [weak = std::weak_ptr<State>(m_state), cell, fn = std::move(fn)] {
        // The entry goes before fn runs, so fn may clear or destroy the scope without undoing the
        // delay that is firing.
        if (const auto held = weak.lock()) {
          const auto it = find(held->entries, Kind::Delay, *cell);
          if (it != held->entries.end()) held->entries.erase(it);
        }
        fn();
      },
      delayMs);
  *cell = id;
  // The loop is held by reference, so its lifetime token is checked before the reference is used.
  s.entries.push_back({Kind::Delay, id, [&loop, alive = loop.lifetime(), id] {
                         if (!alive.expired()) loop.clearTimeout(id);
                       }});
  return id;
}

void ListenerScope::add(std::function<void()> undo) {
  state().entries.push_back({Kind::Other, 0, std::move(undo)});
}

bool ListenerScope::remove(ListenerId id) { return undoOne(Kind::Listener, id); }

bool ListenerScope::cancel(TimeoutId id) { return undoOne(Kind::Delay, id); }

// The kind is part of the lookup because listener and delay ids come from separate counters and
// can be equal.
bool ListenerScope::undoOne(Kind kind, std::uint64_t id) {
  if (!m_state) return false;
  auto& entries = m_state->entries;
  const auto it = find(entries, kind, id);
  if (it == entries.end()) return false;
  // Taken out and erased before it runs, so an undo that changes the scope cannot invalidate what
  // is being used here.
  const auto undo = std::move(it->undo);
  entries.erase(it);
  undo();
  return true;
}

void ListenerScope::clear() {
  if (!m_state) return;
  // Moved out first, so an undo step that calls clear() again finds nothing to run twice.
  auto entries = std::move(m_state->entries);
  m_state->entries.clear();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->undo();
}

}  // namespace platform
