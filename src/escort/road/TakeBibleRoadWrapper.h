#pragma once

#include "platform/display/Sprite.h"

namespace escort::road {

// The road window's outer container: holds the layout's symbol and reports a fixed size,
// whatever its content.
class TakeBibleRoadWrapper : public platform::Sprite {
 public:
  static constexpr double WIDTH = 1250;
  static constexpr double HEIGHT = 650;

  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
};

}  // namespace escort::road
