#pragma once

#include "hud/guide/Guide.h"

namespace hud {

// The bubble with a vertical arrow and its text above or below it.
class GuideTB : public Guide {
 public:
  GuideTB();

  void setText(const std::string& text) override;
  // "top" flips the arrow to point up, "bottom" leaves it pointing down.
  void setDir(const std::string& dir) override;

 protected:
  bool bobsInX() const override { return false; }
};

}  // namespace hud
