#pragma once

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "core/RowCache.h"

namespace escort {

// The level differences of the escort run of the game configuration (section `LevelDifferences`),
// each row read on its first lookup and kept for the run.
class LevelDifferenceType {
 public:
  static void init();
  // The row whose `leveldifference` is `diff` (own level minus the other's): `leveldifference`,
  // `takebible` and `supersport` as texts; an empty record when there is no such row.
  static const core::CustomObject::Record& getLDData(int diff);

  static inline pugi::xml_node LevelDifferences_XML;

 private:
  static inline core::RowCache<int, core::CustomObject::Record> s_cache;
};

}  // namespace escort
