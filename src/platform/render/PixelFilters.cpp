/*
 * Blurs, shades and recolours premultiplied pixels in place, and tells how far those effects
 * spread. Blurs run as box passes, rows and then columns, with running sums whose cost per pixel
 * doesn't grow with the box. A shade is the picture's alpha, shifted, blurred by the same code and
 * coloured before it is combined with the picture. The extent functions use the same kernel and
 * offset helpers as the drawing, so the two must change together. Scratch buffers are thread-local
 * and are refilled on each use.
 */
#include "platform/render/PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// A box of fractional width: full weight 256 over [-radius, radius], `edge` (0..255) on
// the two pixels just beyond, so that the box is exactly as wide as the blur size.
struct BoxKernel {
  int radius = 0;
  std::uint32_t edge = 0;
  // Sum of the box's weights, by which a weighted total is divided.
  std::uint32_t norm = 256;

  // A box of one pixel changes nothing, so its pass can be skipped.
  bool identity() const { return radius == 0 && edge == 0; }
  int reach() const { return radius + (edge > 0 ? 1 : 0); }
};

// Splits the blur size into whole and partial pixels. A blur of 4 gives r = 1.5, so radius 1, edge
// 128 and norm 768 + 256 = 1024, four pixels of 256. Sizes of 1 or less give the identity.
BoxKernel kernelFor(double blur) {
  const double r = std::max(0.0, (blur - 1.0) / 2.0);
  BoxKernel k;
  k.radius = static_cast<int>(std::floor(r));
  k.edge = static_cast<std::uint32_t>(std::lround((r - k.radius) * 256.0));
  // A fraction just under 1 can round to 256, which is a whole pixel: it moves into the radius.
  if (k.edge >= 256) {
    ++k.radius;
    k.edge = 0;
  }
  k.norm = 256u * static_cast<std::uint32_t>(2 * k.radius + 1) + 2u * k.edge;
  return k;
}

// Horizontal pass: each row through a zero-padded copy, so that the window needs no checks.
void blurRows(std::uint8_t* data, int width, int height, std::ptrdiff_t stride, int ch,
              const BoxKernel& k, std::vector<std::uint8_t>& line) {
  const int r = k.radius;
  // One more than the radius, because the edge weights read l[x - r - 1] and l[x + r + 1].
  const int pad = r + 1;
  line.assign(static_cast<std::size_t>(width + 2 * pad) * ch, 0);
  const double inv = 1.0 / k.norm;
  const double half = k.norm / 2;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = data + y * stride;
    std::memcpy(&line[static_cast<std::size_t>(pad) * ch], row,
                static_cast<std::size_t>(width) * ch);
    const std::uint8_t* l = &line[static_cast<std::size_t>(pad) * ch];
    for (int c = 0; c < ch; ++c) {
      std::uint32_t full = 0;
      // The window around pixel 0; from there each step adds one pixel and drops one.
      for (int i = -r; i <= r; ++i) full += l[i * ch + c];
      for (int x = 0; x < width; ++x) {
        const std::uint32_t total =
            full * 256u + k.edge * (l[(x - r - 1) * ch + c] + l[(x + r + 1) * ch + c]);
        // Writing in place is fine because the window reads only from the copy. Adding half the
        // norm rounds to nearest.
        row[x * ch + c] = static_cast<std::uint8_t>((total + half) * inv);
        full += l[(x + r + 1) * ch + c];
        full -= l[(x - r) * ch + c];
      }
    }
  }
}

// Vertical pass: running column sums over a zero-padded copy, row by row.
void blurColumns(std::uint8_t* data, int width, int height, std::ptrdiff_t stride, int ch,
                 const BoxKernel& k, std::vector<std::uint8_t>& copy,
                 std::vector<std::uint32_t>& sums) {
  const int r = k.radius;
  const int pad = r + 1;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * ch;
  copy.assign(rowBytes * (height + 2 * pad), 0);
  for (int y = 0; y < height; ++y)
    std::memcpy(&copy[(y + pad) * rowBytes], data + y * stride, rowBytes);
  // Plain pointers: the buffers are thread-local, and each look-up of one costs a call.
  const std::uint8_t* padded = copy.data();
  // Valid for y from -r - 1 to height + r; rows outside the picture read as zeros.
  auto src = [&](int y) { return padded + static_cast<std::size_t>(y + pad) * rowBytes; };
  sums.assign(rowBytes, 0);
  std::uint32_t* sum = sums.data();
  for (int y = -r; y <= r; ++y) {
    const std::uint8_t* s = src(y);
    for (std::size_t j = 0; j < rowBytes; ++j) sum[j] += s[j];
  }
  const double inv = 1.0 / k.norm;
  const double half = k.norm / 2;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* above = src(y - r - 1);
    const std::uint8_t* below = src(y + r + 1);
    const std::uint8_t* leaving = src(y - r);
    std::uint8_t* out = data + y * stride;
    // Walks whole rows instead of single columns, which keeps memory access sequential.
    for (std::size_t j = 0; j < rowBytes; ++j) {
      const std::uint32_t total = sum[j] * 256u + k.edge * (above[j] + below[j]);
      out[j] = static_cast<std::uint8_t>((total + half) * inv);
      sum[j] += below[j];
      sum[j] -= leaving[j];
    }
  }
}

void blurBytes(std::uint8_t* data, int width, int height, std::ptrdiff_t strideBytes, int channels,
               double blurX, double blurY, int quality) {
  if (!data || width <= 0 || height <= 0) return;
  const BoxKernel kx = kernelFor(blurX);
  const BoxKernel ky = kernelFor(blurY);
  thread_local std::vector<std::uint8_t> copy;
  thread_local std::vector<std::uint32_t> sums;
  // Repeated boxes approach a Gaussian. With a quality of 0 or less the data stays as it is.
  for (int pass = 0; pass < quality; ++pass) {
    if (!kx.identity()) blurRows(data, width, height, strideBytes, channels, kx, copy);
    if (!ky.identity()) blurColumns(data, width, height, strideBytes, channels, ky, copy, sums);
  }
}

// Rounded a × b / 255 without a division, for factors up to 255: 128 × 128 gives 16512 after the
// 128 is added, then 16576 >> 8 = 64.
std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t t = a * b + 128u;
  return (t + (t >> 8)) >> 8;
}

// Each channel must be at most 255, or it spills into its neighbour.
std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Scales every channel of a premultiplied pixel by f / 255.
std::uint32_t scale(std::uint32_t px, std::uint32_t f) {
  return pack(mul255(px >> 24, f), mul255((px >> 16) & 0xFF, f), mul255((px >> 8) & 0xFF, f),
              mul255(px & 0xFF, f));
}

// Caps each channel at 255, so that no carry reaches the next one.
std::uint32_t addPixels(std::uint32_t p, std::uint32_t q) {
  auto ch = [&](int s) { return std::min(255u, ((p >> s) & 0xFF) + ((q >> s) & 0xFF)); };
  return pack(ch(24), ch(16), ch(8), ch(0));
}

// Rounds to whole pixels: distance 4 at 45 degrees gives 2.83 on both axes, so (3, 3).
void shadowOffset(const ShadowParams& p, int& dx, int& dy) {
  const double rad = p.angle * std::numbers::pi / 180.0;
  dx = static_cast<int>(std::lround(std::cos(rad) * p.distance));
  dy = static_cast<int>(std::lround(std::sin(rad) * p.distance));
}

}  // namespace

DrawnPixels drawnPixels(const PixelView& px) {
  // Starts inside out, so the first drawn row sets the bounds and an empty picture leaves x1 at 0.
  int x0 = px.width, y0 = px.height, x1 = 0, y1 = 0;
  bool opaque = true;
  for (int y = 0; y < px.height; ++y) {
    const std::uint32_t* row = px.row(y);
    std::uint32_t all = 0xFF000000u;
    std::uint32_t any = 0;
    for (int x = 0; x < px.width; ++x) {
      all &= row[x];
      any |= row[x];
    }
    // Must come before the skip below, since an empty row also makes the picture not opaque.
    opaque = opaque && all == 0xFF000000u;
    if (any == 0) continue;
    y0 = std::min(y0, y);
    y1 = y + 1;
    // The row holds a nonzero pixel, so both scans stop without a bounds check.
    int first = 0;
    while (row[first] == 0) ++first;
    int last = px.width;
    while (row[last - 1] == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
  }
  if (x1 <= x0) return {};
  return {x0, y0, x1 - x0, y1 - y0, opaque && px.width > 0};
}

void blurPixels(const PixelView& px, double blurX, double blurY, int quality) {
  blurBytes(reinterpret_cast<std::uint8_t*>(px.data), px.width, px.height,
            static_cast<std::ptrdiff_t>(px.stride) * 4, 4, blurX, blurY, quality);
}

void blurPlane(std::uint8_t* data, int width, int height, int stride, double blurX, double blurY,
               int quality) {
  blurBytes(data, width, height, stride, 1, blurX, blurY, quality);
}

// Shade falling outside the view is lost, so the caller needs to leave the margin shadowExtent
// gives. The alpha is copied out first, which lets the rows be overwritten later.
void applyShadow(const PixelView& px, const ShadowParams& p) {
  if (!px.data || px.width <= 0 || px.height <= 0) return;
  int dx = 0;
  int dy = 0;
  shadowOffset(p, dx, dy);
  const int w = px.width;
  const int h = px.height;
  thread_local std::vector<std::uint8_t> shadeBuffer;
  shadeBuffer.assign(static_cast<std::size_t>(w) * h, 0);
  // A plain pointer: each look-up of a thread-local costs a call.
  std::uint8_t* const shade = shadeBuffer.data();
  for (int y = 0; y < h; ++y) {
    // Target pixel (x, y) takes its alpha from (x - dx, y - dy); sources outside the view stay 0.
    const int sy = y - dy;
    if (sy < 0 || sy >= h) continue;
    const std::uint32_t* src = px.row(sy);
    for (int x = 0; x < w; ++x) {
      const int sx = x - dx;
      if (sx >= 0 && sx < w) shade[y * w + x] = static_cast<std::uint8_t>(src[sx] >> 24);
    }
  }
  // At least one pass, as blurExtent also assumes.
  blurPlane(shade, w, h, w, p.blurX, p.blurY, std::max(1, p.quality));

  const double gain = std::max(0.0, p.strength) * std::clamp(p.alpha, 0.0, 1.0);
  std::uint32_t lut[256];
  // Maps blurred alpha to shade alpha. With a gain of 2, 100 becomes 200 and 200 is capped at 255.
  // An inner shade grows where the blurred alpha is low: 200 turns to 55, then 110.
  for (int i = 0; i < 256; ++i) {
    const int v = p.inner ? 255 - i : i;
    lut[i] = static_cast<std::uint32_t>(std::clamp(std::lround(v * gain), 0L, 255L));
  }
  const std::uint32_t cr = (p.color >> 16) & 0xFF;
  const std::uint32_t cg = (p.color >> 8) & 0xFF;
  const std::uint32_t cb = p.color & 0xFF;
  const bool under = !p.inner && !p.knockout && !p.hideObject;  // the object over its shade

  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = px.row(y);
    const std::uint8_t* shadeRow = &shade[static_cast<std::size_t>(y) * w];
    for (int x = 0; x < w; ++x) {
      const std::uint32_t s = row[x];
      const std::uint32_t sa = s >> 24;
      const std::uint32_t ga = lut[shadeRow[x]];
      if (under) {
        // Most pixels have no shade or hide it; elsewhere it shows through by 1 - alpha.
        if (ga == 0 || sa == 255) continue;
        // The shade fills only what the object leaves free: sa 128 and ga 255 give f = 127 and a
        // final alpha of 255. For premultiplied input the sums therefore need no cap.
        const std::uint32_t f = mul255(ga, 255 - sa);
        row[x] = pack(sa + f, ((s >> 16) & 0xFF) + mul255(cr, f), ((s >> 8) & 0xFF) + mul255(cg, f),
                      (s & 0xFF) + mul255(cb, f));
        continue;
      }
      const std::uint32_t glow = pack(ga, mul255(cr, ga), mul255(cg, ga), mul255(cb, ga));
      std::uint32_t out;
      if (p.inner) {
        // The inner shade sits on the object's own alpha (atop), or replaces it.
        out = scale(glow, sa);
        if (!p.knockout && !p.hideObject) out = addPixels(out, scale(s, 255 - ga));
      } else if (p.knockout) {
        // Keeps the shade only outside the object's shape; knockout takes precedence over
        // hideObject here.
        out = scale(glow, 255 - sa);
      } else {
        // Only hideObject gets here: the whole shade remains, even where the object was.
        out = glow;
      }
      row[x] = out;
    }
  }
}

void applyColorMatrix(const PixelView& px, const std::array<double, 20>& m) {
  // Both give std::lround's result on the non-negative values met here, without its call.
  auto roundUp = [](double v) { return static_cast<std::uint32_t>(v + 0.5); };
  // Without an alpha offset, see-through pixels stay see-through: they need no work.
  const bool emptyStays = roundUp(std::clamp(m[19], 0.0, 255.0)) == 0;
  for (int y = 0; y < px.height; ++y) {
    std::uint32_t* row = px.row(y);
    for (int x = 0; x < px.width; ++x) {
      const std::uint32_t s = row[x];
      const double a = s >> 24;
      if (a == 0 && emptyStays) {
        row[x] = 0;
        continue;
      }
      double in[4] = {0, 0, 0, a};
      // Undoes the premultiplication: a channel of 64 at alpha 128 becomes 128. At alpha 0 the
      // colours stay 0, which avoids dividing by zero.
      if (a > 0)
        for (int c = 0; c < 3; ++c)
          in[c] = std::min(255.0, std::floor(((s >> (16 - 8 * c)) & 0xFF) * 255.0 / a + 0.5));
      double out[4];
      for (int r = 0; r < 4; ++r) {
        // The clamp also keeps values non-negative, which roundUp relies on.
        const double* k = &m[r * 5];
        out[r] = std::clamp(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4], 0.0,
                            255.0);
      }
      const std::uint32_t na = roundUp(out[3]);
      // Premultiplies with the new alpha, not the old one, so that no channel exceeds it.
      auto pre = [&](double c) { return mul255(roundUp(c), na); };
      row[x] = pack(na, pre(out[0]), pre(out[1]), pre(out[2]));
    }
  }
}

// Each pass widens the result by the kernel's reach: blur 4 reaches 2 pixels, so three passes
// reach 6.
FilterExtent blurExtent(double blurX, double blurY, int quality) {
  const int q = std::max(1, quality);
  const int ex = kernelFor(blurX).reach() * q;
  const int ey = kernelFor(blurY).reach() * q;
  return {ex, ey, ex, ey};
}

FilterExtent shadowExtent(const ShadowParams& p) {
  // An inner shade is scaled by the object's own alpha and can't leave its shape.
  if (p.inner) return {};
  int dx = 0;
  int dy = 0;
  shadowOffset(p, dx, dy);
  FilterExtent e = blurExtent(p.blurX, p.blurY, p.quality);
  // The offset widens only the side it points to. Blur 4 in one pass, moved by (3, 3), gives 2
  // left and top, 5 right and bottom.
  e.left += std::max(0, -dx);
  e.right += std::max(0, dx);
  e.top += std::max(0, -dy);
  e.bottom += std::max(0, dy);
  return e;
}

}  // namespace platform
