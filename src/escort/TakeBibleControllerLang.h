#pragma once

#include <string>

namespace escort {

// The escort sub-controller's own texts: language texts 3580 to 3596 by id, and "无".
class TakeBibleControllerLang {
 public:
  static constexpr int FIRST = 3580;
  static constexpr int LAST = 3596;
  static constexpr const char* NONE = "无";

  // The language text of an id in FIRST to LAST; empty for any other id.
  static std::string Text(int id);
};

}  // namespace escort
