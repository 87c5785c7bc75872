/*
 * Builds and combines affine transforms with row-vector products, so the left operand acts first.
 * Scaling and rotating go through concat and therefore also change the translation already there.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Scaling by 2 and then moving by 10 takes x = 3 to 16; with the operands swapped it gives 26.
Matrix operator*(const Matrix& m, const Matrix& n) {
  return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d,          m.c * n.a + m.d * n.c,
          m.c * n.b + m.d * n.d, m.tx * n.a + m.ty * n.c + n.tx, m.tx * n.b + m.ty * n.d + n.ty};
}

void Matrix::concat(const Matrix& m) { *this = *this * m; }

void Matrix::invert() { *this = inverted(); }

Matrix Matrix::inverted() const {
  const double det = a * d - b * c;
  // Keeps the divisions below from dividing by zero.
  if (det == 0) return {0, 0, 0, 0, -tx, -ty};
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

void Matrix::translate(double dx, double dy) {
  tx += dx;
  ty += dy;
}

void Matrix::scale(double sx, double sy) { concat({sx, 0, 0, sy, 0, 0}); }

void Matrix::rotate(double radians) {
  const double cs = std::cos(radians), sn = std::sin(radians);
  concat({cs, sn, -sn, cs, 0, 0});
}

void Matrix::createBox(double sx, double sy, double radians, double dx, double dy) {
  const double cs = std::cos(radians), sn = std::sin(radians);
  *this = {sx * cs, sy * sn, -sx * sn, sy * cs, dx, dy};
}

void Matrix::createGradientBox(double width, double height, double radians, double dx, double dy) {
  // The gradient square is 1638.4 wide and centred on the origin, hence the shift by half the
  // size. Unrotated, width 819.2 gives scale 0.5, covering dx to dx + 819.2.
  createBox(width / 1638.4, height / 1638.4, radians, dx + width / 2, dy + height / 2);
}

Point Matrix::transformPoint(const Point& p) const {
  return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

// Leaves out the translation, as suits distances rather than positions.
Point Matrix::deltaTransformPoint(const Point& p) const {
  return {a * p.x + c * p.y, b * p.x + d * p.y};
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
  // All four corners are needed, since rotation or mirroring can make any of them the outermost.
  const Point corners[] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                           transformPoint({r.x, r.bottom()}),
                           transformPoint({r.right(), r.bottom()})};
  double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Point& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rectangle::fromEdges(x0, y0, x1, y1);
}

}  // namespace platform
