#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace character {

// The pet tables of the game configuration: pet kinds (`PetAttrs`), growth grades
// (`PetGrows`), recruit offers (`PetRecruits`) and random attributes (`PetRandomAttrs`), each
// row read into a shared record on first request (every id without a row shares one empty
// record); and the pet scores (`PetScores`), read at init, after which the section is released.
class PetType {
 public:
  using Record = core::CustomObject::Record;

  static inline const std::vector<std::string> PetAttr_DATA_FORMAT = {"id",
                                                                      "modelId",
                                                                      "name",
                                                                      "wuxing",
                                                                      "professional",
                                                                      "refreshConfig",
                                                                      "takeLevel",
                                                                      "icon",
                                                                      "skill",
                                                                      "monsterPower",
                                                                      "effectAttackbyLevel",
                                                                      "effectDefendbyLevel",
                                                                      "effectHpbyLevel",
                                                                      "mingpai",
                                                                      "chengzhang"};
  static inline const std::vector<std::string> PetGrow_DATA_FORMAT = {"id", "vaule", "color"};
  static inline const std::vector<std::string> PetRecruit_DATA_FORMAT = {
      "posId", "tableId", "condition", "conditionValue", "cost", "costValue"};
  static inline const std::vector<std::string> PetRandomAttr_DATA_FORMAT = {
      "id", "attack", "defense", "hp", "grow"};

  // Condition kind of a recruit offer to its text.
  static const std::map<int, std::string>& Recruit_Condition_Type();
  // Cost kind of a recruit offer to its name; the names are item texts
  // (items/PetTypeCostTypeNames.cpp).
  static std::map<int, std::string> CostTypeNames();

  static void init();

  // The pet kind; `skill` reads "远程" for a ranged pet (1), "近战" otherwise.
  static const Record& getPetattrs(int id);
  // The grade; `color` reads "0x" + its six digits.
  static const Record& getPetGrow(int id);
  // The first grade in document order whose `vaule` is at least the growth value, else the
  // first grade of the document.
  static const Record& getPetGrowByVaule(double growth);
  // The attack, defense and life growth rates of the pet kind.
  static std::vector<std::string> getPetGrowPointRates(int tableId);
  // The offer of a pet kind, and the offer of a recruit slot. `condition` and `cost` read as
  // their texts, `costId` keeps the cost kind.
  static const Record& getPetRecruits(int tableId);
  static const Record& getPetRecruitsByPos(int posId);
  // Every offer in document order, through getPetRecruits; built once.
  static const std::vector<const Record*>& getAllPetRecruits();
  // The random attributes; each of attack, defense, hp and grow is the second element of its
  // comma-separated list ("" when there is none).
  static const Record& getPetRandomAttrs(int id);
  // The reputation steps of `PetRecruitFames` in document order: `id`, and `fame` from the
  // attribute `value`; read once.
  static const std::vector<Record>& getPetRecruitFames();

  // By score index: index, score, des and color as texts.
  static const std::map<int, Record>& petScores();
};

}  // namespace character
