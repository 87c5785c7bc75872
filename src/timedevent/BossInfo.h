#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/MonsterInfo.h"

namespace timedevent {

// A row of the damage ranking; `money` is already wrapped in its green font tag.
struct HurtRow {
  std::string name;
  int hurt = 0;
  std::string rate;  // the share with two decimals
  std::string money;
};

// A revive waiting for the scene: the player and the moment it revives (0: alive).
struct FuhuoEntry {
  std::string guid;
  std::int64_t moment = 0;
};

// The boss of one boss town, kept for the run; `x` and `y` place its figure in the scene.
// Moments are of the client clock in ms.
struct BossInfo : scene::MonsterInfo {
  static constexpr int START_X = 1200;
  static constexpr int START_Y = 500;

  // Placed at the boss's start; the full life comes with the first timing push.
  BossInfo(std::string sign, int level, int bossId, std::string groupId, std::string name,
           int townId, std::string sound);

  int mapId = 0;
  int bossId = 0;
  std::string bossGroupId = "0";  // lower-case hexadecimal, the fight request's target
  int lv = 0;
  int state = 0;  // 0 before the first timing push, then 4 (not started) or 1 (started)
  std::int64_t cdTime = 0;
  std::int64_t time = 18000;
  int life = 0;
  int lifeMax = 0;
  int lastKillAward = 0;
  std::vector<HurtRow> recordList;
  HurtRow selfHurt;
  std::vector<FuhuoEntry> fuhuoList;
  std::string soundurl;  // "-1": none
};

}  // namespace timedevent
