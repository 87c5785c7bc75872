#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace character {

// The VIP levels of the game configuration (section `Vips`, one `Vip` row per level from 0):
// the privileges of each level, read into a shared record on first request.
class VIPType {
 public:
  // A `Vip` row: every attribute of Vips_Data_Format as text, with the privilege texts
  // gathered in `desc` and `HangupMode` split at commas.
  struct Vip {
    core::CustomObject::Record values;
    std::vector<std::string> desc;
    std::vector<std::string> HangupMode;

    // The attribute's text; "" when absent.
    std::string text(const std::string& name) const;
    // The attribute read as an integer; 0 for an empty text.
    int number(const std::string& name) const;
  };

  static const std::vector<std::string>& Vips_Data_Format();
  // The first-level queries answer this while no row grants the privilege.
  static constexpr int NotComputed = 2012;

  // Keeps the section, makes the level labels and experience list, and sets the incense
  // limits from the first row that allows buying incense.
  static void init();

  static Vip& getVip(int level);
  // Every row in document order, through getVip; built once.
  static const std::vector<Vip*>& getAllVip();
  // The level of the last row; 0 without rows.
  static int MaxVipLevel();

  static bool canUseShop(int level);
  static int whenCanUseShop();
  static bool canUseWareHouse(int level);
  static int whenCanUseWareHouse();
  static int whenCanUseTakeBibleRefreshToTop();
  static bool getCanUseGoldUpgradeEqu(int level);
  // -1 when no row allows it; scanned on every call.
  static int getWhenCanUseGoldUpgradeEqu();
  // Never below level 1.
  static bool canIngoreWarReport(int level);

  // The lowest level that may buy extra incense offerings, and how many; 0 when none may.
  static int BUY_JOSS_STICKS_VIP_LIMIT();
  static int BUY_JOSS_STICKS_VIP_TIMES_LIMIT();

  // "VIP1" up to "VIP<n-1>", n being the number of rows.
  static const std::vector<std::string>& vipLabels();
  // The `exp` of every row, in row order.
  static const std::vector<std::string>& vipExps();
};

}  // namespace character
