// The dragon caves: the cave list, opening and entering caves, attacks paid in ingots or
// items with their drops, picking drops into the bag, and the dragon king that some attacks
// bring; and the handler entries of the dice board (GameSessionBoard.cpp).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "character/PlayerDetailAttrEnum.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/LootStore.h"
#include "loot/Mod_Chess.h"
#include "loot/Mod_Dragon.h"
#include "platform/core/ByteArray.h"

namespace devserver {

using core::DataUtils;
using loot::Mod_Dragon;

namespace {

// Operations of the request and the result codes of the operation result push.
enum Operation { kAsk, kOpen, kEnter, kAttack, kPick, kEnterKing, kLeaveKing, kAttackKing };
constexpr int kFail = 0;
constexpr int kOpened = 1;
constexpr int kHumanLevelFail = 3;
constexpr int kMoneyShort = 4;
constexpr int kAlreadyOpen = 5;
constexpr int kEntered = 6;
constexpr int kNotOpen = 7;
constexpr int kAttacked = 9;
constexpr int kNoSuchStyle = 10;
constexpr int kIngotsShort = 11;
constexpr int kBagFull = 12;
constexpr int kCriticalKill = 13;
constexpr int kKingDead = 14;
constexpr int kKingEntered = 15;
constexpr int kKingAttacked = 16;
constexpr int kKingLeft = 17;
constexpr int kKingAppears = 18;
constexpr int kKingKilled = 19;
constexpr int kItemsShort = 20;
// Indexed by Operation, so its order must follow the enumeration: picking takes two parameters,
// opening, entering and both attacks take one, the rest none. A new operation needs an entry here
// too.
constexpr int kParameterCount[] = {0, 1, 1, 1, 2, 0, 0, 1};
// Every fourth attack brings the king when none is there; every third kill of a little dragon
// is a critical one.
constexpr int kKingEvery = 4;
constexpr int kCriticalEvery = 3;
constexpr int kAwardSlots = 6;
constexpr std::size_t kNameBytes = 32;

// COMMON_ACTION read as plain ints: the generic list reader gives one record per int.
const core::ActionRecord kDragonInts = [] {
  // The request layout alone is changed on this copy; the handler table still takes the protocol
  // number from Mod_Dragon::COMMON_ACTION.
  core::ActionRecord record = Mod_Dragon::COMMON_ACTION;
  record.request = {DataUtils::list({DataUtils::IntUtil})};
  return record;
}();

// Hands out an empty body already set to little endian; every push of the caves starts from it, so
// no method can forget the byte order.
platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

// The hurt of an attack: from the least to the most, stepping by the attack count.
int hurtOf(const LootStore::Style& style, int attack) {
  // Both ends of the range can occur, hence the + 1, and the lower bound of 1 keeps the remainder
  // below from dividing by zero. With hurts from 10 to 19 the span is 10: attack 3 gives 10 + 111
  // % 10 = 11, attack 4 gives 10 + 148 % 10 = 18.
  const int span = std::max(1, style.maxHurt - style.minHurt + 1);
  return style.minHurt + (attack * 37) % span;
}

}  // namespace

// Besides the caves' single request, this registers the four requests of the dice board, each read
// with its module's own layout.
std::map<int, GameSession::Handler> GameSession::lootHandlers() {
  using loot::Mod_Chess;
  return {
      {Mod_Dragon::COMMON_ACTION.protocol_req, {&kDragonInts, {}, &GameSession::onDragonAction}},
      {Mod_Chess::REQUEST_ENTER.protocol_req, {&Mod_Chess::REQUEST_ENTER, {}, &GameSession::onChessEnter}},
      {Mod_Chess::REQUEST_RANDOM.protocol_req, {&Mod_Chess::REQUEST_RANDOM, {}, &GameSession::onChessThrow}},
      {Mod_Chess::REQUEST_MOVE_RESULT.protocol_req,
       {&Mod_Chess::REQUEST_MOVE_RESULT, {}, &GameSession::onChessMoveResult}},
      {Mod_Chess::BUY_POINT.protocol_req, {&Mod_Chess::BUY_POINT, {}, &GameSession::onChessBuyPoint}},
  };
}

// Unwraps the integers, checks their number against the operation and hands over to one method per
// operation. The first integer is the operation, the rest its parameters.
void GameSession::onDragonAction(const core::ValueList& values) {
  const std::string name = describe(Mod_Dragon::COMMON_ACTION);
  if (m_role.empty()) return log("refused " + name + ": no role");
  std::vector<int> ints;
  for (const core::Value& record : values.at(0).asList()) {
    ints.push_back(static_cast<int>(record.asList().at(0).asInt()));
  }
  // The order matters: the list must not be empty before ints[0] is read, and ints[0] must be in
  // range before it indexes kParameterCount. Picking a drop, for example, needs 1 + 2 = 3
  // integers.
  if (ints.empty() || ints[0] < kAsk || ints[0] > kAttackKing ||
      ints.size() != 1 + static_cast<std::size_t>(kParameterCount[ints[0]])) {
    return log("refused " + name + ": " + std::to_string(ints.size() * 4) + " bytes");
  }
  switch (ints[0]) {
    case kAsk:
      log("answered " + name + ": the cave list");
      return sendCaveList();
    case kOpen:
      return openCave(ints[1]);
    case kEnter:
      return enterCave(ints[1]);
    case kAttack:
      return attackDragon(ints[1]);
    case kPick:
      return pickDrop(ints[1], ints[2]);
    case kEnterKing:
      // The king exists only in this session's m_dragonKing and m_kingHp; without one, entering is
      // answered like a fight already over.
      if (!m_dragonKing) return sendDragonResult(kKingDead, 0);
      log("answered " + name + ": the king's cave");
      sendDragonResult(kKingEntered, 0);
      return sendKingHp();
    case kLeaveKing:
      log("answered " + name + ": left the king's cave");
      return sendDragonResult(kKingLeft, 0);
    // The range check leaves only kAttackKing for this branch.
    default:
      return attackKing(ints[1]);
  }
}

void GameSession::sendDragonResult(int code, int parameter) {
  platform::ByteArray body = littleEndian();
  body.writeInt(code);
  body.writeInt(parameter);
  sendFrame(Mod_Dragon::OPER_RESULT.protocol_res, body);
}

void GameSession::sendCaveList() {
  LootStore& loot = m_accounts.loot();
  const auto opened = loot.opened(m_role);
  const int current = loot.current(m_role);
  // State and hit points are given for the current cave alone; the other caves show only whether
  // they are open.
  const LootStore::Dragon dragon = loot.dragon(m_role, current);
  platform::ByteArray body = littleEndian();
  body.writeInt(0);
  for (const bool open : opened) body.writeInt(open ? 1 : 0);
  // The client's list has ten places, so zeros fill those beyond the caves that exist and
  // `current` keeps its position.
  for (int unused = LootStore::CAVES + 1; unused <= 10; ++unused) body.writeInt(0);
  body.writeInt(current);
  body.writeInt(dragon.state);
  body.writeInt(dragon.hp);
  sendFrame(Mod_Dragon::UPDATE_CAVE_LIST.protocol_res, body);
}

void GameSession::sendFightResult(int level) {
  // Read back from the store, so a changed dragon must be saved before this is called.
  const LootStore::Dragon dragon = m_accounts.loot().dragon(m_role, level);
  platform::ByteArray body = littleEndian();
  body.writeInt(level);
  body.writeInt(dragon.state);
  body.writeInt(dragon.hp);
  sendFrame(Mod_Dragon::FIGHT_RESULT.protocol_res, body);
}

void GameSession::sendDropList() {
  platform::ByteArray body = littleEndian();
  // Empty slots are written as well, with -1 for the item, because the position in this list is
  // the slot number that pickDrop() later receives.
  for (const LootStore::Drop& drop : m_accounts.loot().drops(m_role)) {
    body.writeInt(drop.tableId < 0 ? -1 : 0);
    body.writeInt(drop.tableId);
    body.writeInt(drop.count);
  }
  sendFrame(Mod_Dragon::UPDATE_DROP_LIST.protocol_res, body);
}

void GameSession::sendDropMessage(int owner, const std::vector<int>& items) {
  platform::ByteArray body = littleEndian();
  body.writeInt(owner);
  body.writeInt(0);
  DataUtils::write(DataUtils::GuidUtil, m_role, body);
  std::string name = roleName().substr(0, kNameBytes);
  // Cut to 32 bytes above and padded with zeros here, the name always fills its fixed place in the
  // record.
  name.resize(kNameBytes, '\0');
  body.writeBytes(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
  // Six award places are always written; those beyond the given items carry -1 and a count of 0.
  for (int slot = 0; slot < kAwardSlots; ++slot) {
    const bool filled = slot < static_cast<int>(items.size());
    body.writeInt(0);
    body.writeInt(filled ? items[static_cast<std::size_t>(slot)] : -1);
    body.writeInt(filled ? 1 : 0);
  }
  sendFrame(Mod_Dragon::UPDATE_DROP_MSG.protocol_res, body);
}

void GameSession::sendKingHp() {
  platform::ByteArray body = littleEndian();
  body.writeInt(m_kingHp);
  sendFrame(Mod_Dragon::UPDATE_KING_HP.protocol_res, body);
}

// Checks the level, an earlier opening, the role's level and the price in that order, and takes
// the payment only when all of them pass.
void GameSession::openCave(int level) {
  const std::string name = describe(Mod_Dragon::COMMON_ACTION);
  const LootStore::Cave* cave = LootStore::cave(level);
  // An unknown level ends here, before level - 1 is used as an index into the opened caves.
  if (cave == nullptr) return sendDragonResult(kFail, 0);
  LootStore& loot = m_accounts.loot();
  if (loot.opened(m_role)[static_cast<std::size_t>(level - 1)]) {
    return sendDragonResult(kAlreadyOpen, level);
  }
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.level < cave->openLevel) return sendDragonResult(kHumanLevelFail, level);
  using Attr = character::PlayerDetailAttrEnum;
  // Points at the balance inside the local copy that the cave's cost type names: 0 for silver, 1
  // for ingots. For any other type it is null, and the cave is opened without payment.
  std::int64_t* purse = cave->costType == 0 ? &stats.silver
                        : cave->costType == 1 ? &stats.ingots
                                              : nullptr;
  if (purse != nullptr && *purse < cave->cost) {
    log("refused " + name + ": cave " + std::to_string(level) + " costs " +
        std::to_string(cave->cost));
    return sendDragonResult(kMoneyShort, level);
  }
  if (purse != nullptr) {
    *purse -= cave->cost;
    // Saves the copy that was just charged through the pointer; only the balance that changed is
    // then pushed.
    m_accounts.setStats(m_role, stats);
    sendOwnDelta({cave->costType == 0
                      ? character::PlayerDetailDelta::Attr{Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver}
                      : character::PlayerDetailDelta::Attr{Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  }
  loot.open(m_role, level);
  log("answered " + name + ": opened cave " + std::to_string(level));
  sendDragonResult(kOpened, level);
}

void GameSession::enterCave(int level) {
  const std::string name = describe(Mod_Dragon::COMMON_ACTION);
  LootStore& loot = m_accounts.loot();
  if (LootStore::cave(level) == nullptr) return sendDragonResult(kFail, 0);
  // The first cave is the one every role stands in at first.
  if (level != 1 && !loot.opened(m_role)[static_cast<std::size_t>(level - 1)]) {
    log("refused " + name + ": cave " + std::to_string(level) + " is not open");
    return sendDragonResult(kNotOpen, level);
  }
  // The cave becomes current before the pushes, since later attacks name no cave and use the
  // stored one.
  loot.setCurrent(m_role, level);
  log("answered " + name + ": entered cave " + std::to_string(level));
  sendFightResult(level);
  sendDragonResult(kEntered, level);
  sendDropList();
}

// Takes the price of an attack, in ingots or items, and returns whether it was paid. On failure it
// has already sent the matching result code and taken nothing, so the callers only log.
bool GameSession::payDragonStyle(const LootStore::Style& style) {
  using Attr = character::PlayerDetailAttrEnum;
  if (style.payType == LootStore::INGOTS) {
    RoleStats stats = m_accounts.stats(m_role);
    if (stats.ingots < style.payValue) {
      sendDragonResult(kIngotsShort, 0);
      return false;
    }
    stats.ingots -= style.payValue;
    m_accounts.setStats(m_role, stats);
    sendOwnDelta({{Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
    return true;
  }
  ItemStore& items = m_accounts.items();
  std::vector<StoredItem> held;
  int count = 0;
  // The bag is listed before the warehouse, so its stacks are used up first. All stacks are
  // gathered and counted before any is touched, which keeps a short payment from taking part of
  // the items.
  for (const int container : {ItemStore::BAG, ItemStore::WAREHOUSE}) {
    for (const StoredItem& item : items.list(m_role, container)) {
      if (item.tableId != style.payValue) continue;
      held.push_back(item);
      count += item.count;
    }
  }
  if (count < style.payCount) {
    sendDragonResult(kItemsShort, 0);
    return false;
  }
  int left = style.payCount;
  for (StoredItem item : held) {
    if (left == 0) break;
    // For a price of 5 with stacks of 3 and 4, the first gives 3 and is removed, the second gives
    // 2 and is stored again with 2 left.
    const int taken = std::min(left, item.count);
    left -= taken;
    item.count -= taken;
    if (item.count == 0) {
      items.remove(m_role, item.container, item.slot);
    } else {
      items.put(m_role, item);
    }
  }
  sendContainer(ItemStore::BAG);
  sendContainer(ItemStore::WAREHOUSE);
  return true;
}

// One attack: check the style, take the price, hurt the dragon, hand out drops and perhaps bring
// the king. The stored attack count decides hurt, critical kill, drops and king, so the same count
// gives the same outcome.
void GameSession::attackDragon(int styleId) {
  const std::string name = describe(Mod_Dragon::COMMON_ACTION);
  LootStore& loot = m_accounts.loot();
  const int level = loot.current(m_role);
  const LootStore::Cave* cave = LootStore::cave(level);
  LootStore::Dragon dragon = loot.dragon(m_role, level);
  // Big and little dragons accept different styles, so a style the client still shows for the
  // dragon just killed is refused.
  const std::vector<int>& styles = dragon.state == LootStore::BIG ? cave->bigStyles : cave->littleStyles;
  const LootStore::Style* style = LootStore::style(styleId);
  if (style == nullptr || std::find(styles.begin(), styles.end(), styleId) == styles.end()) {
    log("refused " + name + ": style " + std::to_string(styleId) + " against this dragon");
    return sendDragonResult(kNoSuchStyle, 0);
  }
  // Paid before the attack is counted: a refused attack neither moves the count on nor changes the
  // next outcome.
  if (!payDragonStyle(*style)) return log("refused " + name + ": the price of style " + std::to_string(styleId));
  const int attack = loot.countAttack(m_role);
  dragon.hp -= hurtOf(*style, attack);
  bool critical = false;
  if (dragon.hp <= 0) {
    // Decided by the number of the attack that kills, not by a count of kills: attack 9 is
    // critical, attack 10 is not. It must come before the next statement, which replaces the
    // dragon's state.
    critical = dragon.state == LootStore::LITTLE && (attack % kCriticalEvery) == 0;
    // Little and big dragons alternate. The new one starts with full hit points, so hurt beyond
    // the old one's rest is not carried over.
    dragon = dragon.state == LootStore::LITTLE ? LootStore::Dragon{LootStore::BIG, cave->bigHp}
                                               : LootStore::Dragon{LootStore::LITTLE, cave->littleHp};
  }
  loot.setDragon(m_role, level, dragon);
  // The drops fill the first free slots; a full list keeps what it has.
  auto drops = loot.drops(m_role);
  std::vector<int> dropped;
  for (int i = 0; i < style->dropCount; ++i) {
    // The attack count sets the starting place and the list wraps around: with five possible drops
    // and attack 7, three drops are the entries 2, 3 and 4.
    const int tableId = style->drops[static_cast<std::size_t>((attack + i) % style->drops.size())];
    const auto free = std::find_if(drops.begin(), drops.end(),
                                   [](const LootStore::Drop& drop) { return drop.tableId < 0; });
    if (free == drops.end()) break;
    *free = {tableId, 1};
    // The slot is already filled in the local list, so the next round looks past it; this stores
    // the same change.
    loot.setDrop(m_role, static_cast<int>(free - drops.begin()), *free);
    if (dropped.size() < static_cast<std::size_t>(kAwardSlots)) dropped.push_back(tableId);
  }
  log("answered " + name + ": style " + std::to_string(styleId) + " in cave " +
      std::to_string(level) + ", " + std::to_string(dropped.size()) + " drops");
  sendFightResult(level);
  sendDragonResult(kAttacked, 0);
  sendDropMessage(0, dropped);
  sendDropList();
  // Sent in addition to the ordinary attack result, not in place of it.
  if (critical) sendDragonResult(kCriticalKill, 0);
  // The king comes on attacks whose number divides by 4, and not while one is present, so his hit
  // points are not refilled in the middle of a fight.
  if (!m_dragonKing && attack % kKingEvery == 0) {
    m_dragonKing = true;
    m_kingHp = LootStore::kingHp();
    sendDragonResult(kKingAppears, 0);
  }
}

void GameSession::attackKing(int styleId) {
  const std::string name = describe(Mod_Dragon::COMMON_ACTION);
  const auto& styles = LootStore::kingStyles();
  const LootStore::Style* style = LootStore::style(styleId);
  // Tested before the payment, so an attack on a king who is gone costs nothing.
  if (!m_dragonKing) return sendDragonResult(kKingDead, 0);
  if (style == nullptr || std::find(styles.begin(), styles.end(), styleId) == styles.end()) {
    return sendDragonResult(kNoSuchStyle, 0);
  }
  if (!payDragonStyle(*style)) return log("refused " + name + ": the price of style " + std::to_string(styleId));
  // The count is shared with attacks on the dragons, so a blow against the king also moves on
  // their critical kills, drops and the king's next coming.
  const int attack = m_accounts.loot().countAttack(m_role);
  // Held at 0, so the client never sees negative hit points and the test for exactly 0 below
  // catches a blow larger than the rest.
  m_kingHp = std::max(0, m_kingHp - hurtOf(*style, attack));
  log("answered " + name + ": the king at " + std::to_string(m_kingHp));
  sendKingHp();
  sendDragonResult(kKingAttacked, 0);
  if (m_kingHp == 0) {
    // Clearing the flag lets a later attack in the caves bring a new king.
    m_dragonKing = false;
    sendDragonResult(kKingKilled, 0);
  }
}

void GameSession::pickDrop(int tableId, int slot) {
  const std::string name = describe(Mod_Dragon::COMMON_ACTION);
  LootStore& loot = m_accounts.loot();
  if (slot < 0 || slot >= LootStore::DROP_SLOTS) return log("refused " + name + ": slot " + std::to_string(slot));
  const LootStore::Drop drop = loot.drops(m_role)[static_cast<std::size_t>(slot)];
  // The client names item and slot together, so a request from an outdated list is refused. The
  // test for a negative id comes first: naming -1 on an empty slot matches the slot but still
  // picks nothing.
  if (drop.tableId < 0 || drop.tableId != tableId) {
    return log("refused " + name + ": slot " + std::to_string(slot) + " holds no " +
               std::to_string(tableId));
  }
  ItemStore& items = m_accounts.items();
  // With no free place in the bag the drop stays in its slot and can be picked later.
  const int free = items.firstFree(m_role, ItemStore::BAG);
  if (free < 0) return sendDragonResult(kBagFull, 0);
  // The item always takes a bag slot of its own under a new guid; it is not added to a stack
  // already there.
  items.put(m_role, {ItemStore::BAG, free, m_accounts.newGuid(), tableId, drop.count, 0});
  // A default drop empties the slot for the next attack, and only this slot, so the others keep
  // their numbers.
  loot.setDrop(m_role, slot, {});
  log("answered " + name + ": " + std::to_string(tableId) + " of slot " + std::to_string(slot) +
      " into bag slot " + std::to_string(free));
  sendDropList();
  sendContainer(ItemStore::BAG);
}

}  // namespace devserver
