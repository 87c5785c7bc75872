#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace mission {

// The missions of the game configuration: the chapters and the mission monsters are kept for
// their lookups; the `Score` rows of `Scores` become the score table, and the section is
// released.
class MissionType {
 public:
  struct Score {
    int id = 0;
    int score = 0;
    std::string desc;  // the row's evaluate
  };

  static void init();

  // The chapter row of a mission with every attribute as text, read on first use and cached
  // (an id without a row gives a record of empty texts, cached too).
  static const core::CustomObject::Record& getMission(int id);
  // The mission's asset folder under "map/mission/": "JiaZu" for a mission of kind 3, else its
  // town's sign, "/" and its own url; in war "/war_icon.png" is appended.
  static std::string getMissionSign(int id, bool inWar = false);
  // The mission's town, its `mapid`.
  static int getTownIdByMissionId(int id);
  // A mission of `type` 2.
  static bool isHeroMission(int id);

  static inline pugi::xml_node chapters_XML;
  static inline pugi::xml_node CopySceneMonsters_XML;
  static inline std::map<int, Score> scores;
  static inline std::map<int, core::CustomObject::Record> missions;
};

}  // namespace mission
