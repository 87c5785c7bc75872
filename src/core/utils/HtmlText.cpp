/*
 * Builds an HTML fragment by wrapping the text in one element after another, from the innermost
 * outwards.
 */
#include "core/utils/HtmlText.h"

#include <cstdio>

namespace core {

namespace {

// The leading blank lets attributes be appended directly after the element name or after each
// other. The value is not escaped, so a double quote in it would end the attribute early.
std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

}  // namespace

std::string HtmlText::hexColor(std::uint32_t color) {
  // A 32-bit value has at most 8 hex digits, so these and the terminator fit.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%x", color);
  return std::string("#") + digits;
}

std::string HtmlText::format(const std::string& text, std::uint32_t size, std::uint32_t color,
                             const std::string& font, bool bold, bool italic, bool underline,
                             const std::string& href, const std::string& align) {
  std::string html = text;
  if (bold) html = "<b>" + html + "</b>";
  if (italic) html = "<i>" + html + "</i>";
  if (underline) html = "<u>" + html + "</u>";
  std::string attributes;
  if (!font.empty()) attributes += attribute("font", font);
  // Size 0 leaves the attribute out, while the colour is written even when it is 0, as "#0".
  if (size > 0) attributes += attribute("size", std::to_string(size));
  attributes += attribute("color", hexColor(color));
  html = "<font" + attributes + ">" + html + "</font>";
  if (!href.empty()) html = "<a href=\"" + href + "\" target=\"_blank\">" + html + "</a>";
  if (!align.empty()) html = "<p align=\"" + align + "\">" + html + "</p>";
  return html;
}

}  // namespace core
