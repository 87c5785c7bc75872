/*
 * Turns incoming positions into scene pixels, builds the coloured HTML labels and fills the mount
 * fields of a figure record. A mount change takes two calls in order: setMount stores only the id,
 * and setAvatar then copies the matching table row into the record. signHash joins the resulting
 * mount texts with the sign and the states, so it shows a new mount only after setAvatar.
 */
#include "character/PlayerInfo.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/protocols/DataUtils.h"
#include "platform/text/HtmlEscape.h"
#include "scene/MapStatic.h"

namespace character {

namespace {

struct MountLook {
  int id;
  const char* sign2;
  int speed;
  int offY1;
  int offY2;
  int showType;
};

constexpr MountLook kMounts[] = {
    {32, "cloud", 40, 21, -38, 1},     {1008, "feijian", 80, 21, -43, 1},
    {1192, "zumo", 100, 21, -95, 1},   {1195, "zumo2", 100, 21, -95, 1},
    {1094, "cloud2", 100, 21, -50, 1}, {1055, "BaiHu", 100, 0, 0, 2},
    {1177, "LingYu", 100, 0, 0, 2},    {1196, "mount_fenleiyi_", 150, 0, 0, 3},
};

// Positions from the wire may be any float: one that is no number stands at 0, and one past
// the integer range at its end.
int scaled(double designUnits) {
  // NaN would pass through the clamp unchanged, and converting it to int is undefined.
  if (std::isnan(designUnits)) return 0;
  const double scene = std::trunc(std::trunc(designUnits) * scene::MapStatic::Scale);
  // The clamp works on doubles because the cast of an out-of-range value is undefined. With a
  // Scale of 0.5, 101.9 would be cut to 101, scaled to 50.5 and cut to 50.
  return static_cast<int>(std::clamp(scene, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

std::string hex(std::uint32_t colour) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  // The lowest digit comes out first, so each one goes in front; testing at the end lets 0 give
  // "0".
  do {
    text.insert(text.begin(), kDigits[colour & 0xF]);
    colour >>= 4;
  } while (colour != 0);
  return text;
}

std::string font(std::uint32_t colour, const std::string& text) {
  return "<font size='13' color='#" + hex(colour) + "'>" + text + "</font>";
}

}  // namespace

PlayerInfo::PlayerInfo(bool isMine)
    : isMine(isMine), nameColor(isMine ? MINE_NAME_COLOR : NAME_COLOR) {}

void PlayerInfo::setX(double designUnits) { _x = scaled(designUnits); }

void PlayerInfo::setY(double designUnits) { _y = scaled(designUnits); }

std::string PlayerInfo::signHash() const {
  return sign2 + action2 + sign + std::to_string(state) + std::to_string(practice);
}

std::string PlayerInfo::nameHtml() const { return font(nameColor, platform::escapeHtml(name)); }

std::string PlayerInfo::factionNameHtml() const {
  if (factionId == core::DataUtils::GUID_INVALID) return "";
  return "<br>" + font(factionColor, "【" + platform::escapeHtml(factionName) + "】");
}

void PlayerInfo::setAvatar(int lookId) {
  itemId2 = lookId;
  updateMount();
}

void PlayerInfo::updateMount() {
  // Reset first, so an id without a table row leaves nothing of the previous mount. Id 1008 then
  // gives "feijian", speed 80, offsets 21 and -43, showType 1.
  sign2.clear();
  speed = 0;
  offY1 = 0;
  offY2 = 0;
  showType = 0;
  for (const MountLook& look : kMounts) {
    if (look.id != itemId1) continue;
    sign2 = look.sign2;
    speed = look.speed;
    offY1 = look.offY1;
    offY2 = look.offY2;
    showType = look.showType;
  }
  action2 = scene::MapStatic::STAND;
}

}  // namespace character
