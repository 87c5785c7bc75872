/*
 * Paints an object's own content: a vector drawing, a bitmap or a text field. drawContent picks
 * the painter by kind; drawGraphics gathers commands in a FillState, which flushFill turns into a
 * fill with its strokes on top. Cheaper ways are tried first, a kept picture (layLeaf) or pixels
 * laid straight onto the target, and cairo draws when these return false, which must mean that
 * nothing was drawn. For bitmaps, a transform that touches alpha alone is applied while
 * compositing, while others need a tinted copy from bitmapSurface, whose callers must destroy the
 * reference they get.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

#include <cairo.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

struct Rgba {
  double r, g, b, a;
};

// An unpremultiplied colour through a colour transform, channels 0..1.
Rgba colorThrough(const ColorTransform& ct, std::uint32_t rgb, double alpha) {
  // Offsets count in 0..255 units, so the division comes last: a channel of 128 with multiplier
  // 0.5 and offset 64 gives 128 / 255, about 0.5.
  auto ch = [](double v, double mul, double off) {
    return std::clamp((v * mul + off) / 255.0, 0.0, 1.0);
  };
  // Alpha arrives as 0..1 and is scaled to 255 first, so that its offset has the same unit as the
  // others: 0.5 with offset 51 becomes (127.5 + 51) / 255 = 0.7.
  return {ch((rgb >> 16) & 0xFF, ct.redMultiplier, ct.redOffset),
          ch((rgb >> 8) & 0xFF, ct.greenMultiplier, ct.greenOffset),
          ch(rgb & 0xFF, ct.blueMultiplier, ct.blueOffset),
          ch(std::clamp(alpha, 0.0, 1.0) * 255.0, ct.alphaMultiplier, ct.alphaOffset)};
}

// One path step in object space. Move and Line end at x1, y1; a Curve has its two control points
// first and ends at x3, y3.
struct PathOp {
  enum Kind { Move, Line, Curve } kind;
  double x1, y1, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

using Path = std::vector<PathOp>;

// Quarter-ellipse control distance for cubic arcs.
constexpr double kKappa = 0.5522847498307936;

// Four quarter arcs from the rightmost point round to it again, so the outline closes without a
// Line. The leading Move keeps it apart from whatever the path already holds.
void addEllipse(Path& p, double cx, double cy, double rx, double ry) {
  const double kx = rx * kKappa;
  const double ky = ry * kKappa;
  p.push_back({PathOp::Move, cx + rx, cy});
  p.push_back({PathOp::Curve, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry});
  p.push_back({PathOp::Curve, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy});
  p.push_back({PathOp::Curve, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry});
  p.push_back({PathOp::Curve, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy});
}

// A rectangle with corners of radii rx, ry (0 for square corners), normalised so that
// negative sizes draw the mirrored rectangle.
void addRoundRect(Path& p, double x, double y, double w, double h, double rx, double ry) {
  const double x0 = std::min(x, x + w);
  const double y0 = std::min(y, y + h);
  const double x1 = std::max(x, x + w);
  const double y1 = std::max(y, y + h);
  // Radii stop at half a side, where opposite corners meet: a 20 wide rectangle asked for radius
  // 15 gets 10.
  rx = std::clamp(rx, 0.0, (x1 - x0) / 2);
  ry = std::clamp(ry, 0.0, (y1 - y0) / 2);
  // One zero radius is enough for square corners. The result is exactly one Move and four Lines,
  // the form that wholePixelRect recognises.
  if (rx <= 0 || ry <= 0) {
    p.push_back({PathOp::Move, x0, y0});
    p.push_back({PathOp::Line, x1, y0});
    p.push_back({PathOp::Line, x1, y1});
    p.push_back({PathOp::Line, x0, y1});
    p.push_back({PathOp::Line, x0, y0});
    return;
  }
  // Control points measured from the corner rather than from the arc's start: with radius 10 they
  // lie about 4.48 from the corner, which is 5.52 along from where the arc begins.
  const double kx = rx * (1 - kKappa);
  const double ky = ry * (1 - kKappa);
  p.push_back({PathOp::Move, x0 + rx, y0});
  p.push_back({PathOp::Line, x1 - rx, y0});
  p.push_back({PathOp::Curve, x1 - kx, y0, x1, y0 + ky, x1, y0 + ry});
  p.push_back({PathOp::Line, x1, y1 - ry});
  p.push_back({PathOp::Curve, x1, y1 - ky, x1 - kx, y1, x1 - rx, y1});
  p.push_back({PathOp::Line, x0 + rx, y1});
  p.push_back({PathOp::Curve, x0 + kx, y1, x0, y1 - ky, x0, y1 - ry});
  p.push_back({PathOp::Line, x0, y0 + ry});
  p.push_back({PathOp::Curve, x0, y0 + ky, x0 + kx, y0, x0 + rx, y0});
}

// Replaces cairo's current path. Points pass through the matrix in force at this moment, so the
// matrix must be set before; changing it afterwards bends only the pen of a stroke.
void emit(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  for (const auto& op : path) {
    switch (op.kind) {
      case PathOp::Move:
        cairo_move_to(cr, op.x1, op.y1);
        break;
      case PathOp::Line:
        cairo_line_to(cr, op.x1, op.y1);
        break;
      case PathOp::Curve:
        cairo_curve_to(cr, op.x1, op.y1, op.x2, op.y2, op.x3, op.y3);
        break;
    }
  }
}

// A path of Moves alone has nothing to fill or stroke. Such paths are common here, since startRun
// opens every run with a Move.
bool drawsSomething(const Path& path) {
  return std::any_of(path.begin(), path.end(),
                     [](const PathOp& op) { return op.kind != PathOp::Move; });
}

// Both sides use the same order of terms: x' = a·x + c·y + tx and y' = b·x + d·y + ty.
cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

// The tolerance absorbs rounding from concatenated transforms. NaN and infinities fail the
// comparison and so never count as whole.
bool isWhole(double v) { return std::abs(v - std::round(v)) < 1e-6; }

// The device rectangle of a path that is one upright rectangle (a drawn rectangle) with its
// corners on whole device pixels under an upright m; none for any other path.
std::optional<Rectangle> wholePixelRect(const Path& path, const Matrix& m) {
  // Two rectangles in one fill make ten steps and are refused here, as are rotation and skew.
  if (path.size() != 5 || m.b != 0 || m.c != 0 || path[0].kind != PathOp::Move) return std::nullopt;
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (path[i].kind != PathOp::Line) return std::nullopt;
  }
  const auto same = [&](std::size_t i, std::size_t j, bool x) {
    return x ? path[i].x1 == path[j].x1 : path[i].y1 == path[j].y1;
  };
  // Edges in turn along x and y, from either direction, back to the start.
  const bool closed = same(4, 0, true) && same(4, 0, false);
  // Each pair of neighbouring corners must share one coordinate, alternately y and x; downFirst is
  // the same outline walked the other way round.
  const bool acrossFirst =
      same(0, 1, false) && same(1, 2, true) && same(2, 3, false) && same(3, 0, true);
  const bool downFirst =
      same(0, 1, true) && same(1, 2, false) && same(2, 3, true) && same(3, 0, false);
  if (!closed || !(acrossFirst || downFirst)) return std::nullopt;
  // Corners 0 and 2 lie opposite each other, so they give the whole box. Under a = -1 and tx = 5,
  // x from 10 to 40 becomes -5 and -35, hence the min and abs below.
  const double xa = m.a * path[0].x1 + m.tx;
  const double xb = m.a * path[2].x1 + m.tx;
  const double ya = m.d * path[0].y1 + m.ty;
  const double yb = m.d * path[2].y1 + m.ty;
  if (!isWhole(xa) || !isWhole(xb) || !isWhole(ya) || !isWhole(yb)) return std::nullopt;
  return Rectangle{std::round(std::min(xa, xb)), std::round(std::min(ya, yb)),
                   std::round(std::abs(xb - xa)), std::round(std::abs(yb - ya))};
}

}  // namespace

// What one drawGraphics pass has gathered since the last flush. Paths stay in object space;
// toDevice is there for the whole-pixel test of bitmap fills. While line is set, strokes must hold
// at least one run, because add and segment append to strokes.back() unchecked. fill points into
// the Graphics' command list and is valid only as long as that list is left alone.
struct Renderer::FillState {
  Matrix toDevice;
  const Graphics::Command* fill = nullptr;  // the begin...Fill in force, if any
  Path fillPath;
  struct Run {
    Graphics::LineStyle style;
    Path path;
  };
  std::vector<Run> strokes;
  std::optional<Graphics::LineStyle> line;
  double penX = 0;
  double penY = 0;

  // A run starts at the pen, so a line style changed in mid-path goes on from where the previous
  // segment ended.
  void startRun() {
    if (line) strokes.push_back({*line, {{PathOp::Move, penX, penY}}});
  }
  // Takes a whole outline, or a lone Move, without touching the pen; MoveTo sets the pen itself.
  void add(const Path& shape) {
    if (fill) fillPath.insert(fillPath.end(), shape.begin(), shape.end());
    if (line) strokes.back().path.insert(strokes.back().path.end(), shape.begin(), shape.end());
  }
  // A segment from the pen; fills start their sub-path at the pen when none is open.
  void segment(const PathOp& op, double endX, double endY) {
    if (fill) {
      if (fillPath.empty()) fillPath.push_back({PathOp::Move, penX, penY});
      fillPath.push_back(op);
    }
    if (line) strokes.back().path.push_back(op);
    penX = endX;
    penY = endY;
  }
};

void Renderer::drawContent(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                           const ColorTransform& ct) {
  switch (object.kind()) {
    case DisplayObject::Kind::Sprite:
      drawGraphics(t, static_cast<const Sprite&>(object).graphics(), toDevice, ct);
      break;
    case DisplayObject::Kind::Bitmap:
      drawBitmap(t, static_cast<const Bitmap&>(object), toDevice, ct);
      break;
    case DisplayObject::Kind::Text:
      drawText(t, static_cast<const TextField&>(object), toDevice, ct);
      break;
    case DisplayObject::Kind::Shape: {
      const Graphics& g = static_cast<const Shape&>(object).graphics();
      // A kept picture of a bitmap fill would miss the changes of the bitmap's pixels.
      const bool plain = std::none_of(g.commands().begin(), g.commands().end(), [](const auto& c) {
        return std::holds_alternative<Graphics::BeginBitmapFill>(c);
      });
      // Captures by reference, which holds because layLeaf calls it before returning.
      const auto paint = [this, &g, &ct](RenderTarget& picture, const Matrix& m) {
        drawGraphics(picture, g, m, ct);
      };
      // The kept picture is matched by content and placement, not by colour transform, so a tinted
      // or faded shape must not reach layLeaf.
      const bool laid = plain && ct == ColorTransform{} && layLeaf(t, object, toDevice, paint);
      if (!laid) drawGraphics(t, g, toDevice, ct);
      break;
    }
    default:
      break;
  }
}

// Runs the commands in order, collecting outlines until a fill begins or ends, or the list does.
// Line style changes do not flush, so the strokes of one fill are painted together after it.
void Renderer::drawGraphics(RenderTarget& t, const Graphics& g, const Matrix& toDevice,
                            const ColorTransform& ct) {
  if (g.empty()) return;
  cairo_save(t.cr);
  setCairoMatrix(t.cr, toDevice);
  FillState s;
  s.toDevice = toDevice;
  for (const auto& command : g.commands()) {
    std::visit(
        [&](const auto& c) {
          using C = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<C, Graphics::BeginFill> ||
                        std::is_same_v<C, Graphics::BeginBitmapFill> ||
                        std::is_same_v<C, Graphics::BeginGradientFill>) {
            // Flushed before s.fill changes: the gathered path belongs to the fill that was in
            // force until now.
            flushFill(t, s, ct);
            // Keeps the variant rather than its alternative, so that flushFill can ask which kind
            // of fill it is.
            s.fill = &command;
          } else if constexpr (std::is_same_v<C, Graphics::EndFill>) {
            flushFill(t, s, ct);
            s.fill = nullptr;
          } else if constexpr (std::is_same_v<C, Graphics::LineStyle>) {
            s.line = c;
            s.startRun();
          } else if constexpr (std::is_same_v<C, Graphics::NoLine>) {
            // Runs gathered so far stay and are stroked at the next flush; later segments just add
            // to none.
            s.line.reset();
          } else if constexpr (std::is_same_v<C, Graphics::MoveTo>) {
            s.penX = c.x;
            s.penY = c.y;
            s.add({{PathOp::Move, c.x, c.y}});
          } else if constexpr (std::is_same_v<C, Graphics::LineTo>) {
            s.segment({PathOp::Line, c.x, c.y}, c.x, c.y);
          } else if constexpr (std::is_same_v<C, Graphics::CurveTo>) {
            // The quadratic as a cubic: controls two thirds of the way to the quadratic's.
            const double x1 = s.penX + 2.0 / 3.0 * (c.controlX - s.penX);
            // With the pen at x = 0, the control at 30 and the anchor at 90, the cubic's controls
            // lie at x = 20 and x = 50.
            const double y1 = s.penY + 2.0 / 3.0 * (c.controlY - s.penY);
            const double x2 = c.anchorX + 2.0 / 3.0 * (c.controlX - c.anchorX);
            const double y2 = c.anchorY + 2.0 / 3.0 * (c.controlY - c.anchorY);
            s.segment({PathOp::Curve, x1, y1, x2, y2, c.anchorX, c.anchorY}, c.anchorX, c.anchorY);
          } else {
            Path shape;
            if constexpr (std::is_same_v<C, Graphics::DrawRect>) {
              addRoundRect(shape, c.x, c.y, c.width, c.height, 0, 0);
            } else if constexpr (std::is_same_v<C, Graphics::DrawRoundRect>) {
              // Ellipse sizes are full widths and heights of the corner ellipse, hence the halves;
              // a NaN height means the same as the width.
              const double eh = std::isnan(c.ellipseHeight) ? c.ellipseWidth : c.ellipseHeight;
              addRoundRect(shape, c.x, c.y, c.width, c.height, c.ellipseWidth / 2, eh / 2);
            } else if constexpr (std::is_same_v<C, Graphics::DrawCircle>) {
              addEllipse(shape, c.x, c.y, c.radius, c.radius);
            } else if constexpr (std::is_same_v<C, Graphics::DrawEllipse>) {
              // The centre comes out right for negative sizes too, and only the radii need abs: x
              // = 10 with width -4 gives centre 8 and radius 2.
              addEllipse(shape, c.x + c.width / 2, c.y + c.height / 2, std::abs(c.width / 2),
                         std::abs(c.height / 2));
            }
            s.add(shape);
          }
        },
        command);
  }
  // Paints a fill that was never ended, and the strokes that follow the last flush.
  flushFill(t, s, ct);
  cairo_restore(t.cr);
}

// Paints the gathered fill, then the strokes over it, and empties both so that nothing is painted
// twice. Expects the object's transform to be set on cr already.
void Renderer::flushFill(RenderTarget& t, FillState& s, const ColorTransform& ct) {
  cairo_t* cr = t.cr;
  // get_if on a null pointer gives null, so having no fill in force needs no test of its own.
  const auto* bitmapFill = std::get_if<Graphics::BeginBitmapFill>(s.fill);
  // A mask counts by shape, so it must not take the bitmap's own alpha from a direct blit.
  const bool laid = bitmapFill && !t.maskMode && layBitmapFill(t, s, *bitmapFill, ct);
  if (s.fill && !laid && drawsSomething(s.fillPath)) {
    emit(cr, s.fillPath);
    // Outlines that overlap within one fill cancel out: a circle drawn inside a rectangle leaves a
    // hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (t.maskMode) {
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_fill(cr);
    } else if (const auto* solid = std::get_if<Graphics::BeginFill>(s.fill)) {
      const Rgba c = colorThrough(ct, solid->color, solid->alpha);
      // A see-through fill (a button's hit area) lays nothing over what lies beneath.
      if (c.a > 0) {
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        cairo_fill(cr);
      }
    } else if (const auto* bitmap = std::get_if<Graphics::BeginBitmapFill>(s.fill)) {
      // Without pixels, or with a matrix that cannot be inverted, there is no pattern and the fill
      // draws nothing.
      if (cairo_pattern_t* pattern = bitmapPattern(*bitmap, ct, t.smoothAll)) {
        t.drew(bitmap->bitmap);
        cairo_set_source(cr, pattern);
        // cairo holds its own reference to the source by now; this gives up ours.
        cairo_pattern_destroy(pattern);
        // bitmapPattern leaves an alpha-only transform out of the pixels, so it has to be applied
        // here. cairo_fill takes no alpha, so the path becomes a clip and the pattern is painted
        // through it; the save and restore take that clip off again.
        if (isAlphaOnly(ct) && ct.alphaMultiplier < 1) {
          cairo_save(cr);
          cairo_clip(cr);
          cairo_paint_with_alpha(cr, std::max(0.0, ct.alphaMultiplier));
          cairo_restore(cr);
        } else {
          cairo_fill(cr);
        }
      }
    } else if (const auto* gradient = std::get_if<Graphics::BeginGradientFill>(s.fill)) {
      cairo_pattern_t* pattern = gradient->type == GradientType::Linear
                                     ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
                                     : cairo_pattern_create_radial(0, 0, 0, 0, 0, 819.2);
      // Lists of unequal length are cut to the shortest, which keeps the loop's indexing within
      // all three.
      const std::size_t n =
          std::min({gradient->colors.size(), gradient->alphas.size(), gradient->ratios.size()});
      for (std::size_t i = 0; i < n; ++i) {
        const Rgba c = colorThrough(ct, gradient->colors[i], gradient->alphas[i]);
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(gradient->ratios[i], 0, 255) / 255.0,
                                          c.r, c.g, c.b, c.a);
      }
      // cairo wants the way from user space to the pattern, while the gradient's matrix goes from
      // gradient to object, hence the inverse. A matrix without one draws no fill.
      cairo_matrix_t pm = toCairo(gradient->matrix);
      if (cairo_matrix_invert(&pm) == CAIRO_STATUS_SUCCESS) {
        cairo_pattern_set_matrix(pattern, &pm);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, pattern);
        cairo_fill(cr);
      }
      cairo_pattern_destroy(pattern);
    }
  }
  // Cleared in every case, also when the fill was laid directly or there was none.
  s.fillPath.clear();

  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& run : s.strokes) {
    // A NaN thickness strokes nothing, while zero or less means a hairline.
    if (!drawsSomething(run.path) || std::isnan(run.style.thickness)) continue;
    emit(cr, run.path);
    const Rgba c =
        t.maskMode ? Rgba{0, 0, 0, 1} : colorThrough(ct, run.style.color, run.style.alpha);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    if (run.style.thickness <= 0) {
      // A hairline: one device pixel whatever the scale.
      cairo_save(cr);
      // The path was fixed in device space when emitted, so resetting the matrix changes the pen's
      // width and not the line's place.
      cairo_identity_matrix(cr);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_restore(cr);
    } else {
      // This width is in object units and grows with the transform.
      cairo_set_line_width(cr, run.style.thickness);
      cairo_stroke(cr);
    }
  }
  s.strokes.clear();
  // Reopens a run for the line style still in force; without it the next segment would append to
  // an empty strokes list.
  s.startRun();
}

// Returns a reference that the caller must destroy, whether the surface wraps the bitmap or is a
// kept copy.
cairo_surface_t* Renderer::bitmapSurface(const BitmapDataPtr& data, const ColorTransform& ct,
                                         bool mirrored) {
  const bool plain = ct == ColorTransform{} || (isAlphaOnly(ct) && ct.alphaMultiplier >= 1);
  // The wrapper shares the bitmap's memory without owning it, so it must not be used after the
  // bitmap's pixels are gone.
  if (plain && !mirrored) {
    // Opaque bitmaps as RGB24, so that cairo copies them instead of blending.
    return cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data->data())),
        data->transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, data->width(),
        data->height(), data->stride());
  }
  auto& entry = (mirrored ? m_mirrored : m_tinted)[data.get()];
  // The map is keyed by address, so the weak pointer has to lead back to this very bitmap; an
  // expired one gives null and never matches. Each map holds one copy per bitmap, which is made
  // again when the version or transform differs.
  const bool fresh = entry.surface && entry.source.lock() == data &&
                     entry.version == data->version() && entry.ct == ct &&
                     cairo_image_surface_get_width(entry.surface) == data->width() &&
                     cairo_image_surface_get_height(entry.surface) == data->height();
  if (!fresh) {
    if (entry.surface) cairo_surface_destroy(entry.surface);
    entry.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, data->width(), data->height());
    cairo_surface_flush(entry.surface);
    // cairo counts the stride in bytes and may pad its rows; the copy steps in 32-bit pixels.
    const int stride = cairo_image_surface_get_stride(entry.surface) / 4;
    auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(entry.surface));
    for (int y = 0; y < data->height(); ++y) {
      const std::uint32_t* from = data->data() + static_cast<std::ptrdiff_t>(y) * data->width();
      std::uint32_t* to = dst + static_cast<std::ptrdiff_t>(y) * stride;
      if (mirrored) {
        // Each row is turned round on its own: pixels 1 2 3 become 3 2 1.
        std::reverse_copy(from, from + data->width(), to);
      } else {
        std::copy_n(from, data->width(), to);
      }
    }
    if (!ct.isIdentity()) transformPixels({dst, data->width(), data->height(), stride}, ct);
    // Pixels written behind cairo's back must be announced, or it may go on using what it knew of
    // the surface before.
    cairo_surface_mark_dirty(entry.surface);
    entry.source = data;
    entry.version = data->version();
    entry.ct = ct;
  }
  entry.usedThisFrame = true;
  // The map keeps its own reference, so the caller's destroy does not free the copy.
  return cairo_surface_reference(entry.surface);
}

// The first call for a version records it and answers with the whole bitmap, the second scans the
// pixels, and later ones return what the scan found.
DrawnPixels Renderer::drawnPart(const BitmapDataPtr& data) {
  const DrawnPixels whole{0, 0, data->width(), data->height(), !data->transparent()};
  // An opaque bitmap draws every pixel, and is wrapped as RGB24 already.
  if (!data->transparent()) return whole;
  DrawnBitmap& entry = m_drawn[data.get()];
  // Changed pixels, or another bitmap at a reused address, start the count again.
  if (entry.source.lock() != data || entry.version != data->version()) {
    entry = {data, data->version(), false, whole};
    return whole;
  }
  if (!entry.looked) {
    entry.looked = true;
    entry.drawn = drawnPixels(
        {const_cast<std::uint32_t*>(data->data()), data->width(), data->height(), data->width()});
  }
  return entry.drawn;
}

bool Renderer::layBitmapFill(const RenderTarget& t, const FillState& s,
                             const Graphics::BeginBitmapFill& fill, const ColorTransform& ct) {
  // Smoothed fills need cairo's filtering, so they are left to the pattern.
  if (!t.pixels || fill.smooth || t.smoothAll || !fill.bitmap || !fill.bitmap->data()) return false;
  const std::optional<Rectangle> box = wholePixelRect(s.fillPath, s.toDevice);
  // From bitmap pixels to object space, then on to device pixels. Mirroring passes the test below;
  // rotation, skew and zero scale do not.
  const Matrix m = fill.matrix * s.toDevice;
  const bool finite =
      std::isfinite(m.a) && std::isfinite(m.d) && std::isfinite(m.tx) && std::isfinite(m.ty);
  if (!box || !finite || m.b != 0 || m.c != 0 || m.a == 0 || m.d == 0) return false;
  const bool alphaOnly = isAlphaOnly(ct);
  // Plain alpha is handed to the blit, which spares a tinted copy; other transforms must already
  // be in the pixels, and the blit then gets alpha 1.
  cairo_surface_t* surface = bitmapSurface(fill.bitmap, alphaOnly ? ColorTransform{} : ct);
  const bool laid =
      cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
      blitFill(t, viewOf(surface), cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24,
               fill.repeat, m, *box, alphaOnly ? std::clamp(ct.alphaMultiplier, 0.0, 1.0) : 1.0);
  cairo_surface_destroy(surface);
  // Recorded only on success: after false, flushFill takes the pattern path and records the bitmap
  // there.
  if (laid) t.drew(fill.bitmap);
  return laid;
}

// The caller owns the returned pattern. For an alpha-only transform the pattern is untouched by
// it, and the caller must apply the alpha.
cairo_pattern_t* Renderer::bitmapPattern(const Graphics::BeginBitmapFill& fill,
                                         const ColorTransform& ct, bool smoothAll) {
  if (!fill.bitmap || !fill.bitmap->data()) return nullptr;
  cairo_matrix_t pm = toCairo(fill.matrix);
  if (cairo_matrix_invert(&pm) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_surface_t* surface = bitmapSurface(fill.bitmap, isAlphaOnly(ct) ? ColorTransform{} : ct);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  // The pattern holds its own reference to the surface.
  cairo_surface_destroy(surface);
  cairo_pattern_set_matrix(pattern, &pm);
  cairo_pattern_set_extend(pattern, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern,
                           fill.smooth || smoothAll ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  return pattern;
}

void Renderer::drawBitmap(RenderTarget& t, const Bitmap& bitmap, const Matrix& toDevice,
                          const ColorTransform& ct) {
  const BitmapDataPtr& data = bitmap.bitmapData();
  if (!data || data->disposed() || !data->data()) return;
  // Comes before the clip test, so a bitmap now outside the clip is recorded as used as well.
  t.drew(data);
  if (!toDevice.transformRect(data->rect()).intersects(t.clip)) return;
  const bool alphaOnly = isAlphaOnly(ct);
  // Any other transform is baked into the copy, alpha included, so applying alpha again would fade
  // it twice.
  const double alpha = alphaOnly ? std::clamp(ct.alphaMultiplier, 0.0, 1.0) : 1.0;
  cairo_t* cr = t.cr;
  Matrix m = toDevice;
  const bool upright = m.b == 0 && m.c == 0 && m.d == 1;
  const bool unscaled = upright && m.a == 1;
  // Mirrored left to right only (a figure facing left): snapped as an unscaled bitmap, and
  // blitted from a mirrored copy, since pixman composites a negative x unit only on its slow
  // path, eight times slower.
  const bool flipped = upright && m.a == -1;
  const bool snap = bitmap.pixelSnapping() == PixelSnapping::Always ||
                    (bitmap.pixelSnapping() == PixelSnapping::Auto && (unscaled || flipped));
  if (snap) {
    // Halves round up wherever the target starts, so that a part of the stage drawn alone
    // places the bitmap where a whole frame does.
    m.tx = std::floor(m.tx + 0.5);
    // 2.5 goes to 3 and -2.5 to -2, while std::round would send -2.5 to -3 and so depend on the
    // target's origin.
    m.ty = std::floor(m.ty + 0.5);
  }
  const bool mirrored = flipped && isWhole(m.tx) && isWhole(m.ty);
  if (mirrored) {
    m.a = 1;
    // A mirrored bitmap reaches left from its origin: 40 wide at tx = 100 it covers 60 to 100, so
    // the mirrored copy is placed at 60.
    m.tx -= data->width();
  }
  const bool blit = (unscaled || mirrored) && isWhole(m.tx) && isWhole(m.ty);
  if (blit) {
    // Removes the tolerance that isWhole allows; otherwise the int casts below would cut 4.9999999
    // down to 4.
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
  }
  // The bitmap's own pixels, laid straight onto the target's where it has them.
  const PixelView own{const_cast<std::uint32_t*>(data->data()), data->width(), data->height(),
                      data->stride() / 4};
  DrawnPixels part;
  if (blit && alphaOnly) {
    // Whole-pixel placement of the bitmap's own pixels: a plain blit of the part that draws.
    part = drawnPart(data);
    // The part was found in the unmirrored pixels: in a bitmap 40 wide, x = 5 with width 10
    // becomes x = 25.
    if (mirrored) part.x = data->width() - part.x - part.width;
    const Rectangle box{m.tx + part.x, m.ty + part.y, double(part.width), double(part.height)};
    if (!box.intersects(t.clip)) return;
    // Left out when mirrored, since own still holds the unmirrored pixels; that case goes through
    // the mirrored copy below.
    if (!mirrored && blitPart(t, own, part, static_cast<int>(m.tx), static_cast<int>(m.ty), alpha))
      return;
  }
  const bool smooth = bitmap.smoothing() || t.smoothAll;
  if (!blit && alphaOnly && !smooth && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    // Scaled without smoothing (a figure's shadow): cairo's set-up would cost more than the
    // few pixels it draws.
    if (blitScaled(t, own, !data->transparent(), m, alpha)) return;
  }
  cairo_surface_t* surface = bitmapSurface(data, alphaOnly ? ColorTransform{} : ct, mirrored);
  // Reached when the bitmap is mirrored or blitPart declined. A tinted bitmap on whole pixels goes
  // on to the cairo blit instead, with part never filled in.
  if (blit && alphaOnly) {
    paintPart(t, surface, part, static_cast<int>(m.tx), static_cast<int>(m.ty), alpha);
    cairo_surface_destroy(surface);
    return;
  }
  cairo_save(cr);
  if (blit) {
    // Whole-pixel placement: a plain blit.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface, m.tx, m.ty);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  } else {
    setCairoMatrix(cr, m);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    if (smooth) {
      // Padding keeps the edges crisp; the clip keeps the padding out.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_rectangle(cr, 0, 0, data->width(), data->height());
      cairo_clip(cr);
    }
  }
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

// Works over successive drawings: the first at a revision and placement notes them and returns
// false, the second paints the picture and lays it, later ones just lay it. A changed revision or
// placement starts over.
bool Renderer::layLeaf(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                       const PaintLeaf& paint) {
  // A picture is at most this many pixels; a larger object is painted as it is.
  constexpr double kMostPicturePixels = 512.0 * 512.0;
  // Hairlines and edges on whole pixels may reach past the bounds by as much.
  constexpr double kEdge = 2;
  const bool upright = toDevice.a == 1 && toDevice.d == 1 && toDevice.b == 0 && toDevice.c == 0;
  if (t.maskMode || !t.pixels || t.uses || !upright) return false;
  // Only the fraction of the translation is part of the match, so a move by whole pixels reuses
  // the picture: tx = 12.25 splits into 12 and 0.25, tx = -0.25 into -1 and 0.75.
  const double baseX = std::floor(toDevice.tx);
  const double baseY = std::floor(toDevice.ty);
  Matrix place = toDevice;
  place.tx -= baseX;
  place.ty -= baseY;
  LeafPicture& kept = m_leaves[&object];
  // Marked even when this call ends in false, so that the note of a first drawing counts as used
  // in this frame.
  kept.usedThisFrame = true;
  const bool same = kept.serial == object.serial() &&
                    kept.revision == object.contentRevision() && kept.place == place;
  if (!same || !kept.surface) {
    if (kept.surface) cairo_surface_destroy(std::exchange(kept.surface, nullptr));
    if (!same) {
      // Its first drawing here: painted as it is, a picture only if it is drawn here again.
      kept.serial = object.serial();
      kept.revision = object.contentRevision();
      kept.place = place;
      return false;
    }
    const auto box = object.boundsThrough(place, true);
    if (!box || box->isEmpty()) return false;
    // With bounds from 3.4 to 10.2 the picture starts at 3 - 2 = 1 and ends at 11 + 2 = 13, so it
    // is 12 wide.
    const double x0 = std::floor(box->left()) - kEdge;
    const double y0 = std::floor(box->top()) - kEdge;
    const double width = std::ceil(box->right()) + kEdge - x0;
    const double height = std::ceil(box->bottom()) + kEdge - y0;
    // Tested before the casts to int. At 600 by 400 a picture fits the limit of 262144 pixels; at
    // 600 by 500 it does not.
    if (width * height > kMostPicturePixels) return false;
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
    cairo_t* cr = cairo_create(surface);
    Matrix inPicture = place;
    // Moves the drawing so that the picture's corner falls on its pixel 0, 0.
    inPicture.tx -= x0;
    inPicture.ty -= y0;
    const Rectangle all{0, 0, width, height};
    RenderTarget picture{cr, false, t.smoothAll, nullptr, all, all, nullptr};
    paint(picture, inPicture);
    // A cairo context stays in error once it fails, so one look after painting covers every step.
    // A failed picture is dropped and the caller paints the object directly.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS &&
                       cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (!drawn) {
      cairo_surface_destroy(surface);
      return false;
    }
    cairo_surface_flush(surface);
    // The entry now owns the surface, which the branch above destroys when content or placement
    // changes.
    kept.surface = surface;
    kept.x = static_cast<int>(x0);
    kept.y = static_cast<int>(y0);
    kept.width = static_cast<int>(width);
    kept.height = static_cast<int>(height);
  }
  // The whole-pixel translation comes back in here: base 12 with kept.x = 1 lays the picture at
  // 13.
  paintPart(t, kept.surface, {0, 0, kept.width, kept.height, false},
            static_cast<int>(baseX) + kept.x, static_cast<int>(baseY) + kept.y, 1);
  return true;
}

void Renderer::drawText(RenderTarget& t, const TextField& field, const Matrix& toDevice,
                        const ColorTransform& ct) {
  cairo_t* cr = t.cr;
  const auto paint = [&field](RenderTarget& picture, const Matrix& m) {
    setCairoMatrix(picture.cr, m);
    field.paint(picture.cr);
  };
  // As with shapes, the kept picture knows nothing of colour transforms, so a tinted field must
  // skip it.
  if (ct == ColorTransform{} && layLeaf(t, field, toDevice, paint)) return;
  if (ct == ColorTransform{} || t.maskMode) {
    cairo_save(cr);
    setCairoMatrix(cr, toDevice);
    field.paint(cr);
    cairo_restore(cr);
    return;
  }
  // A faded or tinted field goes through a group that covers its box, on whole device pixels:
  // all the field paints lies inside the box.
  const auto box = field.boundsThrough(toDevice, true);
  if (!box || box->isEmpty()) return;
  cairo_save(cr);
  // The clip is given in device pixels, so the field's matrix is set only after it. It must come
  // before the group is pushed, as it bounds the group.
  cairo_identity_matrix(cr);
  const double x0 = std::floor(box->left());
  const double y0 = std::floor(box->top());
  cairo_rectangle(cr, x0, y0, std::ceil(box->right()) - x0, std::ceil(box->bottom()) - y0);
  cairo_clip(cr);
  setCairoMatrix(cr, toDevice);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR_ALPHA);
  field.paint(cr);
  // Fading the finished group, not each glyph, keeps overlapping parts from showing through one
  // another.
  if (isAlphaOnly(ct)) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::clamp(ct.alphaMultiplier, 0.0, 1.0));
  } else {
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group, &surface) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
      // Direct access to the group's pixels: flush finishes cairo's pending drawing first,
      // mark_dirty tells it of the change afterwards.
      cairo_surface_flush(surface);
      transformPixels(viewOf(surface), ct);
      cairo_surface_mark_dirty(surface);
    }
    cairo_set_source(cr, group);
    cairo_paint(cr);
    // cairo_pop_group handed this pattern over to us, unlike cairo_pop_group_to_source above,
    // which leaves nothing to release.
    cairo_pattern_destroy(group);
  }
  cairo_restore(cr);
}

}  // namespace platform
