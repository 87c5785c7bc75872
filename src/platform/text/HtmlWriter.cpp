/*
 * Turns styled text into HTML by cutting it at line breaks and passing each piece to
 * writeParagraph, which calls writeSpan for the part of each run that falls inside. All of them
 * append to one string handed down by reference. Unset font fields are written with fallbacks such
 * as size 12 and colour 0.
 */
#include "platform/text/HtmlWriter.h"

#include <cmath>
#include <cstdio>

#include "platform/text/HtmlEscape.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// Indexed by the numeric value of TextFormatAlign, so the order must follow that enum.
constexpr const char* kAlignNames[] = {"left", "center", "right", "justify"};

// Whole values print without a decimal point (12.0 gives "12"), others with six significant
// digits. The 1e15 bound keeps the cast to long long in range.
std::string number(double v) {
  char buf[32];
  if (std::floor(v) == v && std::fabs(v) < 1e15) {
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
  } else {
    std::snprintf(buf, sizeof buf, "%.6g", v);
  }
  return buf;
}

void writeSpan(std::string& out, std::u32string_view text, const TextFormat& f) {
  char color[16];
  std::snprintf(color, sizeof color, "#%06x", static_cast<unsigned>(f.color.value_or(0)));
  out += "<font face=\"" + escapeHtml(f.font.value_or("")) + "\" size=\"" +
         number(f.size.value_or(12)) + "\" color=\"" + color + "\" letterspacing=\"" +
         number(f.letterSpacing.value_or(0)) + "\">";
  const bool link = f.url && !f.url->empty();
  if (link) {
    out += "<a href=\"" + escapeHtml(*f.url) + "\" target=\"" + escapeHtml(f.target.value_or("")) +
           "\">";
  }
  if (f.bold.value_or(false)) out += "<b>";
  if (f.italic.value_or(false)) out += "<i>";
  if (f.underline.value_or(false)) out += "<u>";
  out += escapeHtml(toUtf8(text));
  if (f.underline.value_or(false)) out += "</u>";
  if (f.italic.value_or(false)) out += "</i>";
  if (f.bold.value_or(false)) out += "</b>";
  if (link) out += "</a>";
  out += "</font>";
}

void writeParagraph(std::string& out, const StyledText& text, std::size_t begin, std::size_t end) {
  const TextFormat* first = text.formatAt(begin);
  // An empty paragraph still has a format here: that of its line break or, at the end of the text,
  // of the last character.
  const TextFormat f = first ? *first : TextFormat{};
  std::string spacing;
  auto attr = [&](const char* name, const std::optional<double>& v) {
    if (v && *v != 0) spacing += std::string(" ") + name + "=\"" + number(*v) + "\"";
  };
  attr("leading", f.leading);
  attr("indent", f.indent);
  attr("leftmargin", f.leftMargin);
  attr("rightmargin", f.rightMargin);
  if (!spacing.empty()) out += "<textformat" + spacing + ">";
  out += "<p align=\"";
  out += kAlignNames[static_cast<int>(f.align.value_or(TextFormatAlign::Left))];
  out += "\">";
  for (const TextRun& r : text.runs()) {
    // Clips the run to the paragraph: a run [0, 10) in a paragraph [4, 8) writes characters 4 to
    // 7.
    const std::size_t a = std::max(r.begin, begin);
    const std::size_t b = std::min(r.end, end);
    if (a < b) writeSpan(out, std::u32string_view(text.text()).substr(a, b - a), r.format);
  }
  out += "</p>";
  if (!spacing.empty()) out += "</textformat>";
}

}  // namespace

std::string HtmlWriter::write(const StyledText& text) {
  std::string out;
  if (text.empty()) return out;
  const std::u32string& t = text.text();
  std::size_t begin = 0;
  while (true) {
    const std::size_t nl = t.find(U'\n', begin);
    const std::size_t end = nl == std::u32string::npos ? t.size() : nl;
    writeParagraph(out, text, begin, end);
    if (nl == std::u32string::npos) break;
    // A break at the very end leaves begin at the text's size, so "a\n" writes a second, empty
    // paragraph.
    begin = nl + 1;
  }
  return out;
}

}  // namespace platform
