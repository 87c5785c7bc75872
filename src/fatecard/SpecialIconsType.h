#pragma once

#include "core/CustomObject.h"

namespace fatecard {

// The pictures of prizes that are no items (section `SpecialIcons`, rows `SpecialIcon` by `id`
// with `id`, `name`, `icon`).
class SpecialIconsType {
 public:
  static constexpr int EM_ICON_MONEY = 0;
  static constexpr int EM_ICON_GOLD = 1;
  static constexpr int EM_ICON_JIN = 2;
  static constexpr int EM_ICON_MU = 3;
  static constexpr int EM_ICON_SHUI = 4;
  static constexpr int EM_ICON_HUO = 5;
  static constexpr int EM_ICON_TU = 6;
  static constexpr int EM_ICON_SHENGWANG = 7;
  static constexpr int EM_ICON_HUNLI = 8;
  static constexpr int EM_ICON_CHIP = 9;
  static constexpr int EM_ICON_ZUANBOX = 10;
  static constexpr int EM_ICON_JINBOX = 11;
  static constexpr int EM_ICON_YINBOX = 12;
  static constexpr int EM_ICON_TONGBOX = 13;
  static constexpr int EM_ICON_MUBOX = 14;
  static constexpr int EM_ICON_EXP = 15;
  static constexpr int EM_ICON_YUELI = 16;

  static void init();
  // The row of that icon id, read once and kept; ids without a row share one empty record.
  static const core::CustomObject::Record& geSpecialIcon(int id);
};

}  // namespace fatecard
