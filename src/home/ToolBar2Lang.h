#pragma once

#include <string>

namespace home {

// Hover tips of a friend's farm's tool bar.
class ToolBar2Lang {
 public:
  static std::string TouQu();
  static std::string QuanTou();
  static std::string Clear();
};

}  // namespace home
