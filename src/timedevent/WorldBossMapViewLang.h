#pragma once

#include <string>

namespace timedevent {

// Texts of the world boss scene that the family war scene shows too.
class WorldBossMapViewLang {
 public:
  // The revive question; the price fills its one placeholder.
  static std::string ReviveAsk(const std::string& price);
  // "元宝"
  static std::string Ingot();
  static std::string IngotLess();
  static std::string ResetSuccess();
  // The tip when the world boss event is closed.
  static std::string BossClose();
};

}  // namespace timedevent
