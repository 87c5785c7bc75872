#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace character {

// The skills and buffs of the game configuration. A skill row (section `skills`) is read into
// a shared record on first request, and every id without a row shares one empty record; the
// `buff` rows of `buffs` become the buff table at init, and that section is released. A
// skill's levels are consecutive skill ids.
class RoleStunt {
 public:
  using Record = core::CustomObject::Record;

  // Where the battle playback places a skill's effect (`type` of the skill).
  static constexpr int DEFAULT = 0;     // at the first target
  static constexpr int NORMAL = 1;      // at the first target, a copy on every other target
  static constexpr int HORIZONTAL = 2;  // at the centre of the first target's row
  static constexpr int VERTICAL = 3;    // at the centre of the first target's column
  static constexpr int ALL = 4;         // at the centre of the first target's side

  static inline const std::vector<std::string> Skill_DATA_FORMAT = {
      "id",   "name", "type",    "url",         "before",    "after",
      "desc", "icon", "logicId", "probability", "shengwang", "money"};

  static void init();

  // The skill's record (empty for an id without a row); building it records its `before`
  // under its `url`.
  static const Record& getSkillById(int skillId);
  static std::string getSkillSignById(int skillId);
  // The before-sign of an effect sign, known once a skill of that sign was looked up.
  static std::optional<std::string> getSkillBeforeBySign(const std::string& sign);
  // Null for an id without a row.
  static const Record* getBuffById(int buffId);

  // The skill's tip as three markup texts: the current level, the next level and what
  // reaching it needs. A skill's level is the level of the glyph item that teaches it; at
  // level 10 the last two are empty. Not learned: the skill itself is the next level. Worded
  // by the skill texts (formation/RoleStuntSkillTip.cpp).
  static std::array<std::string, 3> getSkillTip(int skillId, bool learned = true);
};

}  // namespace character
