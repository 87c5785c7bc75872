#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace launcher {

// A status report of a native extension context: two texts, a code and a level.
class StatusEvent : public platform::Event {
 public:
  static constexpr const char* STATUS = "status";

  StatusEvent(std::string code, std::string level)
      : Event(STATUS), code(std::move(code)), level(std::move(level)) {}

  std::string code;
  std::string level;
};

}  // namespace launcher
