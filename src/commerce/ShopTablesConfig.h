#pragma once

#include <pugixml.hpp>

namespace commerce {

// The shop tables of the game configuration (section `ShopTables`), kept for their lookups.
class ShopTablesConfig {
 public:
  static void init();

  static inline pugi::xml_node ShopTables_XML;
};

}  // namespace commerce
