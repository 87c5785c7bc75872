#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace character {

// The VIP levels of the game configuration (section `Vips`, rows `Vip`): the section is kept
// for its lookups, and the level labels, the experience of each level and the incense
// purchase limit are read from it.
class VIPType {
 public:
  struct IncenseLimit {
    int vipLevel = 0;
    int times = 0;
  };

  static void init();

  static inline pugi::xml_node Vips_XML;
  // "VIP1" up to "VIP<n-1>", n being the number of rows.
  static inline std::vector<std::string> vipLabels;
  // The `exp` of every row, in row order.
  static inline std::vector<std::string> vipExps;
  // Set once, from the first row whose buyJossSticksTimes is above 0; level -1 until then.
  static inline IncenseLimit incenseLimit{-1, 0};
};

}  // namespace character
