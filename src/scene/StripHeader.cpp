/*
 * Reads a strip's XML header into numbers and works out which cells a bitmap holds by them. read()
 * takes the attributes through number(), whole() and offset(), which turn bad text into 0 and
 * bound the integers. Width, Height and Frame are not yet measured against a bitmap there;
 * cellsIn() does that once its size is known.
 */
#include "scene/StripHeader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/formats/Xml.h"

namespace scene {

namespace {

// A number as the header's texts write it; 0 for text that is none, or not finite.
double number(pugi::xml_node node, const char* name) {
  const std::string text = platform::Xml::attribute(node, name);
  if (text.empty()) return 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // The number must fill the text up to trailing blanks: "12 " reads 12, but "12px" reads 0.
  if (!end || *end != '\0' || !std::isfinite(value)) return 0;
  return value;
}

int whole(pugi::xml_node node, const char* name, double limit = std::numeric_limits<int>::max()) {
  const double value = std::trunc(number(node, name));
  // Clamped before the cast, because converting a double outside the range of int is undefined
  // behaviour.
  return static_cast<int>(std::clamp(value, -limit, limit));
}

// Offsets and sizes in pixels, bounded so that the figure's sums of them cannot overflow.
int offset(pugi::xml_node node, const char* name) {
  return whole(node, name, StripHeader::MAX_OFFSET);
}

}  // namespace

std::optional<StripHeader> StripHeader::read(std::string_view text) {
  if (text.size() > MAX_TEXT) return std::nullopt;
  platform::Xml doc = platform::Xml::parse(text);
  pugi::xml_node node = doc.root();
  if (!node) return std::nullopt;
  StripHeader header;
  header.dir = whole(node, "dir");
  header.Width = number(node, "Width");
  header.Height = number(node, "Height");
  header.Frame = whole(node, "Frame");
  header.X = offset(node, "X");
  header.Y = offset(node, "Y");
  header.NameX = offset(node, "NameX");
  header.NameY = offset(node, "NameY");
  header.shadowX = number(node, "shadowX");
  header.shadowY = number(node, "shadowY");
  header.hitWidth = offset(node, "hitWidth");
  header.hitHeight = offset(node, "hitHeight");
  header.Time = whole(node, "Time");
  // Comes after `dir` has been read above; from here on the element no longer has it.
  node.remove_attribute("dir");
  node.remove_attribute("speed");
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  header.xml = out.str();
  return header;
}

StripHeader::Cells StripHeader::cellsIn(int bitmapWidth, int bitmapHeight, bool whole) const {
  Cells cells;
  cells.width = std::min(whole ? std::trunc(Width) : Width, double(std::max(bitmapWidth, 0)));
  cells.height = std::min(whole ? std::trunc(Height) : Height, double(std::max(bitmapHeight, 0)));
  // Written as negated comparisons so that a NaN size is refused too; past this point the division
  // has a divisor of at least 1.
  if (!(cells.width >= 1) || !(cells.height >= 1)) return {};
  const double fit = std::floor(bitmapWidth / cells.width);
  // A bitmap 100 wide with cells 30 wide fits 3, so a Frame of 8 gives 3 and a negative Frame
  // gives 0.
  cells.count = static_cast<int>(std::clamp(double(Frame), 0.0, fit));
  return cells;
}

}  // namespace scene
