/*
 * Decides on the client whether the own player may found a family and whether a name fits. The
 * condition check compares the player's state with the family configuration and returns a code,
 * which the description function turns into a text for the player. The length and banned-word
 * checks of a name are separate calls; the condition check runs neither.
 */
#include "family/ApplyCreateFamily.h"

#include <cstdlib>
#include <map>

#include "character/PlayerController.h"
#include "core/CustomObject.h"
#include "core/mvc/registry/Controller.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyLang.h"
#include "shell/register/Register.h"
#include "shell/wordfilter/ShieldStr.h"

namespace family {

// The same refusal as a new character's name.
const char* const ApplyCreateFamily::ILLEGAL_NAME = shell::Register::NAME_ILLEGAL;

int ApplyCreateFamily::checkCreateCondition() {
  if (Family::hasFamily()) return HAS_JOINED;
  // Without role info, level and gold count as 0, so positive requirements then refuse the player.
  const character::PlayerRoleInfo* info = core::Controller::getInstance().playerCtrl()->roleInfo();
  const std::int64_t level = info != nullptr ? info->level : 0;
  const std::int64_t gold = info != nullptr ? info->gold : 0;
  if (level < configNumber("level")) return LEVEL_LOW;
  if (gold < configNumber("costgold")) return GOLD_LOW;
  return CHECK_PASSED;
}

std::string ApplyCreateFamily::getCreateConditionFailedDes(int code) {
  static const std::map<int, std::string (*)()> texts{{HAS_JOINED, &FamilyLang::HASJOINED_FAILED},
                                                      {LEVEL_LOW, &FamilyLang::LEVEL_FAILED},
                                                      {GOLD_LOW, &FamilyLang::GOLD_FAILED}};
  // CHECK_PASSED and unknown codes have no entry and give an empty text.
  const auto it = texts.find(code);
  return it == texts.end() ? "" : it->second();
}

bool ApplyCreateFamily::isNameLengthVaild(const std::string& name) {
  const int units = shell::Register::textUnits(name);
  // An empty name fails, 6 units pass and 7 fail.
  return units >= 1 && units <= NAME_MAX_LENGTH;
}

int ApplyCreateFamily::configNumber(const char* name) {
  // atoi gives 0 for text that does not start with a number.
  return std::atoi(core::CustomObject::field(FamilyConfig::getFamilyconfig(0), name).c_str());
}

bool ApplyCreateFamily::hasIllegalWord(std::string_view name) {
  return shell::ShieldStr::getInstance().hasShieldStr1(name);
}

}  // namespace family
