/*
 * Holds the fixed catalogue of family activities and answers questions about it by key. The text
 * getters share textOf, which finds the entry through getObj and calls the text function chosen by
 * the getter. FactionLevel supplies the own family's level, on the same scale as the entries'
 * opening levels.
 */
#include "familywar/ActivityType.h"

#include "family/Family.h"
#include "familywar/ActivityTypeLang.h"

namespace familywar {

namespace {

using Lang = ActivityTypeLang;

// The member pointer picks the text: getInfoToSign("FamilyWar") passes &ActivityEntry::info, which
// ends in Lang::FamilyWarInfo().
std::string textOf(const std::string& sign, std::string (*ActivityEntry::*text)()) {
  const ActivityEntry* entry = ActivityType::getObj(sign);
  return entry ? (entry->*text)() : std::string();
}

}  // namespace

const std::vector<ActivityEntry>& ActivityType::factionWindowList() {
  // Built on the first call and constant afterwards, so the pointers getObj returns into it stay
  // valid. The entries store functions rather than strings, so a text is looked up when it is
  // asked for.
  static const std::vector<ActivityEntry> list{
      {FamilyIncense, &Lang::FamilyIncenseTile, &Lang::FamilyIncenseExplain,
       &Lang::FamilyIncenseInfo, 1},
      {FamilyClifford, &Lang::FamilyCliffordTile, &Lang::FamilyCliffordExplain,
       &Lang::FamilyCliffordInfo, 1},
      {FamilyWar, &Lang::FamilyWarTile, &Lang::FamilyWarExplain, &Lang::FamilyWarInfo, 2},
      {FamilyDonate, &Lang::FamilyDonateTile, &Lang::FamilyDonateExplain, &Lang::FamilyDonateInfo,
       1},
      {FamilyShop, &Lang::FamilyShopTile, &Lang::FamilyShopExplain, &Lang::FamilyShopInfo, 1},
  };
  return list;
}

const ActivityEntry* ActivityType::getObj(const std::string& sign) {
  for (const ActivityEntry& entry : factionWindowList()) {
    // Compares characters, not addresses, because one side is a std::string; case matters.
    if (entry.sign == sign) return &entry;
  }
  return nullptr;
}

std::string ActivityType::getTextTileToSign(const std::string& sign) {
  return textOf(sign, &ActivityEntry::textTile);
}
std::string ActivityType::getExplainToSign(const std::string& sign) {
  return textOf(sign, &ActivityEntry::explain);
}
std::string ActivityType::getInfoToSign(const std::string& sign) {
  return textOf(sign, &ActivityEntry::info);
}

int ActivityType::getOpenLevelToSign(const std::string& sign) {
  const ActivityEntry* entry = getObj(sign);
  return entry ? entry->openLevel : 0;
}

int ActivityType::FactionLevel() {
  if (!family::Family::hasFamily()) return -1;
  const family::FamilyPtr own = family::Family::SelfFamily();
  // The result -1 lies below every opening level: level 1 reaches the four entries opened at 1 but
  // not FamilyWar at 2, while -1 reaches none.
  return own ? own->Level : -1;
}

}  // namespace familywar
