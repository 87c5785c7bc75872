/*
 * Turns a kind into its display text through a table of text functions indexed by the kind, so the
 * table must keep the order of the class's constants.
 */
#include "items/SpecialItemEnum.h"

#include <iterator>

#include "battle/WarLang.h"

namespace items {

std::string SpecialItemEnum::getLabel(int kind) {
  using battle::WarLang;
  // By kind; soul power (11) has no label.
  static constexpr std::string (*kLabels[])() = {
      &WarLang::MONEY,         &WarLang::GOLD,         &WarLang::USER_EXP,
      &WarLang::PET_EXP,       &WarLang::JIN_LING_ZHU, &WarLang::MU_LING_ZHU,
      &WarLang::SHUI_LING_ZHU, &WarLang::HUO_LING_ZHU, &WarLang::TU_LING_ZHU,
      &WarLang::REPUTATION,    &WarLang::KNOWLEDGE,    nullptr,
      &WarLang::MINGHUN_BREAK, &WarLang::ACTION_POINT, &WarLang::NUMBER,
  };
  // The 15 entries admit 0 to 14; the range test must come before the table is read.
  if (kind < 0 || kind >= static_cast<int>(std::size(kLabels)) || !kLabels[kind]) return {};
  return kLabels[kind]();
}

}  // namespace items
