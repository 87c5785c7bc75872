#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

namespace launcher {

// The special gift-pack icons of the game configuration (section `SpecialIcons`).
class SpecialType {
 public:
  struct Special {
    std::string id;
    std::string name;
    std::string icon;
  };

  static void init();
  // The `GiftPack` row whose id equals the argument, read once and cached.
  static const Special& getSpecial(int id);

  static inline pugi::xml_node SpecialIcons_XML;
  static inline std::map<int, Special> Specials;
};

}  // namespace launcher
