#pragma once

namespace ui {

class SkinUtils {
 public:
  // The y of a text field inside a control: ((height − fontSize) >> 1) − 3, the difference
  // cut toward zero to a 32-bit integer and halved rounding down.
  static int textPosY(double height, double fontSize);
};

}  // namespace ui
