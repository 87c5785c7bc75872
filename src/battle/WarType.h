#pragma once

#include <string_view>

namespace battle {

// The battle kinds by name; a report address names its battle's kind.
class WarType {
 public:
  static bool isWarType(std::string_view name);
};

}  // namespace battle
