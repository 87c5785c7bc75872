/*
 * Splits text at newlines into paragraphs, gives each its own pango layout, and flattens their
 * lines into one list positioned in pixels. The constructor measures all lines before aligning
 * them, because the width to align in may be that of the widest line. Queries find a line first,
 * then its paragraph, and translate between character indices in the whole text and pango's byte
 * offsets within the paragraph. Even empty text produces one line, which the queries rely on when
 * they index the list. Paragraphs released by an old layout can be taken over by a new one instead
 * of being shaped again.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <pango/pangocairo.h>

#include "platform/text/FontTable.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr double kScale = PANGO_SCALE;
// Bounds that keep pango's integer units from overflowing on absurd formats.
constexpr double kMaxPixels = 100000;
constexpr double kMaxFontSize = 1000;

double px(int pangoUnits) { return pangoUnits / kScale; }
// Non-finite values become 0 because clamping does not remove a NaN. The largest result, 100000 *
// 1024, still fits an int.
int units(double pixels) {
  pixels = std::isfinite(pixels) ? std::clamp(pixels, -kMaxPixels, kMaxPixels) : 0;
  return static_cast<int>(std::lround(pixels * kScale));
}

double fontSize(const TextFormat& f) {
  const double size = f.size.value_or(12);
  return std::isfinite(size) ? std::clamp(size, 1.0, kMaxFontSize) : 12;
}

// The caller must free the result. The absolute size is in device units, so the font's size in
// pixels does not depend on the resolution.
PangoFontDescription* describe(const TextFormat& f) {
  PangoFontDescription* d = pango_font_description_new();
  const std::string families = FontTable::shared().familiesFor(f.font.value_or(""));
  pango_font_description_set_family(d, families.c_str());
  pango_font_description_set_absolute_size(d, fontSize(f) * kScale);
  pango_font_description_set_weight(
      d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(
      d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

// Offsets are bytes in the paragraph's UTF-8, not characters. The list takes ownership of the
// attribute, so callers don't free it.
void addAttribute(PangoAttrList* list, PangoAttribute* a, unsigned begin, unsigned end) {
  a->start_index = begin;
  a->end_index = end;
  pango_attr_list_insert(list, a);
}

// The share of a line's free room that goes to its left. Justify gets 0 because pango stretches
// those lines itself.
double alignFactor(TextFormatAlign a) {
  switch (a) {
    case TextFormatAlign::Center:
      return 0.5;
    case TextFormatAlign::Right:
      return 1.0;
    default:
      return 0.0;
  }
}

}  // namespace

// Owns one pango layout and the inputs it was built from. Everything except begin is relative to
// the paragraph, which lets it be reused at another place in the text.
struct TextLayout::Paragraph {
  PangoLayout* layout = nullptr;
  std::size_t begin = 0;
  // For "aé" this holds 0, 1, 3.
  std::vector<unsigned> byteOfChar;  // one entry per character plus the end
  TextFormat format;
  // What the pango layout was made from: the text, the runs from the paragraph's start, the
  // wrap width.
  std::string utf8;
  std::vector<TextRun> runs;
  std::optional<double> wrapWidth;

  ~Paragraph() {
    if (layout) g_object_unref(layout);
  }
  // Takes an index in the whole text, which must not be below begin since the subtraction is
  // unsigned; an index past the paragraph gives its end byte.
  unsigned byteAt(std::size_t charIndex) const {
    return byteOfChar[std::min(charIndex - begin, byteOfChar.size() - 1)];
  }
  // The inverse of byteAt for offsets where a character starts; an offset inside a multi-byte
  // character gives the next character.
  std::size_t charAt(int byte) const {
    auto it = std::lower_bound(byteOfChar.begin(), byteOfChar.end(), static_cast<unsigned>(byte));
    return begin + static_cast<std::size_t>(it - byteOfChar.begin());
  }
  // Leaves begin out on purpose: a paragraph that merely moved, because text before it changed,
  // still matches.
  bool sameAs(const Paragraph& other) const {
    return utf8 == other.utf8 && runs == other.runs && format == other.format &&
           wrapWidth == other.wrapWidth;
  }
};

// These are defined here because destroying the paragraphs needs their complete type.
TextLayout::Reusable::Reusable() = default;
TextLayout::Reusable::~Reusable() = default;
TextLayout::Reusable::Reusable(Reusable&&) noexcept = default;
TextLayout::Reusable& TextLayout::Reusable::operator=(Reusable&&) noexcept = default;

// Consumes the layout, since it can't answer queries once its paragraphs are gone. A layout of
// empty text yields nothing to reuse.
TextLayout::Reusable TextLayout::release(std::unique_ptr<TextLayout> layout) {
  Reusable out;
  if (layout && layout->m_length > 0) out.m_paragraphs = std::move(layout->m_paragraphs);
  return out;
}

TextLayout::TextLayout(const StyledText& text, const TextLayoutOptions& options, Reusable* reusable)
    : m_length(text.length()) {
  const std::u32string& t = text.text();
  static const TextFormat kDefaults = TextFormat::defaults();
  std::size_t begin = 0;
  // Runs at least once, and a trailing newline adds an empty last paragraph: "a\n" gives [0, 1)
  // and [2, 2).
  while (true) {
    const std::size_t nl = t.find(U'\n', begin);
    const std::size_t end = nl == std::u32string::npos ? t.size() : nl;
    auto p = std::make_unique<Paragraph>();
    p->begin = begin;
    // The first character's format sets alignment, margins, indent and leading for the whole
    // paragraph; without one the defaults stand.
    const TextFormat* first = text.formatAt(begin);
    p->format = kDefaults;
    if (first) p->format.merge(*first);
    const double margins = *p->format.leftMargin + *p->format.rightMargin;
    if (options.wordWrap) p->wrapWidth = options.width - margins;

    for (std::size_t i = begin; i < end; ++i) {
      p->byteOfChar.push_back(static_cast<unsigned>(p->utf8.size()));
      // One mask character per real character keeps indices the same in password mode.
      appendUtf8(p->utf8, options.password ? U'*' : t[i]);
    }
    p->byteOfChar.push_back(static_cast<unsigned>(p->utf8.size()));
    for (const TextRun& r : text.runs()) {
      const std::size_t a = std::max(r.begin, begin);
      const std::size_t b = std::min(r.end, end);
      // Clips the run and rebases it to the paragraph: run [3, 10) in paragraph [5, 8) becomes [0,
      // 3).
      if (a < b) p->runs.push_back({a - begin, b - begin, r.format});
    }

    std::unique_ptr<Paragraph>* kept = nullptr;
    if (reusable != nullptr) {
      for (auto& candidate : reusable->m_paragraphs) {
        // A paragraph already taken is null and gets skipped, so two identical paragraphs need two
        // candidates.
        if (candidate && candidate->sameAs(*p)) {
          kept = &candidate;
          break;
        }
      }
    }
    if (kept != nullptr) {
      p = std::move(*kept);
      // The position is the one thing that can differ from the paragraph just built, which is
      // dropped.
      p->begin = begin;
    } else {
      p->layout = pango_layout_new(FontTable::shared().context());
      pango_layout_set_text(p->layout, p->utf8.c_str(), static_cast<int>(p->utf8.size()));
      PangoFontDescription* base = describe(p->format);
      pango_layout_set_font_description(p->layout, base);
      pango_font_description_free(base);
      PangoAttrList* attrs = pango_attr_list_new();
      for (const TextRun& r : p->runs) {
        const unsigned ba = p->byteOfChar[r.begin];
        const unsigned bb = p->byteOfChar[r.end];
        // Starting from the defaults guarantees that the fields dereferenced below are set.
        TextFormat f = kDefaults;
        f.merge(r.format);
        PangoFontDescription* d = describe(f);
        addAttribute(attrs, pango_attr_font_desc_new(d), ba, bb);
        pango_font_description_free(d);
        const std::uint32_t c = *f.color;
        // Multiplying by 257 widens 8 bits to 16 exactly: 0xFF becomes 0xFFFF.
        addAttribute(attrs,
                     pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xFF) * 257),
                                               static_cast<guint16>(((c >> 8) & 0xFF) * 257),
                                               static_cast<guint16>((c & 0xFF) * 257)),
                     ba, bb);
        if (*f.underline)
          addAttribute(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), ba, bb);
        if (*f.letterSpacing != 0)
          addAttribute(attrs, pango_attr_letter_spacing_new(units(*f.letterSpacing)), ba, bb);
      }
      pango_layout_set_attributes(p->layout, attrs);
      pango_attr_list_unref(attrs);
      if (p->wrapWidth) {
        // Pango takes a negative width as "don't wrap", so margins wider than the box must not
        // reach it: 20 px less 30 px of margins becomes one unit.
        pango_layout_set_width(p->layout, std::max(1, units(*p->wrapWidth)));
        pango_layout_set_wrap(p->layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_justify(p->layout, *p->format.align == TextFormatAlign::Justify);
      }
      pango_layout_set_indent(p->layout, units(*p->format.indent));
    }

    const int count = pango_layout_get_line_count(p->layout);
    for (int i = 0; i < count; ++i) {
      PangoLayoutLine* line = pango_layout_get_line_readonly(p->layout, i);
      PangoRectangle logical;
      pango_layout_line_get_extents(line, nullptr, &logical);
      TextLine l{};
      l.begin = p->charAt(line->start_index);
      l.end = std::min(p->charAt(line->start_index + line->length), end);
      // A line's own extents don't contain its place in the paragraph, so margin and indent are
      // added by hand.
      l.x = *p->format.leftMargin + (i == 0 ? *p->format.indent : 0);
      l.width = px(logical.width);
      // A soft break leaves the spaces before it out of the line's width, so that centred
      // and right-aligned wrapped lines line up on their last visible character.
      std::size_t visibleEnd = l.end;
      // The paragraph's last line is not trimmed, so spaces typed at its end still count.
      while (i + 1 < count && visibleEnd > l.begin &&
             (t[visibleEnd - 1] == U' ' || t[visibleEnd - 1] == U'\t'))
        --visibleEnd;
      // Only the width shrinks; l.end still covers the spaces, so the caret can reach them. A line
      // of nothing but spaces gets width 0.
      if (visibleEnd < l.end) {
        int x = 0;
        if (visibleEnd > l.begin)
          pango_layout_line_index_to_x(line, static_cast<int>(p->byteAt(visibleEnd - 1)), TRUE, &x);
        l.width = px(x);
      }
      // The logical rectangle is relative to the baseline, with y negative above it: y -12 and
      // height 16 give ascent 12 and descent 4.
      l.ascent = -px(logical.y);
      l.descent = px(logical.height + logical.y);
      l.leading = *p->format.leading;
      m_textWidth = std::max(m_textWidth, l.x + l.width + *p->format.rightMargin);
      // The paragraph is pushed after this loop, so the current size is the index it will get.
      m_refs.push_back({m_paragraphs.size(), i});
      m_lines.push_back(l);
    }
    m_paragraphs.push_back(std::move(p));
    if (nl == std::u32string::npos) break;
    begin = nl + 1;
  }

  const double alignWidth = options.fitWidth ? m_textWidth : options.width;
  double y = 0;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    TextLine& l = m_lines[i];
    const Paragraph& p = *m_paragraphs[m_refs[i].paragraph];
    // Width 100, right margin 10, x 5 and line width 45 leave 40, so centring moves the line by
    // 20. An overlong line has negative room and keeps its left position.
    const double room = alignWidth - *p.format.rightMargin - l.x - l.width;
    if (room > 0) l.x += room * alignFactor(*p.format.align);
    l.y = y;
    // Leading separates lines, so the last one adds none to the text height.
    y += l.height() + (i + 1 < m_lines.size() ? l.leading : 0);
  }
  // Empty text reports no size, yet its one line keeps its height for the caret.
  m_textHeight = m_length == 0 ? 0 : y;
  if (m_length == 0) m_textWidth = 0;
}

TextLayout::~TextLayout() = default;

// Finds the last line that begins at or before the index. A newline's index belongs to the line it
// ends, while the index at a soft break belongs to the line after it.
std::size_t TextLayout::lineIndexOf(std::size_t charIndex) const {
  auto it = std::upper_bound(m_lines.begin(), m_lines.end(), charIndex,
                             [](std::size_t v, const TextLine& l) { return v < l.begin; });
  return it == m_lines.begin() ? 0 : static_cast<std::size_t>(it - m_lines.begin()) - 1;
}

// Points above the text give the first line and points below it the last; the leading under a line
// counts as that line.
std::size_t TextLayout::lineAtY(double y) const {
  for (std::size_t i = 0; i + 1 < m_lines.size(); ++i) {
    if (y < m_lines[i + 1].y) return i;
  }
  return m_lines.size() - 1;
}

double TextLayout::xOfIndex(std::size_t lineIndex, std::size_t charIndex) const {
  const LineRef& ref = m_refs[lineIndex];
  const Paragraph& p = *m_paragraphs[ref.paragraph];
  PangoLayoutLine* line = pango_layout_get_line_readonly(p.layout, ref.lineInParagraph);
  int x = 0;
  pango_layout_line_index_to_x(line, static_cast<int>(p.byteAt(charIndex)), FALSE, &x);
  return m_lines[lineIndex].x + px(x);
}

std::optional<Rectangle> TextLayout::charBoundaries(std::size_t index) const {
  if (index >= m_length) return std::nullopt;
  const std::size_t li = lineIndexOf(index);
  const TextLine& l = m_lines[li];
  // A newline lies at its line's end and has no box.
  if (index >= l.end) return std::nullopt;
  const LineRef& ref = m_refs[li];
  const Paragraph& p = *m_paragraphs[ref.paragraph];
  PangoLayoutLine* line = pango_layout_get_line_readonly(p.layout, ref.lineInParagraph);
  int lead = 0;
  int trail = 0;
  pango_layout_line_index_to_x(line, static_cast<int>(p.byteAt(index)), FALSE, &lead);
  pango_layout_line_index_to_x(line, static_cast<int>(p.byteAt(index)), TRUE, &trail);
  // In right-to-left text the leading edge is the right one, hence min and max.
  const double a = l.x + px(std::min(lead, trail));
  const double b = l.x + px(std::max(lead, trail));
  return Rectangle{a, l.y, b - a, l.height()};
}

std::optional<std::size_t> TextLayout::charIndexAtPoint(double x, double y) const {
  if (m_length == 0 || y < 0 || y >= m_textHeight) return std::nullopt;
  const std::size_t li = lineAtY(y);
  const TextLine& l = m_lines[li];
  // Unlike the caret lookup, this rejects points in the leading or beside the line instead of
  // snapping to the nearest character.
  if (y >= l.y + l.height() || x < l.x || x >= l.x + l.width) return std::nullopt;
  const std::size_t i = charOnLine(li, x).first;
  if (i >= l.end) return std::nullopt;
  return i;
}

// The flag tells whether x falls on the character's trailing half. Pango snaps an x outside the
// line to its nearest end.
std::pair<std::size_t, bool> TextLayout::charOnLine(std::size_t li, double x) const {
  const LineRef& ref = m_refs[li];
  const Paragraph& p = *m_paragraphs[ref.paragraph];
  PangoLayoutLine* line = pango_layout_get_line_readonly(p.layout, ref.lineInParagraph);
  int byte = 0;
  int trailing = 0;
  pango_layout_line_x_to_index(line, units(x - m_lines[li].x), &byte, &trailing);
  return {p.charAt(byte), trailing > 0};
}

std::size_t TextLayout::caretIndexAtPoint(double x, double y) const {
  const std::size_t li = lineAtY(y);
  const TextLine& l = m_lines[li];
  const auto [at, trailing] = charOnLine(li, x);
  // A hit on the trailing half of character 4 puts the caret at 5; the clamp keeps it on the line
  // that was hit.
  return std::clamp(at + (trailing ? 1 : 0), l.begin, l.end);
}

Rectangle TextLayout::caretRect(std::size_t index) const {
  index = std::min(index, m_length);
  const std::size_t li = lineIndexOf(index);
  const TextLine& l = m_lines[li];
  return Rectangle{xOfIndex(li, std::min(index, l.end)), l.y, 1, l.height()};
}

// Gives one rectangle per line touched. Newlines add no width, so an empty line inside the range
// yields none.
std::vector<Rectangle> TextLayout::selectionRects(std::size_t begin, std::size_t end) const {
  std::vector<Rectangle> out;
  end = std::min(end, m_length);
  for (std::size_t li = 0; li < m_lines.size() && begin < end; ++li) {
    const TextLine& l = m_lines[li];
    const std::size_t a = std::max(begin, l.begin);
    const std::size_t b = std::min(end, l.end);
    if (a >= b) continue;
    const double xa = xOfIndex(li, a);
    // At the line's end the measured width is used, which leaves out spaces trimmed at a soft
    // break.
    const double xb = b == l.end ? l.x + l.width : xOfIndex(li, b);
    out.push_back(Rectangle{std::min(xa, xb), l.y, std::abs(xb - xa), l.height()});
  }
  return out;
}

void TextLayout::draw(cairo_t* cr, std::size_t firstLine) const {
  for (std::size_t i = firstLine; i < m_lines.size(); ++i) {
    const TextLine& l = m_lines[i];
    const LineRef& ref = m_refs[i];
    PangoLayoutLine* line =
        pango_layout_get_line_readonly(m_paragraphs[ref.paragraph]->layout, ref.lineInParagraph);
    // Pango draws a line from its baseline, hence the ascent. Lines keep their layout position
    // even when earlier ones are skipped; nothing here moves firstLine to the top.
    cairo_move_to(cr, l.x, l.y + l.ascent);
    pango_cairo_show_layout_line(cr, line);
  }
}

}  // namespace platform
