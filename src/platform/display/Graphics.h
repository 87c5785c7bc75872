#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"

namespace platform {

enum class GradientType { Linear, Radial };

// A vector drawing as the list of commands given, for the renderer to walk in order.
// Colours are 0xRRGGBB. A fill runs from its begin...Fill to the next begin...Fill or
// endFill; its sub-paths are filled together with the even-odd rule. Shapes (drawRect and the
// like) are closed sub-paths of the current fill; a negative width or height draws mirrored.
class Graphics {
 public:
  struct BeginFill {
    std::uint32_t color;
    double alpha;
  };
  struct BeginBitmapFill {
    BitmapDataPtr bitmap;
    Matrix matrix;
    bool repeat;
    bool smooth;
  };
  struct BeginGradientFill {
    GradientType type;
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas;
    std::vector<int> ratios;  // 0..255
    Matrix matrix;            // maps the -819.2..819.2 gradient square
  };
  struct EndFill {};
  struct LineStyle {
    double thickness;
    std::uint32_t color;
    double alpha;
  };
  struct NoLine {};
  struct MoveTo {
    double x, y;
  };
  struct LineTo {
    double x, y;
  };
  // A quadratic curve.
  struct CurveTo {
    double controlX, controlY, anchorX, anchorY;
  };
  struct DrawRect {
    double x, y, width, height;
  };
  struct DrawRoundRect {
    double x, y, width, height, ellipseWidth, ellipseHeight;
  };
  struct DrawCircle {
    double x, y, radius;
  };
  struct DrawEllipse {
    double x, y, width, height;
  };
  using Command =
      std::variant<BeginFill, BeginBitmapFill, BeginGradientFill, EndFill, LineStyle, NoLine,
                   MoveTo, LineTo, CurveTo, DrawRect, DrawRoundRect, DrawCircle, DrawEllipse>;

  // owner is told of every change (may be nullptr).
  explicit Graphics(const DisplayObject* owner = nullptr) : m_owner(owner) {}
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  const std::vector<Command>& commands() const { return m_commands; }
  bool empty() const { return m_commands.empty(); }

  void clear();
  void beginFill(std::uint32_t color, double alpha = 1);
  void beginBitmapFill(BitmapDataPtr bitmap, const Matrix& matrix = {}, bool repeat = true,
                       bool smooth = false);
  void beginGradientFill(GradientType type, std::vector<std::uint32_t> colors,
                         std::vector<double> alphas, std::vector<int> ratios,
                         const Matrix& matrix = {});
  void endFill();
  void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
  // No line from here on.
  void lineStyle();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void drawRect(double x, double y, double width, double height);
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);

  // What is drawn, strokes widened by half their thickness when withStrokes; nullopt when
  // nothing is.
  std::optional<Rectangle> bounds(bool withStrokes = true) const;
  // A local point inside a filled area (alpha 0 included) or on a stroke.
  bool hitTest(double x, double y) const;

 private:
  struct Geometry;
  void push(Command command);
  const Geometry& geometry() const;

  const DisplayObject* m_owner;
  std::vector<Command> m_commands;
  mutable std::shared_ptr<const Geometry> m_geometry;  // flattened paths, built on demand
};

}  // namespace platform
