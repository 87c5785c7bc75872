/*
 * Answers what a cave looks like, costs and drops, from its configuration row, the public state
 * fields and the own player. The field state selects which dragon is meant, and with it the attack
 * styles, the hit point maximum and the drops. Attack styles are built from the row on demand, and
 * the drop list is merged from theirs; both are cached per state, so a change of state switches to
 * another slot and needs no reset.
 */
#include "loot/dragon/DragonCaveInfo.h"

#include <algorithm>

#include "character/PlayerData.h"
#include "core/utils/Lang.h"
#include "items/ItemBase.h"
#include "loot/dragon/DragonCaveInfoLang.h"
#include "loot/dragon/DragonRefusal.h"
#include "platform/text/HtmlEscape.h"

namespace loot {

namespace {

constexpr const char* kRed = "<font color='#ff0000'>";
constexpr const char* kFontEnd = "</font>";
constexpr std::size_t kNamedDrops = 2;
const std::vector<DragonAttackInfoPtr> kNoAttacks;
const DragonDropList kNoDrops;

// The line goes into the markup as it is, so it must already be fit for HTML text.
std::string redWhen(bool red, const std::string& line) {
  return red ? kRed + line + kFontEnd : line;
}

}  // namespace

DragonCaveInfo::DragonCaveInfo(int level, core::Data* root)
    : level(level), m_root(root), m_config(&DragonCavesType::getDragonCaves(level)) {}

std::int64_t DragonCaveInfo::playerLevel() const {
  const auto* player = DragonRefusal::player(m_root);
  return player != nullptr ? player->level : 0;
}

// An empty optional means the price kind is not counted in coins or ingots; 0 means it is, but the
// player has none or is missing. Callers skip the price check for the first and apply it to the
// second.
std::optional<std::int64_t> DragonCaveInfo::held(int costType) const {
  const auto* player = DragonRefusal::player(m_root);
  if (costType == OPEN_COST_TYPE_MONEY) return player != nullptr ? player->roleInfo.money : 0;
  if (costType == OPEN_COST_TYPE_GOLD) return player != nullptr ? player->roleInfo.gold : 0;
  return std::nullopt;
}

std::string DragonCaveInfo::name() const {
  return core::Lang::sprintf(DragonCaveInfoLang::CaveName(), level);
}

bool DragonCaveInfo::canUse() const { return playerLevel() >= m_config->openlevel; }

bool DragonCaveInfo::checkCanOpen() const {
  // The level is checked even for an open cave; being open waives just the price.
  if (!canUse()) return DragonRefusal::refuse(DragonCaveInfoLang::LevelNoEnough());
  if (open) return true;
  const auto have = held(m_config->costtype);
  if (have && *have < m_config->costnum) {
    return DragonRefusal::refuse(openCostTypeName() + DragonCaveInfoLang::NoEnough());
  }
  return true;
}

std::string DragonCaveInfo::openCostTypeName() const {
  switch (m_config->costtype) {
    case OPEN_COST_TYPE_FREE:
      return FREE_COST_NAME;
    case OPEN_COST_TYPE_MONEY:
      return DragonCaveInfoLang::Money();
    case OPEN_COST_TYPE_GOLD:
      return DragonCaveInfoLang::Gold();
    default:
      return DragonCaveInfoLang::UnKown();
  }
}

std::string DragonCaveInfo::openConfirm() const {
  // The pattern receives price, currency and cave name in this order, so its text has to match.
  return core::Lang::sprintf(DragonCaveInfoLang::OpenConfirm(), openCostValue(),
                             openCostTypeName(), name());
}

// An open cave shows its drops and the hint to enter; requirements appear for a closed one.
std::string DragonCaveInfo::tipStr() {
  const std::string drops = DragonCaveInfoLang::Drop() + dropListStr() + "\n";
  if (open) return drops + DragonCaveInfoLang::ClipToEnter();
  const int need = m_config->openlevel;
  std::string text =
      redWhen(playerLevel() < need, DragonCaveInfoLang::NeedLevel() + std::to_string(need)) + "\n";
  const int price = m_config->costnum;
  // Free, unknown and zero prices get no price line. Past this test the kind is coins or ingots,
  // so the choice below needs just one comparison.
  if (const auto have = held(m_config->costtype); have && price > 0) {
    const std::string currency = m_config->costtype == OPEN_COST_TYPE_MONEY
                                     ? DragonCaveInfoLang::Money()
                                     : DragonCaveInfoLang::Gold();
    text += redWhen(*have < price, DragonCaveInfoLang::OpenCost() + std::to_string(price) + currency) +
            "\n";
  }
  text += drops;
  // Depends on the level alone: a player short of money still sees this hint under a red price
  // line.
  if (canUse()) text += DragonCaveInfoLang::ClipToOpen();
  return text;
}

const std::vector<DragonAttackInfoPtr>& DragonCaveInfo::attackList() {
  // The state is a public field that can hold any number, so it is checked before it indexes the
  // arrays.
  if (!validState()) return kNoAttacks;
  auto& cached = _attackList[static_cast<std::size_t>(state)];
  if (cached) return *cached;
  const std::vector<int>* styles[STATE_COUNT] = {&m_config->attckstyle,
                                                 &m_config->dragonattckstyle,
                                                 &m_config->kingattckstyle};
  std::vector<DragonAttackInfoPtr> list;
  for (const int style : *styles[state]) list.push_back(std::make_shared<DragonAttackInfo>(style, m_root));
  cached = std::move(list);
  return *cached;
}

const DragonDropList& DragonCaveInfo::dropList() {
  if (!validState()) return kNoDrops;
  auto& cached = _dropList[static_cast<std::size_t>(state)];
  if (cached) return *cached;
  DragonDropList merged;
  for (const auto& attack : attackList()) {
    for (const DragonDropEntry& entry : attack->dropList()) {
      // Styles may share items, so an id is added the first time it appears: styles dropping {3,
      // 5} and {5, 8} merge to 3, 5, 8.
      const bool seen = std::any_of(merged.begin(), merged.end(), [&entry](const auto& known) {
        return known.value == entry.value;
      });
      if (!seen) merged.push_back(entry);
    }
  }
  cached = std::move(merged);
  return *cached;
}

std::string DragonCaveInfo::dropListStr() {
  std::string text;
  std::size_t named = 0;
  for (const DragonDropEntry& entry : dropList()) {
    if (named == kNamedDrops) break;
    const auto item = items::ItemBase::CreateItem(entry.value, false);
    // An id that yields no item is passed over without using up one of the two named places.
    if (!item) continue;
    // The name is escaped because it is set into HTML; the trailing comma leads on to the next
    // name or to the closing text.
    text += "<font color='#" + item->color() + "'>" + platform::escapeHtml(item->name()) + "</font>,";
    ++named;
  }
  return text + DragonCaveInfoLang::OtherAward();
}

std::string DragonCaveInfo::getDragonName(int dragonState) const {
  switch (dragonState) {
    case 0:
      return core::Lang::sprintf(DragonCaveInfoLang::DragonNameSmall(), m_config->openlevel);
    case 1:
      return core::Lang::sprintf(DragonCaveInfoLang::DragonNameBig(), m_config->openlevel);
    case 2:
      return DragonCaveInfoLang::DragonNameKing();
    default:
      return {};
  }
}

int DragonCaveInfo::hpMax() const {
  switch (state) {
    case 0:
      return m_config->hp;
    case 1:
      return m_config->dragonhp;
    case 2:
      return m_config->dragonkinghp;
    // The -1 makes isHurted() false for an unknown state.
    default:
      return -1;
  }
}

bool DragonCaveInfo::isHurted() const {
  const int most = hpMax();
  if (most <= 0) return false;
  // hp / most <= 1/5, in whole numbers.
  return static_cast<std::int64_t>(hp) * 5 <= most;
}

}  // namespace loot
