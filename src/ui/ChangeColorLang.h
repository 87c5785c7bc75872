#pragma once

#include <string>

namespace ui {

// The unit texts of shortened money values.
class ChangeColorLang {
 public:
  // "万", ten thousand.
  static std::string TenThousand();
  // "亿", a hundred million.
  static std::string YI();
};

}  // namespace ui
