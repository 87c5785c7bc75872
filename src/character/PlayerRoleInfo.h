#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace character {

// The attribute record of one character: the own player, an inspected player or a pet. Its
// owner writes the fields; integer fields are wide enough for the unsigned 32-bit ones.
struct PlayerRoleInfo {
  static constexpr int ACTION_POINT_INIT = 200;
  static constexpr int ACTION_POINT_RATE = 0;
  // Combat ratings and percentages travel scaled by this.
  static constexpr int Modify_Rate = 100000;

  // One reputation award state.
  struct ReputationAward {
    std::int64_t ReputationLevel = 0;
    std::int64_t IsReceived = 0;
  };

  // A fixed-point wire value: divided by Modify_Rate, a whole quotient kept, any other
  // rounded to two decimals.
  static double fromFixed(std::int64_t wire);
  // (hpMax + 5 × (attack + defend)) / 100 cut toward zero, at least 1.
  static std::int64_t battleStrengthOf(std::int64_t hpMax, std::int64_t attack,
                                       std::int64_t defend);

  // --- Derived values
  // Experience needed at the current level, from the pet or the player experience table.
  std::int64_t expMax() const;
  std::int64_t actionPointLimit() const {
    return ACTION_POINT_INIT + (level - 1) * ACTION_POINT_RATE;
  }
  // Ingots for the next action-point purchase of the day.
  std::int64_t actionPointBuyPrice() const { return 5 + 5 * actionPointBuyTimes; }
  std::int64_t battleStrength() const { return battleStrengthOf(hpMax, attack, defend); }
  // The growth bar total of the pet kind.
  std::int64_t growMax() const;
  // The pet's name colour: six hexadecimal digits of its growth grade, without a prefix.
  std::string nameColor() const;
  // Money drawings left today at that VIP level; never below 0.
  std::int64_t getDrawMoneyTimesLeft(int vipLevel) const;

  std::string id = "ffffffffffffffff";
  std::string name;
  std::string fullHeadUrl;
  std::int64_t quality = 0;
  std::string typeName;
  std::int64_t sex = 0;
  std::int64_t level = 0;
  std::int64_t exp = 0;
  std::int64_t actionPoint = 0;
  std::int64_t modelId = 0;
  std::int64_t hp = 0;
  std::int64_t hpMax = 0;
  double speed = 0;
  std::int64_t attackSpeed = 0;
  std::int64_t attack = 0;
  std::int64_t defend = 0;
  double hit = 0;
  double dodge = 0;
  double critical = 0;
  double ContinuousAttack = 0;
  std::int64_t ContinuousAttackCount = 0;
  double ContinuousAttackDecayt = 0;
  double AttackBack = 0;
  double AttackBackDecay = 0;
  double CriticalDamage = 0;
  std::int64_t DamageReduce = 0;
  std::int64_t LifePoolHP = 0;
  std::int64_t LifePoolMaxHP = 0;
  std::int64_t grow = 0;
  bool ispet = false;
  std::int64_t money = 0;
  std::int64_t gold = 0;
  std::int64_t growRate = 0;
  std::int64_t hunLi = 0;
  std::int64_t mingHunBreak = 0;
  std::int64_t currentReputation = 0;
  std::int64_t totalReputation = 0;
  std::int64_t reputationLevel = 0;
  std::vector<ReputationAward> reputationAward;
  std::string caveGuid;
  std::int64_t usedDrawMoneyTimes = 0;
  std::int64_t caveType = -1;  // -1: no home
  std::int64_t actionPointBuyTimes = 0;
  std::int64_t Score = 0;
  std::string familyid = "ffffffffffffffff";
  std::string familyName;
  std::int64_t _tableId = -1;       // the pet table id; -1 for players
  std::int64_t soundMute = 0;       // 1: muted
  std::int64_t superSportRank = 0;  // counted from 1
  std::int64_t towerHistoryLayer = 0;
  std::int64_t cliffordNumUsed = 0;
  std::int64_t answerNumUsed = 0;
  std::int64_t allBattleStrength = 0;
  std::int64_t friendGroup = 0;  // -1: in none of the own friend lists
  std::int64_t waterNum = 0;
  // Spirit beads: metal, wood, water, fire, earth; empty until the attribute first arrives.
  std::array<std::optional<std::int64_t>, 5> resourcesList;
};

}  // namespace character
