#pragma once

#include <map>
#include <string>

#include "core/CustomObject.h"

namespace town {

// The towns of the game configuration: the `town` rows of section `towns` become the town
// table, and the section is released, so a second init changes nothing.
class TownType {
 public:
  static void init();

  // By town id: id, name, url, desc, type, lock and sound as texts.
  static inline std::map<int, core::CustomObject::Record> towns;
  // The town's sign (its url); "" for an id without a row.
  static std::string getSign(int id);
};

}  // namespace town
