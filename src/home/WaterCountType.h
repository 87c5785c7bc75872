#pragma once

#include <array>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace home {

// The awards of watering a friend's gold tree (section `WaterCounts`, rows `WaterCount` by
// `id`), each row read on its first lookup and kept.
class WaterCountType {
 public:
  struct WaterCount {
    int id = 0;
    int exp = 0;
    int money = 0;
    int reputation = 0;
    int tulingzhu = 0;
    int action = 0;
    // The five awards in the order of awardNames.
    std::vector<int> value;
  };

  static inline const std::array<std::string, 5> awardNames = {"经验", "银币", "声望", "土灵珠",
                                                               "行动力"};

  static void init();
  // The row of that id; all awards 0 without one.
  static const WaterCount& getWaterCouts(int id);

  static inline pugi::xml_node WaterCounts_XML;
};

}  // namespace home
