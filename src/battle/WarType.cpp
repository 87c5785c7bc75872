/*
 * Answers the rules of a battle kind by comparing its name with short fixed lists. Only the replay
 * rule also reads live state, the mission type of the chooser.
 */
#include "battle/WarType.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/mvc/window/View.h"
#include "mission/ChooseMissionView.h"

namespace battle {

namespace {

// Only isWarType() reads this list. DramaWar and DuJieWar, which rules below name, are not in it,
// so it gives false for them.
constexpr std::string_view kKinds[] = {
    "War",        "MultiWar", "SportWar",   "TakeBibleWar", "WorldBossWar", "SuperSportWar",
    "DanTiaoWar", "TowerWar", "MengYanWar", "ChessWar",     "FamilyWar"};

bool among(std::string_view kind, std::initializer_list<std::string_view> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The kinds of the chooser's missions: normal until a chooser was opened for hero missions.
int currentMissionType() {
  if (!core::View::hasInstance()) return mission::ChooseMissionView::NORMAL;
  return core::View::getInstance().chooseMission()->missionType;
}

}  // namespace

bool WarType::isWarType(std::string_view name) {
  return std::find(std::begin(kKinds), std::end(kKinds), name) != std::end(kKinds);
}

// TowerWar is settled first, so the chooser is consulted for War alone.
bool WarType::canReploy(std::string_view kind) {
  return kind == TowerWar ||
         (kind == War && currentMissionType() == mission::ChooseMissionView::HERO);
}

bool WarType::canViewResult(std::string_view) { return true; }

bool WarType::hasMonster(std::string_view kind) {
  return among(kind, {War, FactionWar, DramaWar, WorldBossWar, DanTiaoWar});
}

bool WarType::hasStunt(std::string_view) { return true; }

std::string WarType::getMiniSuffix(std::string_view) { return ""; }

int WarType::getSpeed(std::string_view kind) { return among(kind, {MultiWar, DuJieWar}) ? 1 : 2; }

// SportWar passes by the first test and War fails both. WorldBossWar has monsters and passes only
// through the list.
bool WarType::hasSportReport(std::string_view kind) {
  return !hasMonster(kind) || among(kind, {WorldBossWar, TowerWar, DuJieWar});
}

}  // namespace battle
