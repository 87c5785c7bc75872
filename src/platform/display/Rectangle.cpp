/*
 * Does rectangle arithmetic by taking minima and maxima of edges, which fromEdges turns back into
 * a position and a size.
 */
#include "platform/display/Rectangle.h"

#include <algorithm>

namespace platform {

bool Rectangle::contains(double px, double py) const {
  return px >= x && px < right() && py >= y && py < bottom();
}

bool Rectangle::containsRect(const Rectangle& r) const {
  // An empty r is never contained, but shared right and bottom edges are allowed, unlike in
  // contains.
  return !r.isEmpty() && r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }

Rectangle Rectangle::intersection(const Rectangle& r) const {
  const Rectangle out = fromEdges(std::max(x, r.x), std::max(y, r.y), std::min(right(), r.right()),
                                  std::min(bottom(), r.bottom()));
  // Rectangles apart give crossed edges: spans 0..10 and 20..30 yield left 20, right 10, width
  // -10, returned as the zero rectangle.
  return out.isEmpty() ? Rectangle{} : out;
}

Rectangle Rectangle::unionWith(const Rectangle& r) const {
  if (isEmpty()) return r;
  if (r.isEmpty()) return *this;
  return fromEdges(std::min(x, r.x), std::min(y, r.y), std::max(right(), r.right()),
                   std::max(bottom(), r.bottom()));
}

void Rectangle::uniteInto(std::optional<Rectangle>& acc, const Rectangle& r) {
  if (!acc) {
    acc = r;
    return;
  }
  acc = fromEdges(std::min(acc->left(), r.left()), std::min(acc->top(), r.top()),
                  std::max(acc->right(), r.right()), std::max(acc->bottom(), r.bottom()));
}

void Rectangle::inflate(double dx, double dy) {
  x -= dx;
  y -= dy;
  // Twice dx, as the left edge has moved out by dx and the right must too.
  width += 2 * dx;
  height += 2 * dy;
}

void Rectangle::offset(double dx, double dy) {
  x += dx;
  y += dy;
}

}  // namespace platform
