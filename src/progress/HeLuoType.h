#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "core/RowCache.h"

namespace progress {

// The goal chain of the game configuration (the `HeLuoShiKe` rows of section `HeLuoShiKes`),
// goal ids 0 to n - 1. Each row is read on its first lookup and kept for the run, in the run's
// context.
class HeLuoType {
 public:
  using Record = core::CustomObject::Record;

  static inline const std::vector<std::string> HeLuo_DATA_FORMAT = {
      "id",  "targetName", "targetDes", "targetDetial", "type",  "value",
      "exp", "money",      "gold",      "tulingzhu",    "items", "itemsNum"};

  // Binds the section and empties the cache.
  static void init();
  // The row whose `id` is that goal id; one shared empty record for none.
  static const Record& getHeLuo(int id);
  // The number of goals.
  static int count();

  static inline pugi::xml_node HeLuoShiKes_XML;
};

}  // namespace progress
