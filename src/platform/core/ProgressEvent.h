#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace platform {

// Progress of a load, a read or a copy.
class ProgressEvent : public Event {
 public:
  static constexpr const char* PROGRESS = "progress";
  static constexpr const char* SOCKET_DATA = "socketData";

  ProgressEvent(std::string type, std::uint64_t bytesLoaded, std::uint64_t bytesTotal)
      : Event(std::move(type)), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

  std::uint64_t bytesLoaded;
  std::uint64_t bytesTotal;  // 0 when unknown
};

}  // namespace platform
