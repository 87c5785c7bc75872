#pragma once

#include <string>

namespace progress {

// One of the nine cells of a formation as research shows it: whether the formation has the
// cell, whether its level still keeps it shut, and the cell's attribute bonus at that level.
struct MatrixsGridInfo {
  bool open = false;
  bool lock = false;
  int attrId = 0;
  std::string label;
  double data = 0;
};

}  // namespace progress
