#pragma once

#include <cstdint>
#include <string>

#include "family/FamilyEnum.h"

namespace family {

// One line of a family's event log.
struct FamilyEvent {
  static constexpr int MAX_EVENT_NUM = 20;

  int type = FamilyEnum::FAMILY_EVENT_INVALID;
  std::uint32_t time = 0;  // server seconds
  std::string content;     // with chat link markup

  // The age of the event against the held server time; "刚刚" under a minute, and while the
  // server time is unknown or earlier than the event.
  std::string s_time() const;
  // The content with its markup turned into links.
  std::string s_content() const;
};

}  // namespace family
