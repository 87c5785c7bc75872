#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mission {

// A mission's template: the JSON file that places its monsters in its scene and names the
// dramas to play. Coordinates are design units.
struct MissionTemplate {
  // The most a template may hold.
  static constexpr std::size_t MAX_BYTES = 64 * 1024;
  static constexpr std::size_t MAX_SCENES = 8;
  static constexpr std::size_t MAX_MONSTERS = 32;  // a scene's

  struct MissionInfo {
    int video_id = 0;  // the drama of the first entry; 0 for none
    std::string video_file;

    bool operator==(const MissionInfo&) const = default;
  };
  struct MonsterPlacement {
    int id = 0;  // the monster table's id, also the fight id
    int monster_id = 0;
    int position_x = 0;
    int position_y = 0;
    int start_video_id = 0;
    std::string start_video_file;
    int end_video_id = 0;
    std::string end_video_file;
    std::string monster_sign;  // added by the loader from the monster table
    std::string monster_name;

    bool operator==(const MonsterPlacement&) const = default;
  };
  struct Scene {
    std::vector<MonsterPlacement> monsters;

    bool operator==(const Scene&) const = default;
  };

  // The template of the UTF-8 JSON text, monster signs and names filled in; none when the
  // text is larger than MAX_BYTES, is no JSON object, holds a key of the wrong type or a
  // number outside the int range, more scenes or monsters than the caps, or a drama file
  // that is neither empty nor a relative path of plain segments ([A-Za-z0-9_.-], no "..").
  // Absent keys read as 0 and "".
  static std::optional<MissionTemplate> read(std::string_view text);

  MissionInfo info;
  std::vector<Scene> scenes;
};

}  // namespace mission
