#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "fatecard/hand/MingPaiData.h"
#include "items/ItemBase.h"
#include "platform/core/declarations.h"

namespace fatecard {

// The card-flipping room's model: the room on show with its twelve prizes and cards, and the
// list of what the last flips won. The state is the run's and outlives the window; the
// registry's instance (`swapcard` of Data) reads the three pushes of module 9.
class SwapcardData : public core::SubData {
 public:
  static constexpr int MAX_PAI_RAND_CELL_COUNT = 12;
  static constexpr int MAX_PAI_RAND_ROOM_COUNT = 1;
  static constexpr int FREE_FLOP_PRE_DAY = 0;
  static constexpr int MAX_MINGHUN_COUNT = 20;

  // A prize: a currency kind (ShopEnum) and its amount, or a soul or item table id.
  struct Prize {
    int TYPE = 0;
    int VALUE = 0;
    bool isNeed = false;
    int ResultIndex = -1;
  };
  using PrizeSlot = std::optional<Prize>;

  SwapcardData();

  // --- The run's room state
  static bool& unTipCheckedEnterRoom();
  // The soul upgrade item the fate-card reader names; nothing reads it.
  static int& upGradeItemId();
  static int current_room();
  static int current_room_item();
  // 0 while the room on show has no data.
  static int room_flag();
  static int room_used_freeFlipCardNum();
  static const std::array<PrizeSlot, MAX_PAI_RAND_CELL_COUNT>& room_result_item();
  // Per card the prize index it revealed; -1 while it lies face down.
  static const std::array<int, MAX_PAI_RAND_CELL_COUNT>& room_card_itemIndex();

  // --- Queries
  // The prizes in prize order, empty ones left out; souls a cell of the list takes are needed.
  static std::vector<Prize> GetCurRoomResultItem(const std::vector<MingPaiData::CellEntry>* cells);
  // Per card its revealed prize with its index, or none while it lies face down.
  static std::array<PrizeSlot, MAX_PAI_RAND_CELL_COUNT> GetCurRoomCardData();
  // -1 when the next flip is free, else the number of open cards.
  static int GetCurRoomFlipCardNum();
  static int GetCurRoomFlipCardCostType();
  static bool IsOpenAll();
  static std::vector<items::ItemPtr> GetCurRoomMingHun();
  static std::string getResultIcon(const PrizeSlot& prize);
  // The prize's line: an opening font tag in its colour, then its words (the tag stays open).
  static std::string getResultDes(const PrizeSlot& prize);

  // --- Won-list upkeep
  static void addItem(int place, const items::ItemPtr& item, bool destroy);
  static void delItem(int place, bool destroy);
  static void clearItem();
  static void fillRoomInfo(int index, int kind, int value);

  // --- Pushes of module 9; false refuses a body that ends early, before any change.
  bool swapCardResult(platform::ByteArray& body);
  bool roomItemList(platform::ByteArray& body);
  // A card position outside 0..11 or a prize index outside -1..11 changes nothing.
  bool updataRoomItem(platform::ByteArray& body);
};

}  // namespace fatecard
