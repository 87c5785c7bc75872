/*
 * Joins three configuration records into one pet offer and words its hover text. The constructor
 * copies the fixed values once; state is changed from outside later, and tipStr asks for the
 * player's coins and reputation at each call, so its text is only right for that moment.
 */
#include "crafting/PetRecruitInfo.h"

#include <cstdlib>

#include "character/PetData.h"
#include "character/PetType.h"
#include "character/PlayerController.h"
#include "core/mvc/registry/Controller.h"
#include "launcher/URI.h"
#include "platform/display/Sprite.h"

namespace crafting {

namespace {

using core::CustomObject;

// std::atoi stops at the first character that is no digit and gives 0 for text without a leading
// number, so a blank field reads as 0.
int intOf(const PetRecruitInfo::Record& record, const char* name) {
  return std::atoi(CustomObject::field(record, name).c_str());
}

std::int64_t numberOf(const PetRecruitInfo::Record& record, const char* name) {
  return std::atoll(CustomObject::field(record, name).c_str());
}

}  // namespace

PetRecruitInfo::PetRecruitInfo(int position)
    : config(character::PetType::getPetRecruitsByPos(position)),
      pos(position),
      tipSp(std::make_shared<platform::Sprite>()) {
  // The order matters, as each record holds the key to the next: the offer's `tableId` finds the
  // pet kind, whose `refreshConfig` finds the random attributes.
  tableId = intOf(config, "tableId");
  petattrConfig = character::PetType::getPetattrs(tableId);
  petRandomConfig = character::PetType::getPetRandomAttrs(intOf(petattrConfig, "refreshConfig"));
  name = CustomObject::field(petattrConfig, "name");
  icon = launcher::URI::getRoleIconUrl(CustomObject::field(petattrConfig, "icon"));
  costValue = CustomObject::field(config, "costValue");
  costName = CustomObject::field(config, "cost");
  grow = intOf(petRandomConfig, "grow");
  fame = numberOf(config, "conditionValue");
  takeLevel = numberOf(petattrConfig, "takeLevel");
  attack = intOf(petRandomConfig, "attack");
  attackEffect = intOf(petattrConfig, "effectAttackbyLevel");
  defense = intOf(petRandomConfig, "defense");
  defenseEffect = intOf(petattrConfig, "effectDefendbyLevel");
  hp = intOf(petRandomConfig, "hp");
  hpEffect = intOf(petattrConfig, "effectHpbyLevel");
}

// The state of -1 before the first report counts as not recruited.
bool PetRecruitInfo::hadRecruit() const {
  return state == character::PetData::EM_PET_STATUS_CANNOT_RECRUIT;
}

// Builds HTML text in which an unmet condition is red. With 300 coins against a price of 500 the
// cost line turns red; with reputation 800 against 1000 a further red line names the missing 200.
// Without a role both values count as 0.
std::string PetRecruitInfo::tipStr() const {
  const character::PlayerController& player = *core::Controller::getInstance().playerCtrl();
  const character::PlayerRoleInfo* role = player.roleInfo();
  const std::int64_t reputation = role ? role->currentReputation : 0;
  const std::int64_t coins = role ? role->money : 0;
  std::string text = "<b><font size='17'>" + name + "</font></b>\n";
  text += "等级：1级\n";
  text += "类型：" + CustomObject::field(petattrConfig, "professional") + "\n";
  text += "攻击资质：" + std::to_string(attackEffect) + "\n";
  text += "防御资质：" + std::to_string(defenseEffect) + "\n";
  text += "生命资质：" + std::to_string(hpEffect) + "\n";
  // The number serves only to compare; the line prints the price as configured. A price that reads
  // as 0 leaves the cost line out.
  const std::int64_t price = std::atoll(costValue.c_str());
  if (price > 0) {
    const std::string line = "招募花费：" + costName + costValue;
    text += (coins < price ? "<font color='#ff0000'>" + line + "</font>" : line) + "\n";
  }
  text += "声望条件：" + std::to_string(fame) + "\n";
  if (reputation < fame) {
    text += "<font color='#ff0000'>您还需要" + std::to_string(fame - reputation) + "声望</font>\n";
  }
  return text;
}

}  // namespace crafting
