#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/declarations.h"

namespace platform {

class ListenerTable;

// Listeners by event type, run by priority (higher first), ties in registration order.
//
// Changes during a dispatch: a listener added while an event is being dispatched does
// not run for that event; a listener removed during a dispatch (by itself or by another
// listener) does not run afterwards, even for the event in flight. A listener that removes
// itself keeps running to its end.
class EventDispatcher {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  ListenerId addEventListener(const std::string& type, Listener listener, bool useCapture = false,
                              int priority = 0);
  // Returns false when the id is not (or no longer) registered here.
  bool removeEventListener(ListenerId id);
  bool hasEventListener(const std::string& type) const;
  std::size_t listenerCount() const;

  // Runs the listeners of this object with it as target. Returns false when a listener
  // called preventDefault on a cancelable event.
  virtual bool dispatchEvent(Event& event);
  bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

  // The table outlives this object for holders that remove listeners later (ListenerScope).
  std::weak_ptr<ListenerTable> listenerTable() const { return m_table; }

  // For the dispatchers the loop drives (frame pulse, timers, sockets): each listener runs
  // inside the fault guard under this source, so a failing one stops neither the others
  // nor the loop.
  void containFaults(const char* source) { m_faultSource = source; }

 protected:
  // For dispatchers that walk a propagation path (the display list).
  static void beginDispatch(Event& event, EventDispatcher* target);
  // Clears the current target and phase once a walk is over.
  static void endDispatch(Event& event);
  void notifyListeners(Event& event, EventPhase phase);

 private:
  std::shared_ptr<ListenerTable> m_table;
  const char* m_faultSource = nullptr;
};

// The registrations of one dispatcher.
class ListenerTable {
 public:
  ListenerId add(const std::string& type, EventDispatcher::Listener listener, bool useCapture,
                 int priority);
  bool remove(ListenerId id);
  bool has(const std::string& type) const;
  std::size_t size() const { return m_typeOf.size(); }
  // Calls changed(true) when the first listener of the type comes and changed(false) when the
  // last goes; an empty function stops it.
  void watch(std::string type, std::function<void(bool)> changed);
  // faultSource: run each listener inside the fault guard under it (null: unguarded).
  void notify(Event& event, bool capturePhase, const char* faultSource = nullptr);

 private:
  struct Entry {
    ListenerId id;
    bool capture;
    int priority;
    bool removed;
    EventDispatcher::Listener fn;
  };
  std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> m_byType;
  std::unordered_map<ListenerId, std::string> m_typeOf;
  std::string m_watchedType;
  std::function<void(bool)> m_watch;
};

}  // namespace platform
