/*
 * Builds the address of a battle report and the parts of its chat message from plain text, keeping
 * no state between calls.
 */
#include "battle/WarShare.h"

#include "launcher/URI.h"
#include "platform/net/URLRequest.h"

namespace battle {

namespace {

constexpr std::string_view kClient = "client";

std::string encoded(std::string_view value) {
  return platform::URLRequest::encode(std::string(value));
}

}  // namespace

std::string WarShare::reportUrl(std::string_view kind, std::string_view reportData, int missionId) {
  return launcher::URI::clientUrl() + "client/war.php?w=" + encoded(kind) +
         "&s=" + encoded(reportData) + "&m=" + encoded(std::to_string(missionId));
}

std::vector<std::string> WarShare::chatParts(std::string_view reportLabel,
                                             std::string_view reportData, std::string_view kind) {
  // For "a/client/x/7" the part before is "a/", the part after is "/x/7" and the segment is "7".
  // Without "client" the search gives npos, so the whole text counts as before and the segment is
  // empty.
  const std::size_t first = reportData.find(kClient);
  const std::string_view before = reportData.substr(0, first);
  std::string_view after;
  if (first != std::string_view::npos) {
    after = reportData.substr(first + kClient.size());
    // With no second "client" the length is npos, which keeps the rest.
    after = after.substr(0, after.find(kClient));
  }
  const std::size_t slash = after.rfind('/');
  const std::string_view segment =
      slash == std::string_view::npos ? after : after.substr(slash + 1);
  return {"[MSG1",
          "1",
          std::string(before),
          std::string(segment),
          std::string(reportLabel),
          std::string(kind) + "]"};
}

}  // namespace battle
