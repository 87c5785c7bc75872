#pragma once

#include <string>

#include "platform/core/declarations.h"

namespace platform {

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// An event travelling through an EventDispatcher. Subclasses add payloads; listeners
// reach them with dynamic_cast.
class Event {
 public:
  // Type names shared by many dispatchers.
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* CONNECT = "connect";
  static constexpr const char* OPEN = "open";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* SELECT = "select";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return m_type; }
  bool bubbles() const { return m_bubbles; }
  bool cancelable() const { return m_cancelable; }
  EventDispatcher* target() const { return m_target; }
  EventDispatcher* currentTarget() const { return m_currentTarget; }
  EventPhase eventPhase() const { return m_phase; }

  // Ends the walk after the listeners of the current object have run.
  void stopPropagation() { m_stopped = true; }
  // Ends the walk at once: no further listener runs, not even on the current object.
  void stopImmediatePropagation() { m_stopped = m_stoppedImmediately = true; }
  bool propagationStopped() const { return m_stopped; }
  bool immediatePropagationStopped() const { return m_stoppedImmediately; }

  void preventDefault();
  bool isDefaultPrevented() const { return m_defaultPrevented; }

 private:
  friend class EventDispatcher;

  std::string m_type;
  bool m_bubbles;
  bool m_cancelable;
  bool m_stopped = false;
  bool m_stoppedImmediately = false;
  bool m_defaultPrevented = false;
  EventPhase m_phase = EventPhase::None;
  EventDispatcher* m_target = nullptr;         // valid only during dispatch
  EventDispatcher* m_currentTarget = nullptr;  // valid only during dispatch
};

}  // namespace platform
