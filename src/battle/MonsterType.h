#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace battle {

// The monsters of the game configuration (the `Monster` rows of section `Monsters`), kept as
// the section and read into records by id on first use. Every lookup caches the whole row, so
// a record reads the same however it was first found; every id without a row shares one record
// of empty values. The value "-1" of `model`, `skill`, `sound`, `name` and `bubble` means none.
class MonsterType {
 public:
  using Record = core::CustomObject::Record;

  // The sprite signs of the two bosses that the playback builds as boss units.
  static constexpr const char* BossBanShouRen = "N_boss_banshouren";
  static constexpr const char* BossHeiXueLong = "N_boss_heixuelong";

  static inline const std::vector<std::string> Monster_DATA_FORMAT = {
      "id", "name",  "type",      "wuxing", "bubble",  "model", "sound",
      "hp", "level", "movespeed", "attack", "defense", "y",     "skill"};

  // Binds the section and empties the cache.
  static void init();

  // --- By monster id (decimal text)
  static const Record& getMonsterById(const std::string& id);
  static std::string getMonsterSign(const std::string& id);
  // The name of the monster's skill in the skill table; "无" without one.
  static std::string getMonsterSkillName(const std::string& id);
  // "" for the id "0"; else the job badge by `type`: 1 DPS, 4 BOSS, any other MT.
  static std::string getMonsterJobSignById(const std::string& id);
  static std::string getMonsterNameById(const std::string& id);
  // The speech bubble.
  static std::string words(const std::string& id);
  // The battle music.
  static std::string getMonsterSound(const std::string& id);
  static int getMonsterY(const std::string& id);
  static int getMonsterLevelById(const std::string& id);
  static int getMonsterType(const std::string& id);
  // (attack + defense) × hp / 1000, truncated.
  static int getMonsterStrength(const std::string& id);

  // The id of the first monster of that name; 0 when no row has the name.
  static int getMonsterIdByName(const std::string& name);
  // The sign whose sprite sheet a monster sign reuses: itself.
  static std::string sameResource(const std::string& sign);
};

}  // namespace battle
