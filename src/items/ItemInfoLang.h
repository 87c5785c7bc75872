#pragma once

#include <string>

namespace items {

// Texts of the item tooltip.
class ItemInfoLang {
 public:
  // The soul-item experience label, followed by the experience limit.
  static std::string MingPaiExp();
  static std::string EquipReq();
  // "$<1>": the job name.
  static std::string EquipJob();
  // "$<1>": the level.
  static std::string EquipRoleLV();
  static std::string ItemRoleLv();
  // "$<1>": the name of the glyph to learn first.
  static std::string LearnNeed();
  // "$<1>": the pet level.
  static std::string ItemPetLv();
  static std::string HasLearn();
  static std::string BuyCondition();
  // "$<1>": the level.
  static std::string LevelLimit();
  // "$<1>": the reputation.
  static std::string FramLimit();
  static std::string ItemQuest();
  // "$<1>": the equipment type name.
  static std::string EquipType();
  // Click hints of item slots: take out, take off, not for sale, equip.
  static std::string ClickGet();
  static std::string ClickUnGet();
  static std::string NoSellItem();
  static std::string ClickEquip();
};

}  // namespace items
