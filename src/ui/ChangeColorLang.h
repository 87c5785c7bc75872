#pragma once

#include <string>

namespace ui {

// The unit texts of shortened money values (language ids 21 and 22).
class ChangeColorLang {
 public:
  static inline std::string TenThousand = "万";
  static inline std::string YI = "亿";
};

}  // namespace ui
