#pragma once

#include <map>
#include <string>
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

  static inline std::map<int, std::string> attrLabels;
  static inline std::map<int, Matrix> matrixs;
};

}  // namespace formation
