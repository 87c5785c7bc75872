#pragma once

#include <string>

namespace escort::road {

// Texts of the road display, the runners, the preparation window and the role table, read from
// the language table at every call.
class TakeBibleRoadLang {
 public:
  // The speed-up dialog's offers, "$<1>" the ingot price.
  static constexpr const char* LOW_SPEED =
      "1：花费 <font color='#00ff00'>$<1></font> 元宝，加速<font color='#e6e3ac'>10</font>分钟。";
  static constexpr const char* HIGH_SPEED =
      "2：花费 <font color='#00ff00'>$<1></font> 元宝，加速<font color='#e6e3ac'>20</font>分钟。";

  // --- The display
  static std::string OpenReadyInfo();
  static std::string LostTime();
  static std::string canProtectTimes();
  static std::string ProtectLostTimes();
  static std::string CanRobTimes();
  static std::string CanTakeBibleTimes();
  static std::string Ingot();
  static std::string Coin();

  // --- The runners' role names and tip
  static std::string ts();
  static std::string swk();
  static std::string zbj();
  static std::string swj();
  static std::string blm();
  static std::string Branch();
  static std::string Seconds();
  static std::string Level();
  static std::string escortPlayer();
  static std::string totalCanRobTimes();
  static std::string lostTime();
  static std::string robEmpty();
  static std::string protectAward();
  static std::string robAward();
  static std::string robMin();
  static std::string Fram2();

  // --- The preparation window
  static std::string CurrentRole();
};

}  // namespace escort::road
