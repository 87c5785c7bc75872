#pragma once

#include <string>

namespace battle {

// Texts of the battle windows, read from the language table at every call.
class WarLang {
 public:
  static std::string MONEY();
  static std::string GOLD();
  static std::string USER_EXP();
  static std::string PET_EXP();
  static std::string JIN_LING_ZHU();
  static std::string MU_LING_ZHU();
  static std::string SHUI_LING_ZHU();
  static std::string HUO_LING_ZHU();
  static std::string TU_LING_ZHU();
  static std::string REPUTATION();
  static std::string KNOWLEDGE();
  static std::string HUNLI();
  static std::string MINGHUN_BREAK();
  static std::string ACTION_POINT();
  static std::string NUMBER();
  static std::string EXP();
  // Hover tips of the result panels' buttons.
  static std::string REPLAY();
  static std::string COPY();
  static std::string SEND_CHAT();
};

}  // namespace battle
