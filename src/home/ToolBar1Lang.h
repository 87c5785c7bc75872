#pragma once

#include <string>

namespace home {

// Hover tips of the own farm's tool bar.
class ToolBar1Lang {
 public:
  static std::string QuanZheng();
  static std::string Msg();
};

}  // namespace home
