#pragma once

#include <string>

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "core/RowCache.h"

namespace activity {

// The activities of the game configuration (section `HuoDongs`), kept for their lookups.
class HuoDongType {
 public:
  static void init();
  // The activity's record; every id without a row shares one empty record.
  static const core::CustomObject::Record& getHuoDone(int id);

  static inline pugi::xml_node HuoDongs_XML;

 private:
  static inline core::RowCache<std::string, core::CustomObject::Record> s_cache;
};

}  // namespace activity
