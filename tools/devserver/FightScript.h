#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/WarReportWriter.h"

namespace devserver {

// A battle worked out the same way every time. The living units act in turn, an attacker and
// then a defender, each side in station order, and each strikes the first living enemy. An
// attacker's actions run through every attack kind (its skill for the skill attack); the
// strikes through a dodge, a block and a critical. A side whose units all fell loses; after
// MAX_ROUNDS rounds the defender wins.
class FightScript {
 public:
  static constexpr int MAX_ROUNDS = 30;

  struct Fighter {
    std::string guid;
    std::int32_t modelId = 0;
    std::string name;
    int level = 1;
    int health = 0;
    int attack = 0;
    int station = 0;            // 0..8
    std::int32_t skillId = -1;  // -1: none
  };
  struct Side {
    std::string guid;
    std::string name;
    std::int32_t formation = 1;
    std::vector<Fighter> fighters;
  };

  // A player's figure by its level, as every player fight gives it, with the players' skill.
  static Fighter player(const std::string& guid, std::int32_t modelId, const std::string& name,
                        int level);
  static WarReportWriter::Fight run(const Side& attacker, const Side& defender);
  // A monster unit's GUID: its kind and monster id in the last eight hexadecimal digits, as
  // the client reads them, with the station in front so that each unit's GUID differs.
  static std::string monsterGuid(int station, int monsterId);
};

}  // namespace devserver
