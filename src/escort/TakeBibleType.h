#pragma once

#include <map>

#include "core/CustomObject.h"

namespace escort {

// The escort roles of the game configuration: the `quJing` rows of section `quJings`, by id.
class TakeBibleType {
 public:
  static void init();

  // id, name, color, time, money, reputation, accelerateslow and acceleratefaster as texts.
  static inline std::map<int, core::CustomObject::Record> quJings;
};

}  // namespace escort
