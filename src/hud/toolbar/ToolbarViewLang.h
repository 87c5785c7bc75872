#pragma once

#include <string>

namespace hud {

// Texts of the HUD; the gain notices and the speed-up question carry one amount ($<1>).
class ToolbarViewLang {
 public:
  static std::string Sure();
  static std::string Cancel();
  static std::string Tip();
  static std::string QueueTagetUIError();
  static std::string GET_MONEY();
  static std::string GET_GOLD();
  static std::string GET_HUN_LI();
  static std::string GET_TU_RES();
  static std::string GET_POWER();
  static std::string GET_FRAM();
  static std::string GET_EXP();
  // The question when the day's action-point purchases are used up.
  static std::string Zero();
  // The shield question of the player menu: $<1> the name.
  static std::string ShieldPlayer();
  static std::string SpeedUp();
};

}  // namespace hud
