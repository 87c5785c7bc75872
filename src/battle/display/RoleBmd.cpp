/*
 * Reads a role's strips, facing and placing points from a text element and ties them to the sheet
 * picture they were checked against. read() tests each field as it fills a new object and returns
 * null at the first failure, so callers never see one half filled. load() takes both inputs from a
 * movie's classes and hands them to read().
 */
#include "battle/display/RoleBmd.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "battle/display/CustomFrameClip.h"
#include "platform/display/BitmapData.h"
#include "platform/formats/Xml.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/Movie.h"

namespace battle {

namespace {

// Sizes and offsets stay within the largest picture a movie may hold.
constexpr double kMaxSide = 16384;
constexpr double kMaxScale = 1000;
constexpr double kMaxRate = 1000;

// A number of the document: present, finite and within [low, high].
bool number(pugi::xml_node node, const char* name, double low, double high, double& out) {
  const std::string text = platform::Xml::attribute(node, name);
  // Needed because strtod reads nothing from an empty text and stops at its end, so a missing
  // attribute would pass the test below as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // The whole text must be used up: "12" passes, "12px" stops at the p and is refused.
  return end && *end == '\0' && std::isfinite(out) && out >= low && out <= high;
}

// A point written "x,y", each part within ±limit.
bool point(pugi::xml_node node, const char* name, double limit, platform::Point& out) {
  const std::string text = platform::Xml::attribute(node, name);
  const char* start = text.c_str();
  char* end = nullptr;
  out.x = std::strtod(start, &end);
  // For "10,-5" the first number stops at the comma and the second at the end. The test against
  // `start` catches a missing number, as in ",5" or "10,".
  if (end == start || *end != ',') return false;
  start = end + 1;
  out.y = std::strtod(start, &end);
  if (end == start || *end != '\0') return false;
  const auto within = [limit](double v) { return std::isfinite(v) && std::abs(v) <= limit; };
  return within(out.x) && within(out.y);
}

// A strip that lies inside the sheet, of at most as many cells as a clip plays.
bool strip(pugi::xml_node node, const platform::BitmapData& sheet, RoleBmd::Strip& out) {
  double action = 0;
  // The lower limit of 1 for the cell sizes also keeps the divisions below from dividing by zero.
  // A missing element fails at once.
  const bool ok = node && number(node, "minWidth", 1, kMaxSide, out.minWidth) &&
                  number(node, "minHeight", 1, kMaxSide, out.minHeight) &&
                  number(node, "maxWidth", 0, kMaxSide, out.maxWidth) &&
                  number(node, "maxHeight", 0, kMaxSide, out.maxHeight) &&
                  point(node, "clipOffset", kMaxSide, out.clipOffset) &&
                  point(node, "regPoint", kMaxSide, out.regPoint) &&
                  number(node, "action", 0, CustomFrameClip::MAX_FRAMES, action) &&
                  action == std::trunc(action) &&
                  number(node, "frameRate", 0, kMaxRate, out.frameRate);
  if (!ok) return false;
  out.action = static_cast<int>(action);
  // A 200 × 100 strip with cells of 60 × 50 gives 3 × 2 = 6 cells; a strip of size 0 gives none
  // and is accepted.
  const double cells =
      std::floor(out.maxWidth / out.minWidth) * std::floor(out.maxHeight / out.minHeight);
  // point() lets negative values through, which suits regPoint, so the offset's sign is tested
  // here. A strip may end exactly at the sheet's edge: offset 100 and width 200 fit a sheet 300
  // wide.
  return cells <= CustomFrameClip::MAX_FRAMES && out.clipOffset.x >= 0 && out.clipOffset.y >= 0 &&
         out.clipOffset.x + out.maxWidth <= sheet.width() &&
         out.clipOffset.y + out.maxHeight <= sheet.height();
}

}  // namespace

RoleBmdPtr RoleBmd::read(std::string_view text, platform::BitmapDataPtr sheet) {
  if (!sheet || text.size() > MAX_TEXT) return nullptr;
  const platform::Xml doc = platform::Xml::parse(text);
  const pugi::xml_node root = doc.root();
  if (!root || std::string_view(root.name()) != CLASS_NAME) return nullptr;
  RoleBmdPtr bmd(new RoleBmd);
  bmd->m_defaultFace = platform::Xml::attribute(root, "defaultFace");
  if (bmd->m_defaultFace != "left" && bmd->m_defaultFace != "right") return nullptr;
  if (!point(root, "bloodTroughPosition", kMaxSide, bmd->m_bloodTroughPosition) ||
      !point(root, "shadowScale", kMaxScale, bmd->m_shadowScale) ||
      !strip(root.child("standBy"), *sheet, bmd->m_standBy) ||
      !strip(root.child("attack"), *sheet, bmd->m_attack) ||
      !strip(root.child("attacked"), *sheet, bmd->m_attacked))
    return nullptr;
  // The only strip that may be absent; when it is there, it must be valid like the others or the
  // whole is refused.
  if (const pugi::xml_node skill = root.child("attack1")) {
    Strip attack1;
    if (!strip(skill, *sheet, attack1)) return nullptr;
    bmd->m_attack1 = attack1;
  }
  // Moved last, because the strips above are checked through `sheet`. Each object returned
  // therefore holds a sheet, which content() relies on.
  bmd->m_sheet = std::move(sheet);
  return bmd;
}

RoleBmdPtr RoleBmd::load(platform::Movie& movie) {
  const auto& domain = *movie.domain();
  if (!domain.hasDefinition(CLASS_NAME) || !domain.hasDefinition(SHEET_CLASS)) return nullptr;
  try {
    return read(movie.getText(CLASS_NAME), movie.getBitmapData(SHEET_CLASS));
  } catch (const std::invalid_argument&) {
    // One of the two classes is of another kind.
    return nullptr;
  }
}

// The caller gets a bitmap of its own, and the sheet held here is not handed out.
platform::BitmapDataPtr RoleBmd::content() const { return m_sheet->clone(); }

}  // namespace battle
