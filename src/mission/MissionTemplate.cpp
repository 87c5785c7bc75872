/*
 * Turns a template's JSON text into a MissionTemplate, or into nothing when some part of it is
 * malformed. The text passes the size limit and the parser, then each object gets its own Fields
 * reader, whose flag stays down after the first bad key. The flag is tested once the keys are
 * read, so one bad monster discards the whole template. Monster signs and names come from
 * battle::MonsterType, not from the JSON.
 */
#include "mission/MissionTemplate.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "battle/MonsterType.h"
#include "platform/formats/Json.h"
#include "scene/AssetPath.h"

namespace mission {

namespace {

using nlohmann::json;

// Reads the keys of one object; the first key of the wrong kind clears `ok`, and later reads
// of the object give defaults.
class Fields {
 public:
  // An entry that is no object, such as a bare number in a list, starts out failed.
  explicit Fields(const json& object) : m_object(object), m_ok(object.is_object()) {}

  bool ok() const { return m_ok; }

  int number(const char* key) {
    const json* value = find(key);
    if (value == nullptr) return 0;
    // Asked first because is_number_integer also holds for unsigned values: 18446744073709551615
    // read as int64 would become -1 and pass the range check. A fraction such as 1.5 is neither
    // kind and fails.
    if (value->is_number_unsigned()) {
      const auto number = value->get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return static_cast<int>(number);
    } else if (value->is_number_integer()) {
      const auto number = value->get<std::int64_t>();
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        return static_cast<int>(number);
    }
    m_ok = false;
    return 0;
  }
  std::string text(const char* key) {
    const json* value = find(key);
    if (value == nullptr) return {};
    if (value->is_string()) return value->get<std::string>();
    m_ok = false;
    return {};
  }
  // A drama file: "" for none, else a plain relative path.
  std::string file(const char* key) {
    std::string name = text(key);
    if (!name.empty() && scene::AssetPath::join("", name).empty()) m_ok = false;
    return name;
  }
  // The key's list, empty when absent; more than `cap` entries or no list clears `ok`.
  const json& list(const char* key, std::size_t cap) {
    // Static because the list is returned by reference and must outlive the call.
    static const json empty = json::array();
    const json* value = find(key);
    if (value == nullptr) return empty;
    if (value->is_array() && value->size() <= cap) return *value;
    m_ok = false;
    return empty;
  }

 private:
  const json* find(const char* key) const {
    if (!m_ok) return nullptr;
    const auto found = m_object.find(key);
    return found == m_object.end() ? nullptr : &*found;
  }

  // A reference, so the parsed document has to outlive the reader.
  const json& m_object;
  bool m_ok;
};

bool readMonster(const json& object, MissionTemplate::MonsterPlacement& monster) {
  Fields fields(object);
  monster.id = fields.number("id");
  monster.monster_id = fields.number("monster_id");
  monster.position_x = fields.number("position_x");
  monster.position_y = fields.number("position_y");
  monster.start_video_id = fields.number("start_video_id");
  monster.start_video_file = fields.file("start_video_file");
  monster.end_video_id = fields.number("end_video_id");
  monster.end_video_file = fields.file("end_video_file");
  // The table is asked by id, not by monster_id; an absent id is looked up as "0".
  const std::string id = std::to_string(monster.id);
  monster.monster_sign = battle::MonsterType::sameResource(battle::MonsterType::getMonsterSign(id));
  monster.monster_name = battle::MonsterType::getMonsterNameById(id);
  return fields.ok();
}

}  // namespace

std::optional<MissionTemplate> MissionTemplate::read(std::string_view text) {
  if (text.size() > MAX_BYTES) return std::nullopt;
  const platform::Json::Result parsed = platform::Json::parse(text);
  if (!parsed.ok()) return std::nullopt;
  Fields fields(parsed.value);
  MissionTemplate read;
  read.info.video_id = fields.number("video_id");
  read.info.video_file = fields.file("video_file");
  for (const json& sceneObject : fields.list("scenes", MAX_SCENES)) {
    Fields sceneFields(sceneObject);
    Scene& scene = read.scenes.emplace_back();
    for (const json& monsterObject : sceneFields.list("monsters", MAX_MONSTERS)) {
      if (!readMonster(monsterObject, scene.monsters.emplace_back())) return std::nullopt;
    }
    if (!sceneFields.ok()) return std::nullopt;
  }
  // Needed after the loop: a scenes key of the wrong kind or over the cap reads as an empty list,
  // which would otherwise pass for a template without scenes.
  if (!fields.ok()) return std::nullopt;
  return read;
}

}  // namespace mission
