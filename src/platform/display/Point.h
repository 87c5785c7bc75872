/*
 * Holds a coordinate pair that doubles as a vector, with distance as the length of a difference:
 * (0, 0) to (3, 4) gives 5.
 */
#pragma once

#include <cmath>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;

  double length() const { return std::hypot(x, y); }
  Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
  Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
  bool operator==(const Point&) const = default;
  static double distance(const Point& a, const Point& b) { return (a - b).length(); }
};

}  // namespace platform
