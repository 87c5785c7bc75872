/*
 * Declares the tower's text getters as static functions, so callers need no instance and each gets
 * its own copy of the string.
 */
#pragma once

#include <string>

namespace challenge::tower {

// Texts of the tower, read from the language table at every call; "$<1>", "$<2>" are filled
// by Lang::sprintf.
class TowerLang {
 public:
  static std::string LoadUI();
  static std::string LoadWar();
  static std::string HistoryLayer();
  static std::string CurrentLayer();
  static std::string CDTimes();
  static std::string LayerReward();
  static std::string LayerRewardGet();
  static std::string RewardCurrentLayer();
  static std::string FIRST_REFRESH();
  static std::string NOT_FIRST_REFRESH();
  static std::string BUY_TIME_NEED();
  static std::string NOT_ENOUGH_LEFT_TIMES();
  static std::string CONFIRM_RESET();
  // Needs its price filled in before it is shown; CONFIRM_RESET is used as it stands for a free
  // reset.
  static std::string VIP_CONFIRM_RESET();
  static std::string CONFIRM_BUY_TIMES();
  static std::string EXPENSE_OF_SPEED_ONE_LAYER();
  static std::string STOP_TOWER();
  static std::string AUTO_TOWER();
  static std::string SPEED_TO_LIMIT();
  static std::string TOWER_LAYER();
  static std::string NEXT_LAYER_INFO();
  static std::string REWARD_TIP();
  static std::string REWARD_INFO();
  static std::string TOWER_TOP();
  static std::string CLOSE_TOWER_CONFIRM();
  static std::string LeftTimes();
  static std::string Zero();
  static std::string NO_LEFT_BUY_TIMES();
  // The reset button's hover tip when the left times are below 1; from 1 up, FIRST_REFRESH or
  // NOT_FIRST_REFRESH is used.
  static std::string NO_LEFT_REFRESH_TIMES();
  // Hover tip of the filled rows in the top list.
  static std::string VIEW_DETAIL();
};

}  // namespace challenge::tower
