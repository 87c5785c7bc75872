#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "mission/MissionTemplate.h"

namespace mission {

// The missions of the game configuration: the chapters and the mission monsters are kept for
// their lookups; the `Score` rows of `Scores` become the score table, and the section is
// released. Mission templates are loaded through the resource cache. Every cache lasts until
// the next init and keeps only what the configuration has: ids and towns without rows share
// one empty value.
class MissionType {
 public:
  // The full score the reward window shows beside the run's.
  static constexpr int MISSION_SCORE_LIMIT = 200;
  // Mission kinds, a chapter's `type`.
  static constexpr int NORMAL = 1;
  static constexpr int HERO = 2;
  static constexpr int BOSS = 3;
  // The action points a mission costs.
  static constexpr int POWER = 5;

  struct Score {
    int id = 0;
    int score = 0;
    std::string desc;  // the row's evaluate
  };
  // A mission of a town's list, as the chooser shows it.
  struct TownMission {
    int id = 0;
    std::string name;
    std::string mainName;  // the name without its first parenthesised part
    std::string townName;
    std::vector<std::string> award;    // the award items' names
    std::vector<std::uint32_t> color;  // their colours, same order
    int coin = 0;
    int fram = 0;  // prestige
    int power = POWER;
    int lock = 0;
    int minTownNum = 0;  // the position in the town's list of its kind, from 1
    std::string townMissionNum;
    std::string missionNum;  // the mission order as text
  };
  struct Point {
    int x = 0;
    int y = 0;
  };
  using Callback = std::function<void()>;

  static void init();

  // --- Chapter records
  // The chapter row of a mission with every attribute as text, read on first use and cached
  // (every id without a row shares one record of empty texts).
  static const core::CustomObject::Record& getMission(int id);
  static std::string getMissionName(int id);
  static std::string getLocalMissionName(int id) { return getMissionName(id); }
  static std::string getMissionIcon(int id);
  static int getMissionType(int id);
  static bool isNormalMission(int id) { return getMissionType(id) == NORMAL; }
  static bool isHeroMission(int id) { return getMissionType(id) == HERO; }
  static bool isBossMission(int id) { return getMissionType(id) == BOSS; }
  // The mission's town, its `mapid`.
  static int getTownIdByMissionId(int id);
  static int getMissionLock(int) { return 0; }
  static bool isOpenedByMissionId(int) { return true; }
  // The `item` ids split at ","; none for "-1".
  static std::vector<std::string> getMissionAwardItems(int id);
  // All decimal digits of the name read as one number; 0 without digits or past the int range.
  static int getMissionOrder(int id);
  // The name's tail from its first digit as a whole number; 0 when it is not one.
  static int getMissionMapIndexByName(const std::string& name);

  // --- Town lists
  // The missions whose `mapid` is the town, in configuration order.
  static const std::vector<int>& getMissionIdListByTownId(int town);
  static const std::vector<int>& getMissionIdsByTownId(int town) {
    return getMissionIdListByTownId(town);
  }
  static const std::vector<TownMission>& getMissionListByTownId(int town, int kind);
  static const std::vector<TownMission>& getNormalMissionListByTownId(int town) {
    return getMissionListByTownId(town, NORMAL);
  }
  static const std::vector<TownMission>& getHeroMissionListByTownId(int town) {
    return getMissionListByTownId(town, HERO);
  }
  static const std::vector<TownMission>& getBossMissionListByTownId(int town) {
    return getMissionListByTownId(town, BOSS);
  }
  // The record in the list of the mission's own town and kind; null when it has none.
  static const TownMission* getMissionDataByMissionId(int id);

  // --- Grades
  // The evaluation of the first row, by id, whose score is at least the given one; "".
  static std::string getScoreDesc(int score);

  // --- Assets, relative to the mission folder "map/mission/"
  // "JiaZu" for a mission of kind 3, else its town's sign, "/" and its own url; in war
  // "/war_icon.png" is appended.
  static std::string getMissionSign(int id, bool inWar = false);
  static std::string getMissionBackground(int id, bool inWar = false);
  // "-1" for an icon "-1"; else the boss icon movie.
  static std::string getMissionIconUrl(int id);
  static Point startTeleport() { return {150, 450}; }
  static Point endTeleport() { return {2250, 450}; }

  // --- Templates
  // Calls `callback` once the mission's template is loaded: at once when it is cached, else
  // after the resource cache answered. A template that cannot be read or decoded calls
  // `onError` instead and is not cached.
  static void loadMissionData(int id, Callback callback, Callback onError = {});
  // The loaded template's drama of the first entry and its scenes; 0, "" and none before the
  // template is loaded.
  static MissionTemplate::MissionInfo getMissionInfo(int id);
  static const std::vector<MissionTemplate::Scene>& getSences(int id);

  // --- Monsters of a mission (`CopySceneMonsters`); none without a row
  static const std::vector<std::string>& getMissionMonsterIdList(int id);
  // The distinct sprite signs and names of that list, in order of first appearance.
  static std::vector<std::string> getMissionMonsterList(int id);
  static std::vector<std::string> getMissionMonsterNameList(int id);

  static inline pugi::xml_node chapters_XML;
  static inline pugi::xml_node CopySceneMonsters_XML;
  static inline std::map<int, Score> scores;

 private:
  static inline core::RowCache<int, core::CustomObject::Record> m_missions;
  static inline std::optional<std::map<int, std::vector<int>>> m_townMissionIds;
  static inline std::map<std::pair<int, int>, std::vector<TownMission>> m_townMissions;
  static inline std::map<int, MissionTemplate> m_templates;
  static inline core::RowCache<int, std::vector<std::string>> m_monsterIds;
};

}  // namespace mission
