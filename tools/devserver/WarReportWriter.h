#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/declarations.h"

namespace devserver {

// Battle reports as the server sends them: the bodies of replies 401, 410 (a pet-duel fight)
// and 412 (a tower fight), written at the buffer's position in its byte order (the wire's is
// little-endian) from a fight given in wire terms. Texts are cut or zero-filled to their
// fields; counts are the lists' sizes.
class WarReportWriter {
 public:
  struct Unit {
    std::string guid;  // a defender's kind and monster id are its last eight hex digits
    std::int32_t modelId = 0;
    std::string name;
    std::int8_t job = 0;
    std::int32_t health = 0;
    std::int32_t maxHealth = 0;
    std::uint8_t level = 1;
    std::int8_t station = 0;  // 0..8
    std::int32_t power = 0;
    std::int32_t skillId = -1;  // -1: none
  };
  struct Team {
    std::int32_t formation = 1;
    std::string guid;
    std::string name;
    std::vector<Unit> units;
    std::uint32_t mainPlayerRoleId = 0;
    std::uint32_t itemId = 0;
    std::uint32_t mainRoleId = 0;
  };
  struct Hurt {
    std::int32_t hurt = 0;
    std::int8_t hit = 1;
    std::int8_t block = 0;
    std::int8_t critical = 0;
  };
  struct Target {
    std::string guid;
    std::int32_t skillId = -1;
    std::vector<std::int32_t> buffIds;
    std::int32_t leftHp = 0;
    std::vector<Hurt> hurts;
  };
  struct Action {
    std::string team;  // the acting team's GUID
    std::string unit;
    std::int32_t skillId = -1;  // ids up to 1 mean none
    std::vector<std::int32_t> buffIds;
    std::int32_t power = 0;
    std::int32_t leftHealth = 0;
    std::int32_t selfHurt = 0;
    std::string targetSide;
    std::uint8_t attackKind = 0;
    std::vector<Target> targets;
    std::uint32_t strikes = 1;
  };
  // What every report carries: the winner's team GUID, both teams and the actions.
  struct Fight {
    std::string winner;
    Team attacker;
    Team defender;
    std::vector<Action> actions;
  };
  struct Award {
    std::uint32_t itemId = 0;
    std::int32_t count = 0;
  };
  // What only reply 401 carries around the fight.
  struct Outcome {
    float offsetX = 0;
    float offsetY = 0;
    std::uint8_t challenged = 0;
    std::int32_t experience = 0;
    std::int32_t petExperience = 0;
    std::vector<Award> items;
    std::vector<Award> failureItems;
    std::int32_t coins = 0;
    std::int32_t ingots = 0;
    std::uint32_t packFull = 0;  // 2: the bag was full
    std::string label;           // the share label, 128 bytes
    std::string data;            // the share data, 260 bytes
  };

  static void writeWar(platform::ByteArray& out, const Fight& fight, const Outcome& outcome);
  static void writeDuel(platform::ByteArray& out, const Fight& fight, std::int32_t growPoint,
                        std::int32_t round, std::int32_t monsterGroupIndex);
  static void writeTower(platform::ByteArray& out, std::int32_t layer, const Fight& fight,
                         std::uint32_t packFull);
};

}  // namespace devserver
