#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

// A 2D affine transform mapping (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Matrix identityMatrix() { return {}; }
  void identity() { *this = Matrix{}; }
  // Applies m after this transform.
  void concat(const Matrix& m);
  // A singular matrix inverts to all zeros but the translation, like the runtime.
  void invert();
  Matrix inverted() const;
  // Each of these is applied after the current transform. Angles in radians.
  void translate(double dx, double dy);
  void scale(double sx, double sy);
  void rotate(double radians);
  // Scale, then rotate (radians), then translate.
  void createBox(double sx, double sy, double radians = 0, double dx = 0, double dy = 0);
  // The box that maps a gradient's -819.2..819.2 square onto (tx, ty, width, height).
  void createGradientBox(double width, double height, double radians = 0, double dx = 0,
                         double dy = 0);

  Point transformPoint(const Point& p) const;
  Point deltaTransformPoint(const Point& p) const;
  // The bounding box of the transformed rectangle.
  Rectangle transformRect(const Rectangle& r) const;
  bool operator==(const Matrix&) const = default;
};

// a then b: the transform that applies a first.
Matrix operator*(const Matrix& a, const Matrix& b);

}  // namespace platform
