#include "battle/WarType.h"

#include <algorithm>
#include <iterator>

namespace battle {

namespace {

constexpr std::string_view kKinds[] = {
    "War",        "MultiWar", "SportWar",   "TakeBibleWar", "WorldBossWar", "SuperSportWar",
    "DanTiaoWar", "TowerWar", "MengYanWar", "ChessWar",     "FamilyWar"};

}  // namespace

bool WarType::isWarType(std::string_view name) {
  return std::find(std::begin(kKinds), std::end(kKinds), name) != std::end(kKinds);
}

}  // namespace battle
