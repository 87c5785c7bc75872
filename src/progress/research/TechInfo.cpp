/*
 * Combines a technology's table row, the detail row of its current level and the player's level
 * and bead stock into the rows of its tip. getTipsSprite runs the whole path: tipRows asks
 * nextLevelInfo for a cached record one level up, takes the next effect from it, and the finished
 * rows go to the record's one tip. Costs and time come from the current level's row, as what it
 * takes to leave that level.
 */
#include "progress/research/TechInfo.h"

#include <algorithm>
#include <cstdlib>

#include "core/CustomObject.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "progress/QiShuData.h"
#include "progress/research/QiShuLang.h"
#include "progress/research/QiShuTip.h"
#include "progress/research/TipText.h"

namespace progress {

namespace {

using namespace tiptext;

// A missing row gives 0, and so does a field that does not begin with a number, since atoi returns
// 0 for it.
int numberOf(const core::CustomObject::Record* row, const char* name) {
  return row ? std::atoi(core::CustomObject::field(*row, name).c_str()) : 0;
}

}  // namespace

// m_clock is declared before m_left, so the clock is copied before it is moved; swapping the two
// members would leave m_clock with a moved-from clock.
TechInfo::TechInfo(int id, int level, LeftTime::Clock clock)
    : tableId(id), m_clock(clock), m_level(level), m_left(std::move(clock)) {}

std::string TechInfo::name() const {
  const auto* row = TechnologyTpye::getTechnology(tableId);
  return row ? core::CustomObject::field(*row, "name") : std::string();
}

int TechInfo::effectType() const {
  return numberOf(TechnologyTpye::getTechnology(tableId), "effectType");
}

int TechInfo::openLevel() const {
  return numberOf(TechnologyTpye::getTechnology(tableId), "openlevel");
}

const TechnologyTpye::Detail& TechInfo::detail() const {
  return TechnologyTpye::getTechnologyDetail(tableId, m_level);
}

TechInfo::~TechInfo() = default;

void TechInfo::setLevel(int level) {
  m_level = level;
  // Both values belong to the old level: going from 3 to 4, a kept m_next would still describe
  // level 4. A pointer got earlier from nextLevelInfo dangles after this.
  m_effectValue.reset();
  m_next.reset();
}

TechInfo* TechInfo::nextLevelInfo() {
  if (m_level >= QiShuData::MAX_TECH_LEVEL) return nullptr;
  if (!m_next) m_next = std::make_unique<TechInfo>(tableId, m_level + 1, m_clock);
  return m_next.get();
}

std::string TechInfo::effectStr() const {
  const int effect = effectValue();
  std::string value = std::to_string(effect);
  if (tableId == TechnologyTpye::TECH_BUILDING_UPGRADE_TIME_COST) {
    // A negative effect is raised to 0 first, as the unsigned cast would turn -1 into 4294967295
    // seconds.
    value = core::TimeFormat::timeFormat0(static_cast<std::uint32_t>(std::max(0, effect)), true);
  } else if (tableId == TechnologyTpye::TECH_POOL_EXP) {
    value += "%";
  }
  return TechnologyTpye::effectText(tableId) + value;
}

TipRows TechInfo::tipRows(int playerLevel, const Beads& beads) {
  const TechInfo* next = nextLevelInfo();
  const std::string nextEffect = next ? next->effectStr() : effectStr();
  const auto needLevel = [](int level) {
    return core::Lang::sprintf(QiShuLang::NeedLevel(), level);
  };
  const std::string name = this->name();
  const int openLevel = this->openLevel();
  TipRows rows;
  if (playerLevel < openLevel) {
    return {TipRow::text(title(name)), TipRow::text(QiShuLang::NotLearned()),
            TipRow::text(QiShuLang::NextEffect() + nextEffect), TipRow::text(QiShuLang::NotOpen()),
            TipRow::text(red(needLevel(openLevel)))};
  }
  if (m_level == 0) {
    rows = {TipRow::text(title(name)), TipRow::text(QiShuLang::NotLearned()),
            TipRow::text(QiShuLang::NextEffect() + nextEffect),
            TipRow::text(QiShuLang::LearnNeeds())};
  } else {
    rows = {TipRow::text(title(name + " " + std::to_string(m_level) + QiShuLang::Level())),
            TipRow::text(QiShuLang::CurrentEffect() + effectStr())};
    // At the highest level there is no upgrade to pay for, so needs, costs and time are left out.
    if (!next) return rows;
    rows.push_back(TipRow::text(QiShuLang::NextEffect() + nextEffect));
    rows.push_back(TipRow::text(QiShuLang::UpgradeNeeds()));
  }
  // The next level needs a player of at least that level: with the technology at 10, a player at
  // 10 sees 11 in red, a player at 11 sees it plain.
  rows.push_back(TipRow::text(redWhen(m_level >= playerLevel, needLevel(m_level + 1))));
  TipRow resources{{{"", QiShuLang::ResourcesNeeded()}}, true};
  for (std::size_t bead = 0; bead < costLZ().size(); ++bead) {
    const int cost = costLZ()[bead];
    if (cost <= 0) continue;
    // A cost of 50 is red at a stock of 49 and plain at 50.
    resources.parts.push_back({LzIconNames[bead], redWhen(beads[bead] < cost, std::to_string(cost))});
  }
  // The label is the first part, so a size of 1 means that no bead has a cost, and the row is
  // dropped.
  if (resources.parts.size() > 1) rows.push_back(std::move(resources));
  rows.push_back({{{"", QiShuLang::TimeNeeded()},
                   {TimeIcon, core::TimeFormat::timeFormat1(static_cast<std::uint32_t>(times()))}},
                  true});
  return rows;
}

const std::shared_ptr<QiShuTip>& TechInfo::getTipsSprite(int playerLevel, const Beads& beads) {
  if (!m_tip) m_tip = QiShuTip::create();
  m_tip->updateTip(name(), tipRows(playerLevel, beads));
  return m_tip;
}

}  // namespace progress
