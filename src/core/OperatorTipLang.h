#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace core {

// What the client shows for the operation result codes. The tables are filled by intit once
// the language table is there; the named texts read the table at every call.
class OperatorTipLang {
 public:
  static void intit();

  // Code to text, as the language table gave it when intit ran.
  static std::map<std::int32_t, std::string> Tips;
  // Codes whose text is never shown.
  static std::vector<std::int32_t> UnTipList;
  // Codes whose callbacks only the home action result (reply 751) runs.
  static std::vector<std::int32_t> UnExcuteList;

  static bool isUnTip(std::int32_t code);
  static bool isUnExcute(std::int32_t code);
  // The code's text, null when it has none.
  static const std::string* tipOf(std::int32_t code);

  static std::string INGOT_NOT_ENOUGH();
  static std::string COIN_NOT_ENOUGH();
  static std::string TLZ_NOT_ENOUGH();
  static std::string AutoBack();
  static std::string ZhaoCaiSuccess();
  static std::string EM_PET_STATUS_REST();
  static std::string EM_PET_STATUS_ON_HOOK();
  static std::string EM_PET_STATUS_DANTIAO();
  static std::string EM_PET_STATUS_STORE();
  static std::string BUY_ACTION_POINT_FINISH_VIP_TIMES();
  static std::string BUY_ACTION_POINT_CURRENT_AP_LIMIT();
  static std::string BUY_ACTION_POINT_LACK_GOLD();
  static std::string FAST_FINISH_SIT_LACK_GOLD();
  static std::string DOUBLE_SIT_LACK_GOLD();
  static std::string SIT_UNIT_TIME_ADD_EXP();
  static std::string UnKnowTip();
  static std::string PLAYER_DEAD();
};

}  // namespace core
