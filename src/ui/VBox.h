#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace ui {

// A vertical box: its rows stacked top to bottom in child order, each `spacing` pixels below
// the bottom of the one before (a negative spacing overlaps them). Rows keep their names, so an
// owner finds a row it made before by name and reuses it.
class VBox : public platform::Sprite {
 public:
  explicit VBox(double spacing = 0) : m_spacing(spacing) {}

  double spacing() const { return m_spacing; }
  void setSpacing(double spacing);
  // Puts the row at the bottom (a row the box holds moves there) and stacks the rows again.
  void append(const platform::DisplayObjectPtr& row);
  // The row of that name, or null.
  platform::DisplayObjectPtr row(const std::string& name) const { return getChildByName(name); }
  void removeRow(const platform::DisplayObjectPtr& row);
  void removeAllRows();
  // Stacks the rows again, for rows whose height changed.
  void layout();

 private:
  double m_spacing;
};

}  // namespace ui
