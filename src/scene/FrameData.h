#pragma once

#include <string_view>

namespace scene {

// The header record of a frame strip. The defaults describe the placeholder figure shown
// while no strip is loaded.
struct FrameData {
  int dir = 1;
  int totalFrams = 1;
  // Offset of the body bitmap from the anchor point (the feet).
  int x = -26, y = -111;
  // Milliseconds per cell.
  int time = 10000;
  // The name point.
  int nameX = 0, nameY = -130;
  double shadowX = 0.5, shadowY = 0.5;

  // The record of a strip movie's header text (without `dir`, so `dir` reads 1); the
  // defaults for a text that is no header.
  static FrameData parse(std::string_view xml);
};

}  // namespace scene
