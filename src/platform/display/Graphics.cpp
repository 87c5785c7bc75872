/*
 * Records drawing calls as commands and, when bounds or a hit test are asked for, flattens them
 * into polygons and lines. Each drawing call ends in push, which stores a command, drops the
 * cached geometry and invalidates the owner. The next query replays the whole list in order, since
 * the pen, the fill state and the line width carry over from one command to the next. The result
 * is then kept until another command or a clear.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {

using Polyline = std::vector<Point>;

constexpr int kCurveSteps = 16;
constexpr int kEllipseSteps = 64;  // a multiple of 4 keeps the extreme points exact

struct Stroke {
  Polyline points;
  double halfWidth;
};

// Grows the bounds by a square around the point: (10, 10) with pad 2 covers 8 to 12 on both axes.
void extend(std::optional<Rectangle>& acc, const Point& p, double pad) {
  Rectangle::uniteInto(acc, Rectangle{p.x - pad, p.y - pad, 2 * pad, 2 * pad});
}

// Even-odd test: counts the edges crossed to the right of the point. In a square from 0 to 10, the
// point (5, 5) has just the edge at x = 10 on its right, so it is inside. The last point joins the
// first, so open paths count as closed.
bool insidePolygon(const Polyline& poly, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    // The first condition rules out horizontal edges, so the division never has a zero divisor.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
  const Point ab = b - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  // A segment of zero length falls back to its start point. Clamping keeps the nearest point on
  // the segment: from (0, 0) to (10, 0), the point (15, 0) gives t = 1.5, cut to 1, and a distance
  // of 5.
  double t = len2 == 0 ? 0 : ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return Point::distance(p, {a.x + t * ab.x, a.y + t * ab.y});
}

// Points of a quadratic curve after `from`, with the curve's extreme points included so the
// bounds come out exact.
Polyline flattenCurve(const Point& from, const Point& control, const Point& to) {
  std::vector<double> ts;
  for (int i = 1; i <= kCurveSteps; ++i) ts.push_back(double(i) / kCurveSteps);
  auto extreme = [&](double p0, double p1, double p2) {
    const double denominator = p0 - 2 * p1 + p2;
    if (denominator == 0) return;
    // The curve turns on this axis where its derivative is zero. For 0, 10, 0 that is -10 / -20 =
    // 0.5, where the value peaks at 5. With a zero denominator the slope is constant and there is
    // no turning point.
    const double t = (p0 - p1) / denominator;
    if (t > 0 && t < 1) ts.push_back(t);
  };
  extreme(from.x, control.x, to.x);
  extreme(from.y, control.y, to.y);
  // The extremes were appended after the even steps and must be put in curve order, or the line
  // would double back. One that coincides with a step merely repeats a point.
  std::sort(ts.begin(), ts.end());
  Polyline out;
  for (double t : ts) {
    const double u = 1 - t;
    out.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                   u * u * from.y + 2 * u * t * control.y + t * t * to.y});
  }
  return out;
}

Polyline ellipse(double cx, double cy, double rx, double ry) {
  Polyline out;
  // The last step returns to the starting angle, which closes the outline.
  for (int i = 0; i <= kEllipseSteps; ++i) {
    const double a = 2 * std::numbers::pi * i / kEllipseSteps;
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return out;
}

Polyline rect(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
}

Polyline roundRect(double x, double y, double w, double h, double ew, double eh) {
  // A negative size is turned into a positive one over the same area: x = 10 with w = -4 becomes x
  // = 6 with w = 4.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  // A radius is half the ellipse size, limited to half the side so that opposite corners cannot
  // overlap: w = 20 with ew = 30 gives 10, not 15.
  const double rx = std::min(std::abs(ew) / 2, w / 2);
  const double ry = std::min(std::abs(eh) / 2, h / 2);
  if (rx == 0 || ry == 0) return rect(x, y, w, h);
  Polyline out;
  const double centres[4][2] = {
      {x + w - rx, y + h - ry}, {x + rx, y + h - ry}, {x + rx, y + ry}, {x + w - rx, y + ry}};
  constexpr int steps = kEllipseSteps / 4;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      // Each corner sweeps a quarter turn, and the centres are listed in the order of the angles.
      // The straight sides arise from joining the end of one corner to the start of the next.
      const double a = std::numbers::pi / 2 * (corner + double(i) / steps);
      out.push_back({centres[corner][0] + rx * std::cos(a), centres[corner][1] + ry * std::sin(a)});
    }
  }
  out.push_back(out.front());
  return out;
}

}  // namespace

// The drawing flattened to polygons: each fill's closed sub-paths, and the stroked lines.
struct Graphics::Geometry {
  // One entry per begun fill, each with its sub-paths. They stay grouped because hitTest combines
  // the sub-paths of a fill.
  std::vector<std::vector<Polyline>> fills;
  std::vector<Stroke> strokes;
  std::optional<Rectangle> shapeBounds;
  std::optional<Rectangle> strokeBounds;

  bool filling = false;
  std::optional<double> lineHalfWidth;
  Point pen;

  void beginFill() {
    filling = true;
    fills.emplace_back();
    newSubpath();
  }
  void endFill() { filling = false; }
  // Starts both the fill path and the stroke at the pen. add relies on this: while filling there
  // is a sub-path to append to, and while a line is set there is a stroke.
  void newSubpath() {
    if (filling) fills.back().emplace_back(1, pen);
    if (lineHalfWidth) strokes.push_back({{pen}, *lineHalfWidth});
  }
  void moveTo(const Point& p) {
    pen = p;
    newSubpath();
  }
  void lineTo(const Point& p) { add(Polyline{p}); }
  // Continues the current sub-path through points.
  void add(const Polyline& points) {
    if (points.empty()) return;
    // The pen position counts toward the bounds only once something is drawn from it, so a bare
    // moveTo does not enlarge them.
    extend(shapeBounds, pen, 0);
    extend(strokeBounds, pen, lineHalfWidth.value_or(0));
    for (const Point& p : points) {
      if (filling) fills.back().back().push_back(p);
      if (lineHalfWidth) strokes.back().points.push_back(p);
      extend(shapeBounds, p, 0);
      extend(strokeBounds, p, lineHalfWidth.value_or(0));
    }
    pen = points.back();
  }
  // A closed shape as its own sub-path; the pen goes back where it was.
  void shape(const Polyline& points) {
    const Point saved = pen;
    moveTo(points.front());
    add(points);
    moveTo(saved);
  }
  // A stroke has a single width, so a new style starts a new one at the pen. Passing nullopt stops
  // recording but keeps the earlier strokes.
  void setLine(std::optional<double> halfWidth) {
    lineHalfWidth = halfWidth;
    if (halfWidth) strokes.push_back({{pen}, *halfWidth});
  }
};

namespace {

// A hairline (thickness 0) still takes half a pixel on each side of the pointer.
double hitHalfWidth(const Stroke& stroke) { return std::max(stroke.halfWidth, 0.5); }

}  // namespace

void Graphics::push(Command command) {
  m_commands.push_back(std::move(command));
  m_geometry.reset();
  if (m_owner) m_owner->invalidate();
}

// With no commands left, the next replay also starts from the default state: pen at its initial
// point, no fill and no line.
void Graphics::clear() {
  m_commands.clear();
  m_geometry.reset();
  if (m_owner) m_owner->invalidate();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  // Keeps the low 24 bits, so 0xFF336699 is stored as 0x336699; opacity travels in alpha.
  push(BeginFill{color & 0xFFFFFF, alpha});
}

void Graphics::beginBitmapFill(BitmapDataPtr bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
  push(BeginBitmapFill{std::move(bitmap), matrix, repeat, smooth});
}

void Graphics::beginGradientFill(GradientType type, std::vector<std::uint32_t> colors,
                                 std::vector<double> alphas, std::vector<int> ratios,
                                 const Matrix& matrix) {
  push(BeginGradientFill{type, std::move(colors), std::move(alphas), std::move(ratios), matrix});
}

void Graphics::endFill() { push(EndFill{}); }

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  // A NaN thickness means no line and is recorded as such, which keeps NaN out of the widths and
  // bounds.
  if (std::isnan(thickness)) {
    lineStyle();
    return;
  }
  push(LineStyle{thickness, color & 0xFFFFFF, alpha});
}

void Graphics::lineStyle() { push(NoLine{}); }
void Graphics::moveTo(double x, double y) { push(MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { push(LineTo{x, y}); }

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
  push(CurveTo{controlX, controlY, anchorX, anchorY});
}

void Graphics::drawRect(double x, double y, double width, double height) {
  push(DrawRect{x, y, width, height});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
  // A NaN height takes the width, giving equal corner radii on both axes unless a short side
  // limits one.
  if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
  push(DrawRoundRect{x, y, width, height, ellipseWidth, ellipseHeight});
}

void Graphics::drawCircle(double x, double y, double radius) { push(DrawCircle{x, y, radius}); }

void Graphics::drawEllipse(double x, double y, double width, double height) {
  push(DrawEllipse{x, y, width, height});
}

// The reference points into the cache, so it must not be kept across a push or clear.
const Graphics::Geometry& Graphics::geometry() const {
  if (m_geometry) return *m_geometry;
  auto g = std::make_shared<Geometry>();
  for (const Command& command : m_commands) {
    std::visit(
        [&g](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, BeginFill> || std::is_same_v<T, BeginBitmapFill> ||
                        std::is_same_v<T, BeginGradientFill>) {
            // Just the outline matters here. Colour and alpha are ignored, so a fully transparent
            // fill still counts in hit tests.
            g->beginFill();
          } else if constexpr (std::is_same_v<T, EndFill>) {
            g->endFill();
          } else if constexpr (std::is_same_v<T, LineStyle>) {
            g->setLine(c.thickness / 2);
          } else if constexpr (std::is_same_v<T, NoLine>) {
            g->setLine(std::nullopt);
          } else if constexpr (std::is_same_v<T, MoveTo>) {
            g->moveTo({c.x, c.y});
          } else if constexpr (std::is_same_v<T, LineTo>) {
            g->lineTo({c.x, c.y});
          } else if constexpr (std::is_same_v<T, CurveTo>) {
            // The curve starts at the pen left by the commands before it, which is why flattening
            // has to wait for the replay.
            g->add(flattenCurve(g->pen, {c.controlX, c.controlY}, {c.anchorX, c.anchorY}));
          } else if constexpr (std::is_same_v<T, DrawRect>) {
            g->shape(rect(c.x, c.y, c.width, c.height));
          } else if constexpr (std::is_same_v<T, DrawRoundRect>) {
            g->shape(roundRect(c.x, c.y, c.width, c.height, c.ellipseWidth, c.ellipseHeight));
          } else if constexpr (std::is_same_v<T, DrawCircle>) {
            g->shape(ellipse(c.x, c.y, c.radius, c.radius));
          } else if constexpr (std::is_same_v<T, DrawEllipse>) {
            // The command stores the corner of the box, while ellipse wants centre and radii: x =
            // 10 with width 20 gives centre 20 and radius 10.
            g->shape(ellipse(c.x + c.width / 2, c.y + c.height / 2, c.width / 2, c.height / 2));
          }
        },
        command);
  }
  m_geometry = g;
  return *g;
}

// Empty when the commands have drawn nothing, for example after moves alone.
std::optional<Rectangle> Graphics::bounds(bool withStrokes) const {
  const Geometry& g = geometry();
  return withStrokes ? g.strokeBounds : g.shapeBounds;
}

bool Graphics::hitTest(double x, double y) const {
  const Geometry& g = geometry();
  for (const auto& fill : g.fills) {
    bool inside = false;
    for (const Polyline& path : fill) {
      // Sub-paths of one fill toggle each other, so a circle drawn within a rectangle of the same
      // fill is a hole. Separate fills do not cancel, and a hit in one is enough.
      if (path.size() >= 3 && insidePolygon(path, x, y)) inside = !inside;
    }
    if (inside) return true;
  }
  for (const Stroke& stroke : g.strokes) {
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
      // Measuring the distance to the segment gives strokes rounded ends and joints. A stroke with
      // a single point has no segment and cannot be hit.
      if (distanceToSegment({x, y}, stroke.points[i - 1], stroke.points[i]) <=
          hitHalfWidth(stroke)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace platform
