#pragma once

#include "hud/guide/Guide.h"

namespace hud {

// The bubble with a horizontal arrow and its text beside it.
class GuideLR : public Guide {
 public:
  GuideLR();

  // One line up to the default width; a longer text or one with a line break wraps in a
  // field 60 high.
  void setText(const std::string& text) override;
  // "left" mirrors the arrow to point left, "right" leaves it pointing right.
  void setDir(const std::string& dir) override;

 protected:
  bool bobsInX() const override { return true; }
};

}  // namespace hud
