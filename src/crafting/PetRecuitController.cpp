/*
 * Builds the recruit offers for display and counts those within reach, both from the recruit
 * model's current list. getPetRecruitList copies the fields into entries of its own, so callers
 * can regroup them without touching the model. The count works on the values passed in, not on the
 * player's own.
 */
#include "crafting/PetRecuitController.h"

#include <algorithm>
#include <iterator>

#include "character/PlayerController.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "crafting/PetRecruitData.h"

namespace crafting {

std::vector<PetRecruitEntry> PetRecuitController::getPetRecruitList() {
  const auto player = _ctrl->playerCtrl();
  const character::PlayerRoleInfo* role = player->roleInfo();
  const std::int64_t reputation = role ? role->currentReputation : 0;
  const std::int64_t level = player->level();
  std::vector<PetRecruitEntry> list;
  for (const PetRecruitInfo& info : _data->petRecruit()->petRecruitList()) {
    // A pet above the player's level is left out altogether, while one short of reputation stays
    // in with open false. At level 30 a take level of 30 stays and 31 goes.
    if (info.takeLevel > level) continue;
    list.push_back({.open = info.isOpen(reputation),
                    .hadRecruit = info.hadRecruit(),
                    .name = info.name,
                    .nameColor = info.nameColor,
                    .icon = info.icon,
                    .cost = info.costValue,
                    .costName = info.costName,
                    .fame = info.fame,
                    .pos = info.pos,
                    .tableId = info.tableId,
                    .takeLevel = info.takeLevel,
                    .attackEffect = info.attackEffect,
                    .defenseEffect = info.defenseEffect,
                    .hpEffect = info.hpEffect,
                    .tipStr = info.tipStr()});
  }
  // Offers equal in both values keep the model's order. Take level and fame pairs (20, 2000), (30,
  // 500), (30, 900) come out as (30, 900), (30, 500), (20, 2000).
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a.takeLevel != b.takeLevel ? a.takeLevel > b.takeLevel : a.fame > b.fame;
  });
  return list;
}

int PetRecuitController::getCanRecruitNumByFameAndLevel(std::int64_t reputation,
                                                        std::int64_t level) {
  const auto& list = _data->petRecruit()->petRecruitList();
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const PetRecruitInfo& info) {
    // Both limits are inclusive, and hadRecruit is not looked at.
    return info.fame <= reputation && info.takeLevel <= level &&
           std::find(std::begin(UnTipPet), std::end(UnTipPet), info.tableId) == std::end(UnTipPet);
  }));
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetRecuitController> Controller::petRecruit() {
  return createObject<crafting::PetRecuitController>();
}

}  // namespace core
