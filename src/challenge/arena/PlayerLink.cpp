/*
 * Builds a player's name as HTML, with a menu link only when the GUID is valid.
 */
#include "challenge/arena/PlayerLink.h"

#include <algorithm>

#include "core/protocols/DataUtils.h"
#include "core/utils/HtmlText.h"
#include "platform/text/HtmlEscape.h"

namespace challenge::arena {

namespace {

constexpr std::uint32_t kNameColor = 0xFFCC99;
constexpr std::uint32_t kNameSize = 14;
// The purpose of the player menu that an arena name opens.
constexpr const char* kSuperSportPurpose = "0";

}  // namespace

std::string playerLink(const std::string& guid, const std::string& name, bool bold) {
  const std::string shown = platform::escapeHtml(name);
  // An invalid GUID still shows the name, just without underline or link.
  if (!core::DataUtils::isGuid(guid)) {
    return core::HtmlText::format(shown, kNameSize, kNameColor, "", bold);
  }
  std::string target = name;
  // Only the target is stripped: "a_b" is shown whole but linked as "ab". Quotes go before
  // escaping, while they are still single characters.
  std::erase_if(target, [](char c) { return c == '_' || c == '"' || c == '\''; });
  const std::string href = "event:PlayerSuperSport_" + guid + "_" + platform::escapeHtml(target) +
                           "_" + kSuperSportPurpose;
  return core::HtmlText::format(shown, kNameSize, kNameColor, "", bold, false, true, href);
}

}  // namespace challenge::arena
