#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The typed content of a movie's manifest.xml (the format is described in FORMAT.md).
// A manifest is data only: the loader turns it into display objects, bitmaps, sounds,
// fonts and texts.

enum class SymbolKind { Sprite, MovieClip, Button, Bitmap, Sound, Font, Text };
enum class ChildKind { Symbol, Shape, Bitmap, Text, Control };

// One filled rectangle of a shape child; radius > 0 rounds its corners.
struct ShapeRect {
  double x = 0, y = 0, width = 0, height = 0, radius = 0;
  std::uint32_t color = 0;
  double alpha = 1;
};

struct TextSpec {
  std::string content;
  bool html = false;
  bool input = false;
  bool multiline = false;
  bool wordWrap = false;
  bool selectable = true;
  std::string autoSize = "none";  // none, left, center, right
  std::string restrict;
  std::string font;
  double size = 12;
  std::uint32_t color = 0;
  bool bold = false;
  std::string align = "left";  // left, center, right
};

struct ChildSpec {
  ChildKind kind = ChildKind::Symbol;
  std::string name;
  std::string className;  // the nested symbol, bitmap class or code class
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  std::optional<double> width, height;  // placed size, instead of a scale
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  std::vector<ShapeRect> rects;                                 // Shape
  TextSpec text;                                                // Text
  std::vector<std::pair<std::string, std::string>> parameters;  // Control, in document order
  std::vector<ChildSpec> children;                              // Control's placed children
};

struct FrameSpec {
  std::string label;  // empty when the frame has none
  std::vector<ChildSpec> children;
};

struct SymbolSpec {
  SymbolKind kind = SymbolKind::Sprite;
  std::string className;
  std::vector<ChildSpec> children;             // Sprite
  std::vector<FrameSpec> frames;               // MovieClip (at least one)
  std::vector<ChildSpec> up, over, down, hit;  // Button states
  std::string file;                            // Bitmap, Sound, Font, Text
  std::string family;                          // Font
};

struct MovieManifest {
  std::string name;
  std::string root;  // class of the symbol that a loader shows as its content; may be empty
  std::vector<SymbolSpec> symbols;

  const SymbolSpec* find(const std::string& className) const;
  // Every file the symbols name, each once, in document order.
  std::vector<std::string> files() const;
};

}  // namespace platform
