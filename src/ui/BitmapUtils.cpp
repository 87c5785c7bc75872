/*
 * Draws a bitmap into a rectangle in nine pieces, so that the corners keep their size, the edges
 * stretch along one axis and the centre along both. scale9Draw() cuts the target and the texture
 * range alike and passes each pair to drawUV(), which fills it through its own matrix. The
 * bitmap's size goes into _bmd_w and _bmd_h first, because drawUV() reads it from there.
 */
#include "ui/BitmapUtils.h"

#include "platform/display/BitmapData.h"

namespace ui {

void BitmapUtils::scale9Draw(platform::Graphics& target, const platform::BitmapDataPtr& bitmap,
                             int s9Top, int s9Right, int s9Left, int s9Bottom, int x, int y,
                             int width, int height, double u1, double v1, double u2, double v2) {
  target.clear();
  _bmd_w = bitmap->width();
  _bmd_h = bitmap->height();
  const double bw = _bmd_w, bh = _bmd_h;
  const double T = s9Top, R = s9Right, L = s9Left, B = s9Bottom, W = width, H = height;
  // Turns the pixel margins into texture fractions: for an image 100 wide with u from 0 to 1, L 10
  // and R 20, uL is 0.1 and uR is 0.8.
  const double uL = u1 + L / bw, uR = u2 - R / bw, vT = v1 + T / bh, vB = v2 - B / bh;
  struct Piece {
    double px, py, pw, ph, ua, va, ub, vb;
  };
  const Piece pieces[] = {
      {x + 0.0, y + 0.0, L, T, u1, v1, uL, vT},              // top-left
      {x + W - R, y + 0.0, R, T, uR, v1, u2, vT},            // top-right
      {x + W - R, y + H - B, R, B, uR, vB, u2, v2},          // bottom-right
      {x + 0.0, y + H - B, L, B, u1, vB, uL, v2},            // bottom-left
      {x + 0.0, y + T, L, H - T - B, u1, vT, uL, vB},        // left edge
      {x + W - R, y + T, R, H - T - B, uR, vT, u2, vB},      // right edge
      {x + L, y + 0.0, W - L - R, T, uL, v1, uR, vT},        // top edge
      {x + L, y + H - B, W - L - R, B, uL, vB, uR, v2},      // bottom edge
      {x + L, y + T, W - L - R, H - T - B, uL, vT, uR, vB},  // centre
  };
  for (const Piece& p : pieces)
    drawUV(target, bitmap, p.px, p.py, p.pw, p.ph, p.ua, p.va, p.ub, p.vb);
}

void BitmapUtils::drawUV(platform::Graphics& target, const platform::BitmapDataPtr& bitmap,
                         double px, double py, double pw, double ph, double ua, double va,
                         double ub, double vb) {
  // An empty piece, or one cut from an empty strip of the image, draws nothing.
  if (pw == 0 || ph == 0 || ub == ua || vb == va) return;
  // Target size over source size: 140 units for u from 0.1 to 0.8 of an image 100 wide gives 140 /
  // 100 / 0.7 = 2. The matrix then starts at px - 100 * 0.1 * 2 = px - 20, which puts image pixel
  // 10 exactly on px.
  const double sx = pw / _bmd_w / (ub - ua);
  const double sy = ph / _bmd_h / (vb - va);
  const platform::Matrix placement{sx, 0, 0, sy, px - _bmd_w * ua * sx, py - _bmd_h * va * sy};
  target.beginBitmapFill(bitmap, placement, true, false);
  target.drawRect(px, py, pw, ph);
  target.endFill();
}

}  // namespace ui
