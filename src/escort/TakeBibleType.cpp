/*
 * Loads the escort roles from the configuration and works out what a role pays at a given level.
 * The level's row supplies the base amounts and the role's row the percentages; reward joins the
 * two for the hover tip and the preparation window alike.
 */
#include "escort/TakeBibleType.h"

#include <cstdint>
#include <cstdlib>

#include "character/ExpType.h"
#include "core/utils/HtmlText.h"
#include "escort/road/TakeBibleRoadLang.h"
#include "launcher/Config.h"

namespace escort {

using core::CustomObject;
using core::HtmlText;
using road::TakeBibleRoadLang;

// Until this has run, quJings is empty and getRole returns null for every id.
void TakeBibleType::init() {
  quJings = launcher::Config::recordsBy(
      "quJings", "quJing", "id",
      {"id", "name", "color", "time", "money", "reputation", "accelerateslow", "acceleratefaster"});
}

const CustomObject::Record* TakeBibleType::getRole(int id) {
  // find, unlike operator[], adds no empty row for an unknown id.
  const auto found = quJings.find(id);
  return found != quJings.end() ? &found->second : nullptr;
}

int TakeBibleType::reward(int base, const std::string& percent) {
  // Multiplied in 64 bits before dividing: 199 at 50 percent gives 9950 / 100 = 99.
  return static_cast<int>(static_cast<std::int64_t>(base) * std::atoi(percent.c_str()) / 100);
}

std::string TakeBibleType::getRoleTip(int id, int level) {
  const CustomObject::Record* role = getRole(id);
  const auto& levels = character::ExpType::USER_CONFIG();
  const auto row = levels.find(level);
  if (role == nullptr || row == levels.end()) return {};
  const int money = reward(row->second.money, CustomObject::field(*role, "money"));
  // fram is the level's base amount for reputation.
  const int rep = reward(row->second.fram, CustomObject::field(*role, "reputation"));
  return "<font color='#" + CustomObject::field(*role, "color") + "'>【" +
         CustomObject::field(*role, "name") + "】</font><br>" + HtmlText::white("护送奖励") +
         "<br>" + HtmlText::white(TakeBibleRoadLang::Coin() + ": ") +
         HtmlText::green(std::to_string(money)) + "<br>" +
         HtmlText::white(TakeBibleRoadLang::Fram2() + ": ") + HtmlText::green(std::to_string(rep));
}

}  // namespace escort
