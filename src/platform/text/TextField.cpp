/*
 * Keeps styled text in a box, lays it out on demand and paints it with cairo along with
 * background, border, selection and caret. Changes to the text end in layoutChanged, which gives
 * up the cached layout, refits an auto-sized box, clamps the selection and invalidates the
 * display. Metrics, hit tests, scrolling and painting go through layout(), which rebuilds the
 * cache when needed. The layout has its own coordinates; the gutter and the scroll offsets convert
 * between them and the field's.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "platform/display/Stage.h"
#include "platform/text/CharacterRestriction.h"
#include "platform/text/FontTable.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/HtmlWriter.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// Turns "\r\n" and a lone "\r" into one '\n', the only break StyledText knows. The result can be
// shorter than the input, so character indices count after this step.
std::u32string normalizeBreaks(std::string_view s) {
  std::u32string t = toUtf32(s);
  std::u32string out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == U'\r') {
      out.push_back(U'\n');
      if (i + 1 < t.size() && t[i + 1] == U'\n') ++i;
    } else {
      out.push_back(t[i]);
    }
  }
  return out;
}

void setSource(cairo_t* cr, std::uint32_t rgb, double alpha = 1) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                        (rgb & 0xFF) / 255.0, alpha);
}

}  // namespace

TextField::TextField() : m_defaultFormat(TextFormat::defaults()) { setKind(Kind::Text); }

TextField::~TextField() = default;

// --- Content

void TextField::setText(const std::string& text) {
  StyledText content;
  // The whole text takes the default format; formats set on ranges of the earlier text are gone.
  content.append(normalizeBreaks(text), m_defaultFormat);
  setContent(std::move(content));
}

std::string TextField::htmlText() const { return HtmlWriter::write(m_content); }

void TextField::setHtmlText(const std::string& html) {
  setContent(HtmlParser::parse(html, m_defaultFormat));
}

void TextField::appendText(const std::string& text) {
  if (text.empty()) return;
  // Asking one past the end yields the last character's format, so added text continues it. The
  // default format applies only when the field is empty.
  const TextFormat* last = m_content.formatAt(m_content.length());
  m_content.append(normalizeBreaks(text), last ? *last : m_defaultFormat);
  layoutChanged();
}

// A negative begin or a reversed range is ignored, while positions past the end are clamped by
// StyledText::replace. The new text takes the format of the character at begin, looked up before
// that character is replaced.
void TextField::replaceText(int begin, int end, const std::string& text) {
  if (begin < 0 || end < begin) return;
  const TextFormat* at = m_content.formatAt(static_cast<std::size_t>(begin));
  m_content.replace(static_cast<std::size_t>(begin), static_cast<std::size_t>(end),
                    normalizeBreaks(text), at ? *at : m_defaultFormat);
  layoutChanged();
}

// --- Formats

void TextField::setDefaultTextFormat(const TextFormat& format) { m_defaultFormat.merge(format); }

// A negative begin means the whole text, and a negative end means just the character at begin: (3,
// -1) covers [3, 4).
void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
  std::size_t b = 0;
  std::size_t e = m_content.length();
  if (begin >= 0) {
    b = static_cast<std::size_t>(begin);
    e = end < 0 ? b + 1 : static_cast<std::size_t>(end);
  }
  // Works on a copy so that setContent can compare it with the current text and keep the layout
  // when nothing changed.
  StyledText content = m_content;
  content.applyFormat(format, b, e);
  setContent(std::move(content));
}

TextFormat TextField::getTextFormat(int begin, int end) const {
  // Without characters there are no runs to ask, so the default format answers. Otherwise the
  // range is read as in setTextFormat, and fields that differ within it come back unset.
  if (m_content.empty()) return m_defaultFormat;
  std::size_t b = 0;
  std::size_t e = m_content.length();
  if (begin >= 0) {
    b = static_cast<std::size_t>(begin);
    e = end < 0 ? b + 1 : static_cast<std::size_t>(end);
  }
  return m_content.formatOf(b, e);
}

void TextField::setTextColor(std::uint32_t color) {
  // Also changes the default, so that text set later has the same colour.
  m_defaultFormat.color = color;
  TextFormat f;
  f.color = color;
  StyledText content = m_content;
  content.applyFormat(f, 0, content.length());
  setContent(std::move(content));
}

// --- Box

void TextField::setBackground(bool on) {
  if (on == m_background) return;
  m_background = on;
  invalidate();
}

void TextField::setBackgroundColor(std::uint32_t color) {
  // Only the low 24 bits count; a value that differs just in its top byte changes nothing.
  if ((color & 0xFFFFFF) == m_backgroundColor) return;
  m_backgroundColor = color & 0xFFFFFF;
  invalidate();
}

void TextField::setBorder(bool on) {
  if (on == m_border) return;
  m_border = on;
  invalidate();
}

void TextField::setBorderColor(std::uint32_t color) {
  if ((color & 0xFFFFFF) == m_borderColor) return;
  m_borderColor = color & 0xFFFFFF;
  invalidate();
}

void TextField::setWordWrap(bool on) {
  if (on == m_wordWrap) return;
  m_wordWrap = on;
  layoutChanged();
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
  if (mode == m_autoSize) return;
  m_autoSize = mode;
  layoutChanged();
}

void TextField::setDisplayAsPassword(bool on) {
  if (on == m_password) return;
  m_password = on;
  layoutChanged();
}

void TextField::setRestrict(std::optional<std::string> pattern) {
  m_restrict = std::move(pattern);
  // The pattern is prepared once here rather than at each use. Text already in the field is not
  // filtered.
  m_restriction = m_restrict ? std::make_unique<CharacterRestriction>(*m_restrict) : nullptr;
}

void TextField::setWidth(double w) {
  // The width is given as it appears after scaling and stored unscaled: 200 at a scale of 2 stores
  // 100. At scale 0 the value is taken as it is, to avoid dividing by zero.
  const double width = std::max(0.0, scaleX() != 0 ? w / std::fabs(scaleX()) : w);
  if (width == m_width) return;
  m_width = width;
  layoutChanged();
}

void TextField::setHeight(double h) {
  const double height = std::max(0.0, scaleY() != 0 ? h / std::fabs(scaleY()) : h);
  if (height == m_height) return;
  m_height = height;
  // The height is not among the layout options, so unlike a new width it needs no new layout.
  invalidate();
}

// --- Layout

const TextLayout& TextField::layout() const {
  // The cache is also stale once the font table's generation moves on, since the measurements may
  // then differ. The returned reference holds until the layout is next replaced.
  const unsigned fonts = FontTable::shared().generation();
  if (!m_layout || m_layoutFonts != fonts) {
    TextLayoutOptions options;
    options.width = std::max(0.0, m_width - 2 * kGutter);
    options.wordWrap = m_wordWrap;
    options.fitWidth = m_autoSize != TextFieldAutoSize::None && !m_wordWrap;
    options.password = m_password;
    // Paragraphs kept from a layout made with other fonts must not be reused.
    if (m_reusableFonts != fonts) m_reusable = {};
    m_layout = std::make_unique<TextLayout>(m_content, options, &m_reusable);
    m_layoutFonts = fonts;
  }
  return *m_layout;
}

void TextField::setContent(StyledText content) {
  // Setting equal content again keeps the layout and avoids a repaint.
  if (content == m_content) return;
  m_content = std::move(content);
  layoutChanged();
}

void TextField::layoutChanged() {
  // An empty text in between (a field cleared before its next text) keeps the paragraphs of
  // the text before it.
  if (TextLayout::Reusable given = TextLayout::release(std::move(m_layout)); !given.empty()) {
    m_reusable = std::move(given);
    m_reusableFonts = m_layoutFonts;
  }
  // The order matters: the old layout is already released, so applyAutoSize measures the new text.
  applyAutoSize();
  clampState();
  invalidate();
}

// Writes m_width and m_height directly, because setWidth would call layoutChanged and come back
// here. With word wrap the width stays as set and only the height follows the text.
void TextField::applyAutoSize() {
  if (m_autoSize == TextFieldAutoSize::None) return;
  const TextLayout& l = layout();
  m_height = l.textHeight() + 2 * kGutter;
  if (m_wordWrap) return;
  const double oldWidth = m_width;
  m_width = l.textWidth() + 2 * kGutter;
  // Positive when the box shrinks. From 100 to 60 the shift is 40: centring moves x by 20, keeping
  // the middle in place, and right alignment by 40, keeping the right edge. This counts in
  // unscaled units.
  const double shift = oldWidth - m_width;
  if (m_autoSize == TextFieldAutoSize::Center) setX(x() + shift / 2);
  if (m_autoSize == TextFieldAutoSize::Right) setX(x() + shift);
}

// Text may have become shorter, so stored positions are brought back into it. The value n itself
// is allowed, as the caret can stand behind the last character.
void TextField::clampState() {
  const int n = length();
  m_selBegin = std::clamp(m_selBegin, 0, n);
  m_selEnd = std::clamp(m_selEnd, 0, n);
  m_caret = std::clamp(m_caret, 0, n);
  m_anchor = std::clamp(m_anchor, 0, n);
}

// Vertical scrolling goes by whole lines, so the offset is the top of the first visible line.
double TextField::scrollTop() const {
  const auto& lines = layout().lines();
  const auto i = static_cast<std::size_t>(scrollV() - 1);
  return i < lines.size() ? lines[i].y : 0;
}

// Converts from the field's coordinates to the layout's, the reverse of the offset in
// getCharBoundaries.
double TextField::toTextX(double x) const { return x - kGutter + scrollH(); }
double TextField::toTextY(double y) const { return y - kGutter + scrollTop(); }

// --- Metrics

double TextField::textWidth() const { return layout().textWidth(); }
double TextField::textHeight() const { return layout().textHeight(); }
int TextField::numLines() const { return static_cast<int>(layout().lines().size()); }

TextLineMetrics TextField::getLineMetrics(int line) const {
  const auto& lines = layout().lines();
  if (line < 0 || static_cast<std::size_t>(line) >= lines.size()) return {};
  const TextLine& l = lines[static_cast<std::size_t>(line)];
  // The line height reported includes the leading, and x is moved into the field's coordinates.
  return {l.x + kGutter, l.width, l.height() + l.leading, l.ascent, l.descent, l.leading};
}

int TextField::getLineIndexOfChar(int index) const {
  if (index < 0 || index >= length()) return -1;
  return static_cast<int>(layout().lineIndexOf(static_cast<std::size_t>(index)));
}

std::optional<Rectangle> TextField::getCharBoundaries(int index) const {
  if (index < 0) return std::nullopt;
  auto r = layout().charBoundaries(static_cast<std::size_t>(index));
  // After scrolling, the rectangle may lie partly or wholly outside the box; callers such as
  // RichTextField check that themselves.
  if (r) r->offset(kGutter - scrollH(), kGutter - scrollTop());
  return r;
}

int TextField::getCharIndexAtPoint(double x, double y) const {
  auto i = layout().charIndexAtPoint(toTextX(x), toTextY(y));
  return i ? static_cast<int>(*i) : -1;
}

// --- Scrolling

int TextField::scrollV() const { return std::clamp(m_scrollV, 1, maxScrollV()); }

// Clamped on reading, like scrollV, because a stored offset can exceed the maximum once the text
// shrinks or the box grows.
double TextField::scrollH() const { return std::clamp(m_scrollH, 0.0, maxScrollH()); }

void TextField::setScrollV(int line) {
  m_scrollV = std::clamp(line, 1, maxScrollV());
  invalidate();
}

int TextField::maxScrollV() const {
  const auto& lines = layout().lines();
  const double view = m_height - 2 * kGutter;
  const double bottom = lines.back().y + lines.back().height();
  std::size_t first = 0;
  while (first + 1 < lines.size() && bottom - lines[first].y > view) ++first;
  return static_cast<int>(first) + 1;
}

int TextField::bottomScrollV() const {
  const auto& lines = layout().lines();
  const double limit = scrollTop() + m_height - 2 * kGutter;
  std::size_t last = static_cast<std::size_t>(scrollV() - 1);
  while (last + 1 < lines.size() && lines[last + 1].y + lines[last + 1].height() <= limit) ++last;
  return static_cast<int>(last) + 1;
}

void TextField::setScrollH(double px) {
  m_scrollH = std::clamp(px, 0.0, maxScrollH());
  invalidate();
}

double TextField::maxScrollH() const {
  return std::max(0.0, layout().textWidth() - (m_width - 2 * kGutter));
}

// --- Selection

void TextField::setSelection(int begin, int end) {
  const int n = length();
  begin = std::clamp(begin, 0, n);
  end = std::clamp(end, 0, n);
  // Anchor and caret keep the direction of the selection, while m_selBegin and m_selEnd are
  // ordered: (5, 2) puts the caret at 2 and selects [2, 5).
  m_anchor = begin;
  m_caret = end;
  m_selBegin = std::min(begin, end);
  m_selEnd = std::max(begin, end);
  invalidate();
}

bool TextField::hasFocus() const {
  Stage* s = stage();
  return s && s->focus().get() == this;
}

// --- Drawing

void TextField::paint(cairo_t* cr) const {
  cairo_save(cr);
  if (m_background) {
    cairo_rectangle(cr, 0, 0, m_width, m_height);
    setSource(cr, m_backgroundColor);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 0, m_width, m_height);
  // Keeps scrolled text, selection and caret inside the box until the restore below.
  cairo_clip(cr);
  const TextLayout& l = layout();
  const bool focused = hasFocus();
  // From here on drawing uses the layout's coordinates.
  cairo_translate(cr, kGutter - scrollH(), kGutter - scrollTop());
  if (focused && m_selEnd > m_selBegin && (m_selectable || m_type == TextFieldType::Input)) {
    // Filled before the text is drawn, so the highlight lies under the glyphs.
    setSource(cr, 0x3399FF, 0.5);
    for (const Rectangle& r : l.selectionRects(static_cast<std::size_t>(m_selBegin),
                                               static_cast<std::size_t>(m_selEnd))) {
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_fill(cr);
  }
  l.draw(cr, static_cast<std::size_t>(scrollV() - 1));
  // The caret shows only in a focused input field without a selected range.
  if (focused && m_type == TextFieldType::Input && m_selBegin == m_selEnd) {
    const Rectangle c = l.caretRect(static_cast<std::size_t>(m_caret));
    const TextFormat* f = m_content.formatAt(static_cast<std::size_t>(m_caret));
    setSource(cr, f ? f->color.value_or(0) : textColor());
    // A caret rectangle without height falls back to the default font size, so the caret stays
    // visible.
    cairo_rectangle(cr, c.x, c.y, 1, c.height > 0 ? c.height : m_defaultFormat.size.value_or(12));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (m_border) {
    // Drawn after the restore, so neither the clip nor the scroll offset affects it. The
    // half-pixel inset makes a line of width 1 cover whole pixels when the field is unscaled and
    // on the pixel grid.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, m_width - 1), std::max(0.0, m_height - 1));
    cairo_set_line_width(cr, 1);
    setSource(cr, m_borderColor);
    cairo_stroke(cr);
  }
}

// --- Display-list hooks

std::optional<Rectangle> TextField::contentBounds(bool) const {
  // The bounds are the box, whatever the extent of the text in it.
  return Rectangle{0, 0, m_width, m_height};
}

bool TextField::hitTestContent(double localX, double localY, bool) const {
  // The right and bottom edges are exclusive, so a field without width or height is not hit.
  return localX >= 0 && localY >= 0 && localX < m_width && localY < m_height;
}

bool TextField::takesFocusOnPress() const { return m_type == TextFieldType::Input || m_selectable; }

}  // namespace platform
