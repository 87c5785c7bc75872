/*
 * Counts the shop rows that a reputation value unlocks, reading rows on demand into static caches
 * that init() empties. init() must run first, as both lookups read the section it stores.
 */
#include "shell/processtips/ShopType.h"

#include <cstdlib>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace shell {

namespace {

constexpr const char* kRow = "ItemReputationTip";

}  // namespace

void ShopType::init() {
  m_section = platform::Xml::child(launcher::Config::GAME_CONFIG().root(), "Shops");
  m_skills.clear();
  m_tipIds.reset();
}

const ShopType::ShopSkill& ShopType::getShopSkill(const std::string& id) {
  if (const auto found = m_skills.find(id); found != m_skills.end()) return found->second;
  ShopSkill skill;
  for (const auto& row : platform::Xml::rows(m_section, kRow)) {
    if (platform::Xml::attribute(row, "id") != id) continue;
    skill.id = id;
    skill.reputation = platform::Xml::attribute(row, "reputation");
    break;
  }
  // An id without a row is stored too, so it is not searched for again. Map references survive
  // later insertions, but not init().
  return m_skills.emplace(id, std::move(skill)).first->second;
}

int ShopType::getCanBuySkillNumByFame(std::int64_t reputation) {
  if (!m_tipIds) {
    m_tipIds.emplace();
    for (const auto& row : platform::Xml::rows(m_section, kRow)) {
      const std::string id = platform::Xml::attribute(row, "id");
      if (!id.empty() && id.back() == '1') m_tipIds->push_back(id);
    }
  }
  int count = 0;
  for (const std::string& id : *m_tipIds) {
    if (id == UnTipSkill) continue;
    // With needed values of 100, 200 and 300, a reputation of 200 counts two rows.
    const double needed = std::strtod(getShopSkill(id).reputation.c_str(), nullptr);
    if (needed <= static_cast<double>(reputation)) ++count;
  }
  return count;
}

}  // namespace shell
