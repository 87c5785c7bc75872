#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace battle {

// How a battle report is shared: its address under the client base address and the parts of
// its chat message.
class WarShare {
 public:
  // The client base address + "client/war.php?w=" + kind + "&s=" + data + "&m=" + mission,
  // each value percent-encoded.
  static std::string reportUrl(std::string_view kind, std::string_view reportData, int missionId);
  // "[MSG1", "1", the data before its first "client", the last "/"-separated segment of what
  // follows it (up to the next "client"), the label, and the kind followed by "]"; the chat
  // joins them with "_".
  static std::vector<std::string> chatParts(std::string_view reportLabel,
                                            std::string_view reportData, std::string_view kind);
};

}  // namespace battle
