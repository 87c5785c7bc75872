#pragma once

#include <map>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace activity {

// The activities of the game configuration (section `HuoDongs`), kept for their lookups.
class HuoDongType {
 public:
  static void init();
  // The activity's record; an id without a row gives an empty record, cached as well.
  static const core::CustomObject::Record& getHuoDone(int id);

  static inline pugi::xml_node HuoDongs_XML;

 private:
  static inline std::map<int, core::CustomObject::Record> s_cache;
};

}  // namespace activity
