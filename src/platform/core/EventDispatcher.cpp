/*
 * Registers listeners and runs them for an event. EventDispatcher forwards registration to a
 * shared ListenerTable, and a dispatch goes through beginDispatch, notifyListeners and endDispatch
 * in that order, so a subclass walking a path can notify several objects between the first and the
 * last. The table keeps two maps in step: entries by type for notifying, and the type by id so
 * that removal needs the id alone.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>
#include <atomic>

#include "platform/core/FaultGuard.h"

namespace platform {

namespace {
// One counter serves all tables, so an id from one dispatcher is not found in another's table.
std::atomic<ListenerId> g_nextListenerId{1};
}

ListenerId ListenerTable::add(const std::string& type, EventDispatcher::Listener listener,
                              bool useCapture, int priority) {
  const ListenerId id = g_nextListenerId++;
  auto& list = m_byType[type];
  const bool first = list.empty();
  auto entry = std::make_shared<Entry>(Entry{id, useCapture, priority, false, std::move(listener)});
  // Keep the list sorted: higher priority first, equal priorities in registration order.
  auto pos = std::find_if(list.begin(), list.end(),
                          [priority](const auto& e) { return e->priority < priority; });
  // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes to the
  // end.
  list.insert(pos, std::move(entry));
  m_typeOf.emplace(id, type);
  if (first && m_watch && type == m_watchedType) m_watch(true);
  return id;
}

bool ListenerTable::remove(ListenerId id) {
  auto it = m_typeOf.find(id);
  if (it == m_typeOf.end()) return false;
  auto listIt = m_byType.find(it->second);
  m_typeOf.erase(it);
  if (listIt == m_byType.end()) return true;
  auto& list = listIt->second;
  auto pos = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
  if (pos != list.end()) {
    (*pos)->removed = true;
    // A notify in progress may still hold this entry in its snapshot; the flag set above makes it
    // skip the entry.
    list.erase(pos);
  }
  if (!list.empty()) return true;
  // Compared before the erase, which destroys the key. Emptied lists are dropped so that has() can
  // test for the key alone.
  const bool watched = m_watch && listIt->first == m_watchedType;
  m_byType.erase(listIt);
  if (watched) m_watch(false);
  return true;
}

void ListenerTable::watch(std::string type, std::function<void(bool)> changed) {
  m_watchedType = std::move(type);
  m_watch = std::move(changed);
}

bool ListenerTable::has(const std::string& type) const { return m_byType.count(type) != 0; }

void ListenerTable::notify(Event& event, bool capturePhase, const char* faultSource) {
  auto it = m_byType.find(event.type());
  if (it == m_byType.end()) return;
  // A snapshot keeps every entry (and its function) alive while it runs, whatever the
  // listeners do to the table.
  const std::vector<std::shared_ptr<Entry>> snapshot = it->second;
  for (const auto& entry : snapshot) {
    if (entry->removed || entry->capture != capturePhase) continue;
    if (faultSource != nullptr) {
      FaultGuard::run(faultSource, [&] { entry->fn(event); });
    } else {
      entry->fn(event);
    }
    if (event.immediatePropagationStopped()) break;
  }
}

EventDispatcher::EventDispatcher() : m_table(std::make_shared<ListenerTable>()) {}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener,
                                             bool useCapture, int priority) {
  return m_table->add(type, std::move(listener), useCapture, priority);
}

bool EventDispatcher::removeEventListener(ListenerId id) { return m_table->remove(id); }

bool EventDispatcher::hasEventListener(const std::string& type) const { return m_table->has(type); }

std::size_t EventDispatcher::listenerCount() const { return m_table->size(); }

bool EventDispatcher::dispatchEvent(Event& event) {
  beginDispatch(event, this);
  notifyListeners(event, EventPhase::AtTarget);
  // Static and given only the event, so it touches nothing of a dispatcher that a listener has
  // destroyed.
  endDispatch(event);
  return !event.isDefaultPrevented();
}

void EventDispatcher::beginDispatch(Event& event, EventDispatcher* target) {
  event.m_target = target;
  // A stop requested in an earlier dispatch of the same event must not cut this one short.
  event.m_stopped = false;
  event.m_stoppedImmediately = false;
}

void EventDispatcher::endDispatch(Event& event) {
  event.m_currentTarget = nullptr;
  event.m_phase = EventPhase::None;
}

void EventDispatcher::notifyListeners(Event& event, EventPhase phase) {
  event.m_currentTarget = this;
  event.m_phase = phase;
  // Keep the table alive even if a listener destroys this dispatcher.
  auto table = m_table;
  // AtTarget counts as not capturing, so listeners added with useCapture run only in the Capturing
  // phase.
  table->notify(event, phase == EventPhase::Capturing, m_faultSource);
}

}  // namespace platform
