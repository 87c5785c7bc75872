#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace formation {

// The formations of the game configuration: the attribute labels (`AttrDatas`) and the
// formation table (`Matrixs`), by id.
class DeployType {
 public:
  struct Matrix {
    int id = 0;
    std::vector<std::string> name;
    std::vector<std::string> pos;
    std::vector<std::string> level;
    std::string desc;
    std::string config;     // the row's MatrixLevelConfig
    std::string openLevel;  // the row's playerlevel
    std::vector<std::string> details;
  };

  static void init();

  // The parts of a comma-separated list; one part for a text without a comma.
  static std::vector<std::string> commaList(const std::string& text);
  // The attribute's label; "" for an id the table lacks.
  static std::string getAttrLabel(int id);
  // Attributes whose configured values are fixed-point numbers, to be divided by 100000.
  static constexpr std::array<std::string_view, 7> AttrData_Modify_List{"6",  "7",  "8", "9",
                                                                        "10", "12", "13"};
  // Attributes shown as percentages.
  static constexpr std::array<std::string_view, 3> AttrData_Percen_List{"12", "13", "14"};

  static inline std::map<int, std::string> attrLabels;
  static inline std::map<int, Matrix> matrixs;
};

}  // namespace formation
