#pragma once

#include <memory>

#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"

namespace rendertest {

// A gradient bar 2.6e11 pixels wide, centred on the stage's left edge: cairo's surface fails on
// it for good.
inline platform::ShapePtr barBeyondCairosLimits() {
  using namespace platform;
  auto bar = std::make_shared<Shape>();
  Matrix box;
  box.createGradientBox(100, 4, 1.5);
  bar->graphics().beginGradientFill(GradientType::Linear, {0xFFAAAA, 0xFF0000}, {1, 1}, {0, 255},
                                    box);
  bar->graphics().drawRoundRect(1, 1, 2.6e11, 4, 4, 4);
  bar->graphics().endFill();
  bar->setX(-1.3e11);
  return bar;
}

}  // namespace rendertest
