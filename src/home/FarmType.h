#pragma once

#include <array>
#include <string>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace home {

// The farm levels, fields and crops of the game configuration (sections `FarmLevels`, `Fields`
// and `Crops`), kept for their lookups; each row is read on its first lookup and kept.
class FarmType {
 public:
  // A crop row; `times` is the growth time in seconds.
  struct Crop {
    int id = -1;
    std::string name;
    int type = 0;
    int level = 0;
    int production = 0;
    int times = 0;
    // The element name of `type` followed by "灵珠".
    std::string productionName;
  };
  // A field row; `costMoney` is the unlock price in ingots.
  struct Field {
    int id = -1;
    std::string status;
    std::string farmLevel;
    int costMoney = 0;
  };

  // Element names by crop kind 0..4.
  static inline const std::array<std::string, 5> TypeWuXing = {"金", "木", "水", "火", "土"};
  // The element name of a kind; empty outside 0..4.
  static std::string elementName(int type);

  static void init();
  // The rows of an id; an id without a row gets an empty row (id -1).
  static const Crop& getCrop(int id);
  static const Field& getField(int id);
  static const core::CustomObject::Record& getFarmLevel(int level);
  // The earth god's cool-down, seconds.
  static int getGodCD();
  // The first crop of that kind and level; -1 for none.
  static int getCropIDByTypeAndLevel(int type, int level);
  // "h,m,s" as seconds; missing or unreadable parts count 0, a sum past an int's range is cut
  // to it.
  static int toSeconds(const std::string& times);

  static inline pugi::xml_node FarmLevels_XML;
  static inline pugi::xml_node Fields_XML;
  static inline pugi::xml_node Crops_XML;
};

}  // namespace home
