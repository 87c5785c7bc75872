/*
 * Keeps the room on show for the current run and answers questions about it: which prizes it
 * holds, which card revealed which prize, whether the next flip is free, and what was won. Three
 * push readers change that state; the static queries read it through room(), so they need no
 * instance. Cards do not hold prizes themselves: a card holds an index into the prize list, and
 * GetCurRoomCardData joins the two. The readers take in their whole body before they touch the
 * state, and that order must be kept.
 */
#include "fatecard/room/SwapcardData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "commerce/ShopEnum.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "fatecard/PaiRandType.h"
#include "fatecard/SpecialIconsType.h"
#include "items/ItemBasicLang.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "platform/core/ByteArray.h"
#include "platform/text/HtmlEscape.h"

namespace fatecard {

namespace {

constexpr int kCells = SwapcardData::MAX_PAI_RAND_CELL_COUNT;
constexpr int kChipItem = 12030001;
constexpr int kChipIcon = 12030103;

// The room on show as InitRoom leaves it: no data, every card at prize 0, nothing won.
struct RoomState {
  // This flag and the upgrade item are written through the references their accessors return; no
  // push reader here touches them.
  bool unTipCheckedEnterRoom = false;
  int upGradeItemId = 0;
  int current_room = 0;
  int current_room_item = 0;
  int room_flag = 0;
  int room_used_freeFlipCardNum = 0;
  std::array<SwapcardData::PrizeSlot, kCells> prizes{};
  // Zero is a prize index, not the face-down mark -1. Before the first deal IsOpenAll therefore
  // answers true, while GetCurRoomCardData still shows no card because prize slot 0 is empty.
  std::array<int, kCells> cards{};
  std::array<items::ItemPtr, SwapcardData::MAX_MINGHUN_COUNT> won{};
};

// The one way to the state. It hangs on the current run context, so two runs do not share a room
// and a SwapcardData object carries none of it.
RoomState& room() { return core::RunContext::current().get<RoomState>(); }

bool isPrizeIndex(int index) { return index >= 0 && index < kCells; }

using Deal = std::array<std::pair<SwapcardData::Prize, int>, kCells>;

// Twelve {prize kind, prize value, prize index of card k}.
Deal readDeal(platform::ByteArray& body) {
  // Filled as a local of 36 ints in all, so a body that ends midway has changed nothing in the
  // room.
  Deal deal;
  for (auto& [prize, card] : deal) {
    prize.TYPE = body.readInt();
    prize.VALUE = body.readInt();
    card = body.readInt();
  }
  return deal;
}

void applyDeal(const Deal& deal) {
  RoomState& s = room();
  for (int k = 0; k < kCells; ++k) {
    const auto& [prize, card] = deal[static_cast<std::size_t>(k)];
    // Refilling a slot also resets its isNeed and ResultIndex to their defaults.
    SwapcardData::fillRoomInfo(k, prize.TYPE, prize.VALUE);
    // The index is stored as it came, without a range check; GetCurRoomCardData leaves out a card
    // whose index names no prize.
    s.cards[static_cast<std::size_t>(k)] = card;
  }
}

std::string whiteTag() { return "<font color=\"#ffffff\">"; }

std::string colourTag(int itemId, int level = 1) {
  return "<font color=\"#" +
         items::ItemType::field(items::ItemType::getItemInfoById(itemId, level), "color") + "\">";
}

std::string itemName(int itemId) {
  return platform::escapeHtml(
      items::ItemType::field(items::ItemType::getItemInfoById(itemId, 1), "name"));
}

std::string specialIcon(int id) {
  return core::CustomObject::field(SpecialIconsType::geSpecialIcon(id), "icon");
}

// What is left of a daily count after the uses the server names, kept in range whatever it
// says.
int countLeft(int total, int used) {
  // The subtraction runs in 64 bits because the server's number may be negative: 5 - (-2147483648)
  // is 2147483653, which is clamped to 2147483647 instead of overflowing an int. A use count above
  // the total gives a negative rest.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} - used,
                                                   std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

SwapcardData::SwapcardData() { room(); }

bool& SwapcardData::unTipCheckedEnterRoom() { return room().unTipCheckedEnterRoom; }
int& SwapcardData::upGradeItemId() { return room().upGradeItemId; }
int SwapcardData::current_room() { return room().current_room; }
int SwapcardData::current_room_item() { return room().current_room_item; }
int SwapcardData::room_flag() { return room().room_flag; }
int SwapcardData::room_used_freeFlipCardNum() { return room().room_used_freeFlipCardNum; }

const std::array<SwapcardData::PrizeSlot, SwapcardData::MAX_PAI_RAND_CELL_COUNT>&
SwapcardData::room_result_item() {
  return room().prizes;
}

const std::array<int, SwapcardData::MAX_PAI_RAND_CELL_COUNT>& SwapcardData::room_card_itemIndex() {
  return room().cards;
}

// --- Queries

std::vector<SwapcardData::Prize> SwapcardData::GetCurRoomResultItem(
    const std::vector<MingPaiData::CellEntry>* cells) {
  std::vector<Prize> prizes;
  for (const PrizeSlot& slot : room().prizes) {
    if (!slot) continue;
    Prize prize = *slot;
    // Works on a copy, so the mark answers this call's cells and is not kept in the room. With a
    // null list no prize is needed.
    prize.isNeed = false;
    if (cells != nullptr && prize.TYPE == commerce::ShopEnum::EM_SHOP_MONEY_MINGHUN) {
      const auto& row = items::ItemType::getItemInfoById(prize.VALUE, 1);
      for (const MingPaiData::CellEntry& cell : *cells) {
        // A soul is needed when one cell matches both its type and its serial number; one match is
        // enough, so the search stops there.
        if (items::ItemType::intField(row, "type") == cell.TYpe &&
            items::ItemType::intField(row, "serialnumber") == cell.INDEX) {
          prize.isNeed = true;
          break;
        }
      }
    }
    prizes.push_back(prize);
  }
  return prizes;
}

std::array<SwapcardData::PrizeSlot, SwapcardData::MAX_PAI_RAND_CELL_COUNT>
SwapcardData::GetCurRoomCardData() {
  std::array<PrizeSlot, kCells> cards{};
  const RoomState& s = room();
  for (int k = 0; k < kCells; ++k) {
    const int index = s.cards[static_cast<std::size_t>(k)];
    // Face-down cards (-1), indexes out of range and empty prize slots all come out as an empty
    // entry, so the result keeps its twelve positions.
    if (!isPrizeIndex(index) || !s.prizes[static_cast<std::size_t>(index)]) continue;
    Prize prize = *s.prizes[static_cast<std::size_t>(index)];
    prize.ResultIndex = index;
    cards[static_cast<std::size_t>(k)] = prize;
  }
  return cards;
}

int SwapcardData::GetCurRoomFlipCardNum() {
  // FREE_FLOP_PRE_DAY is 0, so the second test holds only for a negative use count; in practice
  // the free flips left in MingPaiData decide.
  if (MingPaiData::freeFlipCard_num() > 0 || room().room_used_freeFlipCardNum < FREE_FLOP_PRE_DAY) {
    return -1;
  }
  // Counts revealed cards that have a prize: with three such cards the answer is 3, and 0 means
  // none is open, which differs from the free answer -1.
  int open = 0;
  for (const PrizeSlot& card : GetCurRoomCardData()) open += card ? 1 : 0;
  return open;
}

int SwapcardData::GetCurRoomFlipCardCostType() {
  // atoi turns an empty or non-numeric field into 0, so a room without a usable cost type reports
  // 0.
  return std::atoi(core::CustomObject::field(PaiRandType::getPaiRandType(room().current_room_item),
                                             "cardcosttype")
                       .c_str());
}

bool SwapcardData::IsOpenAll() {
  // Looks at the raw indexes, not at the prizes, so a card counts as open as soon as its index is
  // not -1.
  for (const int card : room().cards) {
    if (card == -1) return false;
  }
  return true;
}

std::vector<items::ItemPtr> SwapcardData::GetCurRoomMingHun() {
  std::vector<items::ItemPtr> won;
  // Gaps are closed up: with items at places 0 and 2 the result has two entries, and an entry's
  // position need not be its place.
  for (const items::ItemPtr& item : room().won) {
    if (item) won.push_back(item);
  }
  return won;
}

std::string SwapcardData::getResultIcon(const PrizeSlot& prize) {
  using commerce::ShopEnum;
  if (!prize) return {};
  switch (prize->TYPE) {
    case ShopEnum::EM_SHOP_MONEY_COMMON:
      return specialIcon(SpecialIconsType::EM_ICON_MONEY);
    case ShopEnum::EM_SHOP_MONEY_GOLD:
      return specialIcon(SpecialIconsType::EM_ICON_GOLD);
    case ShopEnum::EM_SHOP_MONEY_SHENGWANG:
      return specialIcon(SpecialIconsType::EM_ICON_SHENGWANG);
    case ShopEnum::EM_SHOP_MONEY_HUNLI:
      return specialIcon(SpecialIconsType::EM_ICON_HUNLI);
    case ShopEnum::EM_SHOP_MONEY_YUELI:
      return specialIcon(SpecialIconsType::EM_ICON_YUELI);
    case ShopEnum::EM_SHOP_MONEY_MINGHUN_BREAK:
      // The icon comes from a different item id than the one getResultDes uses for the name and
      // colour of the same prize kind.
      return items::ItemType::getImg(kChipIcon);
    case ShopEnum::EM_SHOP_MONEY_MINGHUN:
    case ShopEnum::EM_SHOP_MONEY_ITEM:
      // For souls and items VALUE is a table id; for the currency kinds it is an amount.
      return items::ItemType::field(items::ItemType::getItemInfoById(prize->VALUE, 1), "icon");
    default:
      return {};
  }
}

std::string SwapcardData::getResultDes(const PrizeSlot& prize) {
  using commerce::ShopEnum;
  if (!prize) return "未知";
  const std::string amount = std::to_string(prize->VALUE);
  struct Plain {
    int kind;
    const char* words;
  };
  // Kinds that differ only in their word share one white format, so 50 of the gold kind becomes
  // the open white tag followed by "元宝: 50". The kinds that need a looked-up name or colour are
  // handled in the switch.
  static constexpr Plain kPlain[] = {{ShopEnum::EM_SHOP_MONEY_GOLD, "元宝: "},
                                     {ShopEnum::EM_SHOP_MONEY_SHENGWANG, "声望: "},
                                     {ShopEnum::EM_SHOP_MONEY_HUNLI, "牌魂: "},
                                     {ShopEnum::EM_SHOP_MONEY_YUELI, "阅历: "}};
  for (const Plain& plain : kPlain) {
    if (plain.kind == prize->TYPE) return whiteTag() + plain.words + amount;
  }
  switch (prize->TYPE) {
    case ShopEnum::EM_SHOP_MONEY_COMMON:
      return whiteTag() + items::ItemBasicLang::Money() + ": " + amount;
    case ShopEnum::EM_SHOP_MONEY_MINGHUN_BREAK:
      return colourTag(kChipItem) + itemName(kChipItem) + ":" + amount;
    case ShopEnum::EM_SHOP_MONEY_MINGHUN:
      return colourTag(prize->VALUE) + "命牌: " + itemName(prize->VALUE);
    case ShopEnum::EM_SHOP_MONEY_ITEM:
      return colourTag(prize->VALUE) + "装备: " + itemName(prize->VALUE);
    default:
      return "未知";
  }
}

// --- Won list

void SwapcardData::addItem(int place, const items::ItemPtr& item, bool destroy) {
  if (place < 0 || place >= MAX_MINGHUN_COUNT) return;
  // Clears the place first when it holds another item. Putting the same item in again skips this,
  // otherwise destroy would destroy the very item being stored.
  if (room().won[static_cast<std::size_t>(place)] != item) delItem(place, destroy);
  room().won[static_cast<std::size_t>(place)] = item;
  // A null item merely empties the place; a real one is told its container and place.
  if (item) item->place(items::ItemData::CONTAINER_CARDROOOM, place);
}

void SwapcardData::delItem(int place, bool destroy) {
  if (place < 0 || place >= MAX_MINGHUN_COUNT) return;
  items::ItemPtr& held = room().won[static_cast<std::size_t>(place)];
  // DestroyItem needs the item, so it runs before the slot lets go of it. Without destroy only
  // this slot's reference is dropped.
  if (destroy && held) items::ItemBase::DestroyItem(held);
  held = nullptr;
}

void SwapcardData::clearItem() {
  for (int place = 0; place < MAX_MINGHUN_COUNT; ++place) delItem(place, true);
}

void SwapcardData::fillRoomInfo(int index, int kind, int value) {
  if (!isPrizeIndex(index)) return;
  room().prizes[static_cast<std::size_t>(index)] = Prize{kind, value, false, -1};
}

// --- Pushes

bool SwapcardData::swapCardResult(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  // An entry takes 8 bytes: the item id and a second int that is read below and dropped to stay
  // aligned.
  const std::size_t count = readCount(body, 8);
  std::vector<int> ids;
  for (std::size_t i = 0; i < count; ++i) {
    const int id = body.readInt();
    body.readUnsignedInt();
    // The list holds 20 places; entries past them are read and not kept.
    if (ids.size() < static_cast<std::size_t>(MAX_MINGHUN_COUNT)) ids.push_back(id);
  }
  // Read before clearItem, so that a body ending here leaves the earlier won list whole.
  const int used = body.readInt();
  clearItem();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // An id that yields no item leaves its place empty, and later items keep the place of their
    // position in the push.
    if (items::ItemPtr item = items::ItemBase::CreateItem(ids[i])) {
      addItem(static_cast<int>(i), item, true);
    }
  }
  // The push names the flips used, while the stored number is the flips left.
  MingPaiData::freeFlipCard_num() = countLeft(MingPaiData::FREE_FLIP_NUM, used);
  return true;
}

bool SwapcardData::roomItemList(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  RoomState& s = room();
  const int roomId = body.readByte();
  const int refresh = body.readByte();
  // The short form of the push: it carries just the used free flips, and the deal and the room
  // stay as they are.
  if (refresh > 0) {
    s.room_used_freeFlipCardNum = body.readInt();
    return true;
  }
  if (roomId == -1) {
    const int flag = body.readByte();
    // Held back until the last field has been read. With flag 0 the body has no deal, and the
    // prizes and cards of the earlier room remain stored.
    std::optional<std::pair<Deal, int>> dealt;
    if (flag != 0) {
      Deal deal = readDeal(body);
      dealt.emplace(std::move(deal), body.readInt());
    }
    const int updates = body.readInt();
    s.room_flag = flag;
    if (dealt) {
      applyDeal(dealt->first);
      s.room_used_freeFlipCardNum = dealt->second;
    }
    // This form's number is stored as it comes, whereas the form with a room id sends the uses and
    // has them subtracted from the total.
    MingPaiData::freeUpdateItem_num() = updates;
    s.current_room = 0;
    s.current_room_item = 0;
    return true;
  }
  const Deal deal = readDeal(body);
  const int freeFlips = body.readInt();
  const int updatesUsed = body.readInt();
  // All reads are done by this point; from here on the state changes in one go.
  s.room_flag = 1;
  applyDeal(deal);
  s.room_used_freeFlipCardNum = freeFlips;
  MingPaiData::freeUpdateItem_num() = countLeft(MingPaiData::UPDATE_ITEM_NUM, updatesUsed);
  s.current_room = 0;
  s.current_room_item = roomId;
  return true;
}

bool SwapcardData::updataRoomItem(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  // The first byte is not used but must be consumed to reach the card position.
  body.readByte();
  const int card = body.readByte();
  const int index = body.readByte();
  // An index of -1 is accepted and turns the card face down again; position 12 or index 12 is
  // refused, which keeps the array access below in bounds.
  if (card < 0 || card >= kCells || index < -1 || index >= kCells) return false;
  room().cards[static_cast<std::size_t>(card)] = index;
  return true;
}

}  // namespace fatecard

namespace core {

std::shared_ptr<fatecard::SwapcardData> Data::swapcard() {
  return createObject<fatecard::SwapcardData>();
}

}  // namespace core
