#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/QuestStore.h"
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
    std::int32_t develop = 0;  // the research state a shop list sends
  };

  // Gift-code results.
  static constexpr int CODE_REDEEMED = 1;
  static constexpr int CODE_USED = 2;
  static constexpr int CODE_UNKNOWN = 3;
  // The shops that no NPC keeps (request 305): the family shop and the active-value shop,
  // whose goods are priced in the month's active value.
  static constexpr int NO_NPC = 0;
  static constexpr int FAMILY_SHOP = 10;
  static constexpr int ACTIVE_SHOP = 8;
  static constexpr int MONEY_ACTIVE = 8;
  // The shop that the bag's shop button opens (request 133 with NPC -1), kept from the first
  // VIP level whose privileges hold it.
  static constexpr int BAG_NPC = -1;
  static constexpr int BAG_SHOP = 101;
  static constexpr int BAG_SHOP_VIP = 2;
  // The code that the table knows.
  static constexpr const char* GIFT_CODE = "VORN2026";

  // The NPC's events for a role with these quests: first the quests of the chain
  // (QuestStore::rules) that it gives or takes back, then its services; empty for an NPC the
  // table does not hold. A quest is acceptable (0) at its giver once the quest before it is
  // done and while its daily count is not reached; an accepted one is ready to hand in (2) at
  // its taker, since the stand-in quests carry no conditions, and under way (1) at a giver
  // that does not take it back. The family war's services follow the war's phase: the sign-up
  // while it is open, the war scene while a round is fought, the bets and the bracket at any
  // other time.
  static std::vector<Event> events(int npcId, const std::vector<StoredQuest>& quests, int warPhase);
  // The goods of a shop of an NPC, or of NO_NPC's and BAG_NPC's shops; none for a shop it does
  // not keep.
  static std::optional<std::vector<Good>> goods(int npcId, int shopId);

  // Reply 132: the NPC's event list.
  static platform::ByteArray eventList(int npcId, const std::vector<Event>& events);
  // Reply 134: the shop's contents, priced in that money kind (coins by default).
  static platform::ByteArray shopContents(int npcId, int shopId, const std::vector<Good>& goods,
                                          int moneyKind = 0);
  // The result of redeeming a code, remembering it among the used ones.
  static int redeem(const std::string& code, std::set<std::string>& used);
};

}  // namespace devserver
