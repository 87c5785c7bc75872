#pragma once

#include <string>

namespace items {

// The kinds of reward and cost that are no item. In reward lists an id of 1000 or less is one
// of these kinds, a larger id an item table id.
class SpecialItemEnum {
 public:
  static constexpr int GIFT_PACK_OTHER_GIFT_MONEY = 0;
  static constexpr int GIFT_PACK_OTHER_GIFT_GOLD = 1;
  static constexpr int GIFT_PACK_OTHER_GIFT_HUMAN_EXP = 2;
  static constexpr int GIFT_PACK_OTHER_GIFT_PET_EXP = 3;
  static constexpr int GIFT_PACK_OTHER_GIFT_JIN_LING_ZHU = 4;
  static constexpr int GIFT_PACK_OTHER_GIFT_MU_LING_ZHU = 5;
  static constexpr int GIFT_PACK_OTHER_GIFT_SHUI_LING_ZHU = 6;
  static constexpr int GIFT_PACK_OTHER_GIFT_HUO_LING_ZHU = 7;
  static constexpr int GIFT_PACK_OTHER_GIFT_TU_LING_ZHU = 8;
  static constexpr int GIFT_PACK_OTHER_GIFT_REPUTATION = 9;
  static constexpr int GIFT_PACK_OTHER_GIFT_KNOWLEDGE = 10;
  static constexpr int GIFT_PACK_OTHER_GIFT_HUNLI = 11;
  static constexpr int GIFT_PACK_OTHER_GIFT_MINGHUN_BREAK = 12;
  static constexpr int GIFT_PACK_OTHER_GIFT_ACTION_POINT = 13;
  static constexpr int GIFT_PACK_OTHER_GIFT_NUMBER = 14;

  // The kind's name; "" for soul power, which has none, and for any other value.
  static std::string getLabel(int kind);
};

}  // namespace items
