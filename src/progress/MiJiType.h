#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "core/RowCache.h"

namespace progress {

// The daily guide's entries and categories of the game configuration (sections `MiJis` and
// `MiJiTypes`). Each row is read on its first lookup and kept for the run.
class MiJiType {
 public:
  using Record = core::CustomObject::Record;

  static inline const std::vector<std::string> MiJi_DATA_FORMAT = {
      "id",          "type",      "name", "star", "openCondition",
      "openValue",   "targetUi",  "tip",  "desc", "btnLabel"};
  static inline const std::vector<std::string> MiJiType_DATA_FORMAT = {"id", "name", "desc"};

  // Binds the sections and empties the caches.
  static void init();
  // The row whose `id` is that id; one shared empty record for none.
  static const Record& getMiJi(int id);
  static const Record& getMiJiType(int id);
  // Every row in document order.
  static std::vector<const Record*> getAllMiJi();
  static std::vector<const Record*> getAllMiJiType();

  static inline pugi::xml_node MiJis_XML;
  static inline pugi::xml_node MiJiTypes_XML;

 private:
  static inline core::RowCache<std::string, Record> s_entries;
  static inline core::RowCache<std::string, Record> s_types;
};

}  // namespace progress
