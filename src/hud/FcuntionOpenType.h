#pragma once

#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace hud {

// The function unlocks by level of the game configuration (section `FunctionOpens`, rows
// `FunctionOpen` with the texts `id`, `icon` and `level`).
class FcuntionOpenType {
 public:
  static void init();

  // The row of an unlock id, read on first use and cached for the run; an id without a row
  // gives an empty record (no attributes), cached as well.
  static const core::CustomObject::Record& getOpenFunction(int id);
  // False exactly when the row's icon is "-1": such an unlock opens without an announcement.
  static bool withTip(int id);
  // The ids of every row whose level (empty or missing: 0) is at most the given level, in
  // row order.
  static std::vector<int> getFuncIdsByLevel(int level);

  static inline pugi::xml_node FunctionOpens_XML;
  static inline const std::vector<std::string> FunctionOpens_DATA_FORMAT = {"id", "icon", "level"};
};

}  // namespace hud
