#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ByteArray.h"

namespace devserver {

// The development server's NPCs, matching the stand-in configuration's `Npcs` rows: the
// events each offers, the goods of its shops and the gift codes it takes.
class NpcTable {
 public:
  struct Event {
    std::int32_t id;
    int kind;  // the NPC module's event kinds
    int status;
    const char* name;
  };
  struct Good {
    std::int32_t tableId;
    std::int32_t price;
    std::int32_t count;
  };

  // Gift-code results.
  static constexpr int CODE_REDEEMED = 1;
  static constexpr int CODE_USED = 2;
  static constexpr int CODE_UNKNOWN = 3;
  // The code that the table knows.
  static constexpr const char* GIFT_CODE = "VORN2026";

  // Empty for an NPC the table does not hold.
  static const std::vector<Event>& events(int npcId);
  // The goods of a shop of an NPC; none for a shop it does not keep.
  static std::optional<std::vector<Good>> goods(int npcId, int shopId);

  // Reply 132: the NPC's event list.
  static platform::ByteArray eventList(int npcId);
  // Reply 134: the shop's contents, priced in coins.
  static platform::ByteArray shopContents(int npcId, int shopId, const std::vector<Good>& goods);
  // The result of redeeming a code, remembering it among the used ones.
  static int redeem(const std::string& code, std::set<std::string>& used);
};

}  // namespace devserver
