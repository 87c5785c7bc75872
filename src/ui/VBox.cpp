/*
 * Stacks rows from the top; appending or removing a row or changing the spacing runs layout at
 * once.
 */
#include "ui/VBox.h"

namespace ui {

void VBox::setSpacing(double spacing) {
  m_spacing = spacing;
  layout();
}

void VBox::append(const platform::DisplayObjectPtr& row) {
  if (!row) return;
  addChild(row);
  layout();
}

void VBox::removeRow(const platform::DisplayObjectPtr& row) {
  if (!row || row->parent().get() != this) return;
  removeChild(row);
  layout();
}

void VBox::removeAllRows() {
  while (numChildren() > 0) removeChildAt(numChildren() - 1);
}

// Rows 20 and 30 high with spacing 5 get y 0 and 25.
void VBox::layout() {
  double y = 0;
  for (int i = 0; i < numChildren(); ++i) {
    const auto row = getChildAt(i);
    row->setY(y);
    y += row->height() + m_spacing;
  }
}

}  // namespace ui
