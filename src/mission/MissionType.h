#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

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

  static inline pugi::xml_node chapters_XML;
  static inline pugi::xml_node CopySceneMonsters_XML;
  static inline std::map<int, Score> scores;
};

}  // namespace mission
