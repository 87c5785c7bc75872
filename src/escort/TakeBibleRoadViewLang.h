#pragma once

#include <string>

namespace escort {

// Texts of the escort road and preparation windows, read from the language table at every call.
class TakeBibleRoadViewLang {
 public:
  // --- The road window
  static std::string LoadAssets();
  static std::string RequestServerDataIng();
  static std::string RobMainPlayer();
  static std::string CanProtectTimesNum();
  static std::string BeRobTimes();
  static std::string IsRobTakeBible();
  static std::string RobHandler();
  static std::string SpeedLimit();
  static std::string Sure();
  static std::string Cancel();

  // --- The preparation window
  static std::string REFRESH_ROLE_WITH_INGOT();
  static std::string RefreshTopConfirm();
  static std::string FreshToTopTip();
  static std::string SummonLimit();
  static std::string Top();
  static std::string SystemInfo();
};

}  // namespace escort
