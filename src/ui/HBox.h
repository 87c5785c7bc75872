#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace ui {

// A horizontal box: its items stand left to right with a gap between them, each centred
// vertically on the tallest. `layout` places them again after an item changed its size.
class HBox : public platform::Sprite {
 public:
  explicit HBox(double gap = 0) : m_gap(gap) {}

  static std::shared_ptr<HBox> create(double gap = 0) { return std::make_shared<HBox>(gap); }

  void addItem(const platform::DisplayObjectPtr& item);
  void removeAllItems();
  void layout();

 private:
  double m_gap;
};

}  // namespace ui
