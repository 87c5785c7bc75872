#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/text/StyledText.h"

using PangoLayout = struct _PangoLayout;
using cairo_t = struct _cairo;

namespace platform {

struct TextLayoutOptions {
  double width = 0;  // pixels between the gutters: lines wrap and align in it
  bool wordWrap = false;
  bool fitWidth = false;  // align in the widest line instead (auto-sized fields)
  bool password = false;
};

// One line of laid-out text, in text coordinates (the origin is the top left of the text,
// inside the field's gutter).
struct TextLine {
  std::size_t begin;  // first character
  std::size_t end;    // past the last character, line break excluded
  double x;           // left edge of the ink-free box after alignment and margins
  double y;           // top
  double width;
  double ascent;
  double descent;
  double leading;  // below the line, before the next one
  double height() const { return ascent + descent; }
};

// Lays out styled text with pango, one pango layout per paragraph, and answers the metric
// questions of a text field. Sizes are pixels; fractions are kept.
class TextLayout {
  struct Paragraph;

 public:
  // The laid-out paragraphs of a layout given up. A new layout takes over each one whose text,
  // formats and width it has again, instead of laying that paragraph out anew.
  class Reusable {
   public:
    Reusable();
    ~Reusable();
    Reusable(Reusable&&) noexcept;
    Reusable& operator=(Reusable&&) noexcept;
    bool empty() const { return m_paragraphs.empty(); }

   private:
    friend class TextLayout;
    std::vector<std::unique_ptr<Paragraph>> m_paragraphs;
  };
  // The paragraphs of the layout, none for an empty text.
  static Reusable release(std::unique_ptr<TextLayout> layout);

  TextLayout(const StyledText& text, const TextLayoutOptions& options,
             Reusable* reusable = nullptr);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // The widest line and the lines' total height with the leading between them; 0 for "".
  double textWidth() const { return m_textWidth; }
  double textHeight() const { return m_textHeight; }
  // An empty text has one (empty) line.
  const std::vector<TextLine>& lines() const { return m_lines; }
  std::size_t lineIndexOf(std::size_t charIndex) const;
  // The line whose box holds y (the first or last line beyond the ends).
  std::size_t lineAtY(double y) const;
  // The character under x on line li, and whether x lies in its trailing half.
  std::pair<std::size_t, bool> charOnLine(std::size_t li, double x) const;

  // Box of a character in text coordinates; none for a line break or an index off the text.
  std::optional<Rectangle> charBoundaries(std::size_t index) const;
  // The character whose box holds the point, if any.
  std::optional<std::size_t> charIndexAtPoint(double x, double y) const;
  // The caret position nearest to the point (for clicks inside input fields).
  std::size_t caretIndexAtPoint(double x, double y) const;
  // The caret before character index: x, top and height.
  Rectangle caretRect(std::size_t index) const;
  // One rectangle per line touched by [begin, end).
  std::vector<Rectangle> selectionRects(std::size_t begin, std::size_t end) const;

  // Draws lines [firstLine, end) at their places in text coordinates.
  void draw(cairo_t* cr, std::size_t firstLine = 0) const;

 private:
  struct LineRef {
    std::size_t paragraph;
    int lineInParagraph;
  };

  double xOfIndex(std::size_t lineIndex, std::size_t charIndex) const;

  std::vector<std::unique_ptr<Paragraph>> m_paragraphs;
  std::vector<TextLine> m_lines;
  std::vector<LineRef> m_refs;
  std::size_t m_length = 0;
  double m_textWidth = 0;
  double m_textHeight = 0;
};

}  // namespace platform
