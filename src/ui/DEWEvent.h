#pragma once

#include <any>
#include <map>
#include <string>

#include "platform/core/Event.h"

namespace ui {

// The kit's own event: types beginning with "dew_", and a map of named values.
class DEWEvent : public platform::Event {
 public:
  static constexpr const char* READY = "dew_ready";
  static constexpr const char* IDLE = "dew_idle";
  static constexpr const char* SKIN_CHANGE = "dew_skin_change";
  static constexpr const char* VALUE_CHANGE = "dew_value_change";
  static constexpr const char* DRAG = "dew_drag";
  static constexpr const char* TIP = "dew_tip";
  static constexpr const char* EVENT = "dew_event";
  static constexpr const char* HELP = "dew_help";

  // A type not beginning with "dew_" makes a "dew_event" holding that type under "E".
  explicit DEWEvent(const std::string& type, bool bubbles = false, bool cancelable = false);

  DEWEvent& setVal(const std::string& name, std::any value);
  // Empty when the name was never set.
  std::any getVal(const std::string& name) const;

 private:
  std::map<std::string, std::any> _vars;
};

}  // namespace ui
