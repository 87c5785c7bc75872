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
  if (!end || *end != '\0' || !std::isfinite(value)) return 0;
  return value;
}

int whole(pugi::xml_node node, const char* name) {
  const double value = std::trunc(number(node, name));
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(value, lo, hi));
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
  header.X = whole(node, "X");
  header.Y = whole(node, "Y");
  header.NameX = whole(node, "NameX");
  header.NameY = whole(node, "NameY");
  header.shadowX = number(node, "shadowX");
  header.shadowY = number(node, "shadowY");
  header.hitWidth = whole(node, "hitWidth");
  header.hitHeight = whole(node, "hitHeight");
  header.Time = whole(node, "Time");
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
  if (!(cells.width >= 1) || !(cells.height >= 1)) return {};
  const double fit = std::floor(bitmapWidth / cells.width);
  cells.count = static_cast<int>(std::clamp(double(Frame), 0.0, fit));
  return cells;
}

}  // namespace scene
