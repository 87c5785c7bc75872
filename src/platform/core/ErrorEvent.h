#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform {

// A failure reported as an event: input/output errors, refused paths, HTTP statuses.
class ErrorEvent : public Event {
 public:
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
  static constexpr const char* ERROR = "error";

  ErrorEvent(std::string type, std::string text, int errorID = 0)
      : Event(std::move(type)), text(std::move(text)), errorID(errorID) {}

  std::string text;
  int errorID;  // the HTTP status for loader errors, otherwise a cause code
};

}  // namespace platform
