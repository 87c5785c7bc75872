#pragma once

#include <map>
#include <string>

#include "core/CustomObject.h"

namespace escort {

// The escort roles of the game configuration: the `quJing` rows of section `quJings`, by id.
class TakeBibleType {
 public:
  static void init();

  // The role's row, or null when the id has none.
  static const core::CustomObject::Record* getRole(int id);
  // The role's hover tip for a player of that level: its name in its colour and the escort
  // reward; empty without the role's row or the level's row.
  static std::string getRoleTip(int id, int level);
  // The escort reward of a role at a level: base × percentage / 100, the fraction dropped.
  static int reward(int base, const std::string& percent);

  // id, name, color, time, money, reputation, accelerateslow and acceleratefaster as texts.
  static inline std::map<int, core::CustomObject::Record> quJings;
};

}  // namespace escort
