/*
 * Combines text formats field by field, through one helper that pairs up the fields of two
 * formats, and supplies a complete default format.
 */
#include "platform/text/TextFormat.h"

namespace platform {

namespace {

// A field added to TextFormat must be listed here too, or merging and intersecting will silently
// skip it.
template <class F>
void forEachField(TextFormat& a, const TextFormat& b, F&& f) {
  f(a.font, b.font);
  f(a.size, b.size);
  f(a.color, b.color);
  f(a.bold, b.bold);
  f(a.italic, b.italic);
  f(a.underline, b.underline);
  f(a.align, b.align);
  f(a.leading, b.leading);
  f(a.letterSpacing, b.letterSpacing);
  f(a.indent, b.indent);
  f(a.leftMargin, b.leftMargin);
  f(a.rightMargin, b.rightMargin);
  f(a.url, b.url);
  f(a.target, b.target);
}

}  // namespace

void TextFormat::merge(const TextFormat& over) {
  forEachField(*this, over, [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  });
}

void TextFormat::intersect(const TextFormat& other) {
  forEachField(*this, other, [](auto& mine, const auto& theirs) {
    // A field set on one side only also differs, so once reset it stays unset through further
    // intersections.
    if (mine != theirs) mine.reset();
  });
}

// Sets every field; the layout code dereferences them unchecked.
TextFormat TextFormat::defaults() {
  TextFormat f;
  f.font = "Times New Roman";
  f.size = 12;
  f.color = 0x000000;
  f.bold = false;
  f.italic = false;
  f.underline = false;
  f.align = TextFormatAlign::Left;
  f.leading = 0;
  f.letterSpacing = 0;
  f.indent = 0;
  f.leftMargin = 0;
  f.rightMargin = 0;
  f.url = "";
  f.target = "";
  return f;
}

}  // namespace platform
