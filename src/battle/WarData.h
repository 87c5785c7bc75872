#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace battle {

// What a battle report carries, as its readers leave it. The server computes the battle; the
// client replays it action by action from these.
struct WarValues {
  // A buff table record (`id`, `name`, `url`, `desc`, `skillaffect`); only `id` for a buff
  // the table lacks.
  using Buff = core::CustomObject::Record;

  // One unit of a side.
  struct Fighter {
    std::string id;    // the unit's GUID, also its key
    std::string sign;  // its battle sprite sheet; "" when none is known
    std::string name;
    int jobId = 0;   // the monster id of a monster unit, else 0
    int health = 0;  // the playback's current health, reset from tempHealth at each start
    int tempHealth = 0;
    int maxHealth = 0;
    int level = 0;
    std::string stations;  // "A1".."A9" for the attacker, "B1".."B9" for the defender
    int power = 0;
    std::string skillName;  // "无" for none

    bool operator==(const Fighter&) const = default;
  };
  // One strike on a target.
  struct Hit {
    int hurt = 0;
    int hit = 0;       // 1 hit, 0 dodged
    int block = 0;     // non-zero: blocked
    int critical = 0;  // 1: critical

    bool operator==(const Hit&) const = default;
  };
  struct Target {
    std::string id;
    std::string stunt;  // the effect sign of the target's skill, "" for none
    std::vector<Buff> beStunt;
    int momentum = 0;
    int leftHp = 0;
    std::vector<Hit> continuousList;

    bool operator==(const Target&) const = default;
  };
  struct Action {
    std::string masterId;  // the acting team: the attacker's id, or the defender
    std::string masterSoldierId;
    std::string stunt;  // the effect sign of the skill used, "" for none
    int stuntType = 0;
    std::string stuntName;
    std::vector<Buff> beStunt;
    int masterMomentum = 0;
    int leftHealth = 0;
    int selfHurt = 0;
    std::string slaveId;
    int attackType = 0;  // an attack kind of Mod_Mission, 0..7
    std::vector<Target> slaveSignList;
    int continuous = 0;  // strikes in a row

    bool operator==(const Action&) const = default;
  };
  using Process = std::vector<Action>;
  struct AwardItem {
    int id = 0;
    std::string name;
    std::string img;
    std::string color;  // "#" and the item's colour
    int count = 0;

    bool operator==(const AwardItem&) const = default;
  };

  std::array<int, 2> offset{0, 0};
  bool challenged = false;
  std::string winId;
  std::string winName;
  bool challengeSucceed = false;
  int attackerDeployIndex = 1;
  int defenderDeployIndex = 2;
  std::string attackerId;
  std::string defenderId;
  std::string attackerName;
  std::string defenderName;
  std::map<std::string, Fighter> attackerSoldiers;
  std::map<std::string, Fighter> defenderSoldiers;
  std::string attackerMainPlayerRoleId;
  std::string defenderMainPlayerRoleId;
  std::string attackerMainRoleSuffix;
  std::string defenderMainRoleSuffix;
  int attackerMainRoleId = 0;
  int defenderMainRoleId = 0;
  std::vector<Process> processes;
  // Every effect sign of the report's skills and buffs, once, in order of first use.
  std::vector<std::string> skillIdSignList;
  std::vector<int> awardExperiences;  // the player's, then the pet's when above 0
  std::vector<AwardItem> awardItems;
  std::vector<AwardItem> failureAwardItem;
  int awardCoins = 0;
  int awardIngots = 0;
  std::array<int, 2> awardMoney{0, 0};
  int packFullFlag = 0;  // 2: the bag was full
  std::string reportLabel;
  std::string reportData;
  int monsterGroupIndex = 0;
  int growPoint = 0;
  int round = 0;

  bool operator==(const WarValues&) const = default;
};

// The battle report model and its readers: reply 401 (parseWarData), the pet duel's 410
// (parse) and the tower's 412 and 994 (parseTower), each from the body's position. A reader
// reads the whole body first and changes the model only then; fields its layout does not
// cover keep their values. A body that ends early, a count past its cap or past the bytes
// left, or a station outside 0..8 refuses the report: platform::EndOfDataError is raised and
// nothing changed.
class WarData : public core::SubData, public WarValues {
 public:
  // The most a report may hold.
  static constexpr std::size_t MAX_SOLDIERS = 9;  // units a side
  static constexpr std::size_t MAX_TARGETS = 18;  // targets of one action
  static constexpr std::size_t MAX_ACTIONS = 512;
  // (item id, count) pairs of one award list: the result panel shows three, and a fight
  // hands out a handful; 64 lies far above any real list.
  static constexpr std::size_t MAX_AWARDS = 64;

  // The item-suffix function that the report calls for both sides' main roles, installed by
  // the configuration bootstrap.
  static inline std::function<std::string(int itemId)> getItemSuffix;

  void parseWarData(platform::ByteArray& body);
  void parse(platform::ByteArray& body);
  void parseTower(platform::ByteArray& body);
};

}  // namespace battle
