#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A rectangle of ARGB32 premultiplied pixels (cairo's layout); stride counts pixels.
struct PixelView {
  std::uint32_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  std::uint32_t* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }
};

// Glow and drop shadow share one shape: a blurred copy of the alpha channel in one colour,
// moved by distance along angle (degrees, clockwise from the x axis, y pointing down).
struct ShadowParams {
  std::uint32_t color = 0;  // 0xRRGGBB
  double alpha = 1.0;
  double blurX = 4.0;
  double blurY = 4.0;
  double strength = 1.0;
  int quality = 1;  // box blur passes
  bool inner = false;
  bool knockout = false;
  bool hideObject = false;
  double distance = 0.0;
  double angle = 45.0;
};

// How far, in pixels, a filter's result reaches beyond the source's edges on each side.
struct FilterExtent {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Box blur of every channel, `quality` passes; blur sizes are the box widths in pixels.
// Pixels outside the view count as transparent.
void blurPixels(const PixelView& px, double blurX, double blurY, int quality);

// The same blur on one byte per pixel; stride counts bytes.
void blurPlane(std::uint8_t* data, int width, int height, int stride, double blurX, double blurY,
               int quality);

void applyShadow(const PixelView& px, const ShadowParams& p);

// A 4×5 matrix in rows red, green, blue, alpha; columns multiply the unpremultiplied
// red, green, blue and alpha (0..255), the fifth column is an offset in the same units.
void applyColorMatrix(const PixelView& px, const std::array<double, 20>& m);

// What a picture draws: the smallest rectangle that holds every pixel that is not fully
// transparent (width 0 when there is none), and whether every pixel is opaque.
struct DrawnPixels {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool opaque = false;
};
DrawnPixels drawnPixels(const PixelView& px);

FilterExtent blurExtent(double blurX, double blurY, int quality);
FilterExtent shadowExtent(const ShadowParams& p);

}  // namespace platform
