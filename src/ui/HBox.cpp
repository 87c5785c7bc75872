/*
 * Keeps the items as plain children and computes their places from their current sizes in two
 * passes, heights first.
 */
#include "ui/HBox.h"

#include <algorithm>

namespace ui {

void HBox::addItem(const platform::DisplayObjectPtr& item) {
  addChild(item);
  layout();
}

void HBox::removeAllItems() {
  while (numChildren() > 0) removeChildAt(0);
}

void HBox::layout() {
  double tallest = 0;
  for (int i = 0; i < numChildren(); ++i) tallest = std::max(tallest, getChildAt(i)->height());
  double x = 0;
  for (int i = 0; i < numChildren(); ++i) {
    const auto& item = getChildAt(i);
    item->setX(x);
    // Heights 20 and 10 put the second item at y 5.
    item->setY((tallest - item->height()) / 2);
    x += item->width() + m_gap;
  }
}

}  // namespace ui
