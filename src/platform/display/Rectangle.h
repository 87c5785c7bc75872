#pragma once

#include <optional>

#include "platform/display/Point.h"

namespace platform {

// An axis-aligned rectangle; width or height <= 0 makes it empty.
struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  Point bottomRight() const { return {right(), bottom()}; }

  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  // Right and bottom edges excluded, like the runtime.
  bool contains(double px, double py) const;
  bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
  bool containsRect(const Rectangle& r) const;
  bool intersects(const Rectangle& r) const;
  Rectangle intersection(const Rectangle& r) const;
  // The smallest rectangle holding both; an empty operand gives the other.
  Rectangle unionWith(const Rectangle& r) const;
  void inflate(double dx, double dy);
  void offset(double dx, double dy);
  bool operator==(const Rectangle&) const = default;

  // Grows acc (nothing yet when empty) to hold r. Unlike unionWith, a rectangle of zero size
  // still counts: a point or a straight line has bounds.
  static void uniteInto(std::optional<Rectangle>& acc, const Rectangle& r);

  static Rectangle fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
};

}  // namespace platform
