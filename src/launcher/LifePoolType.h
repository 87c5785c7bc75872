#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace launcher {

// The life pool's resource rows of the game configuration (section `LifePools`).
class LifePoolType {
 public:
  struct Resource {
    std::string id;
    std::string rate;
    std::optional<std::string> name;  // none for an id past the name list
    std::string proportion;           // the same text as rate
  };

  static void init();
  // The first lookup of an id reads its `LifePool` row and caches the record.
  static const Resource& getLifePoolResource(int id);
  // The coin name (text 1), then the five spirit beads.
  static std::vector<std::string> resourceNames();

  static inline pugi::xml_node LifePoolResources_XML;
  static inline const std::vector<std::string> LifePoolResources_DATA_FORMAT = {"id", "rate"};
  static inline std::map<int, Resource> LifePoolResources;
};

}  // namespace launcher
