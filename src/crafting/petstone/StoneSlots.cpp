#include "crafting/petstone/StoneSlots.h"

#include <algorithm>

#include "items/ItemBase.h"
#include "ui/Image.h"

namespace crafting {

int StoneSlots::held(const std::vector<StoneEntry>& list, int tableId) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [tableId](const StoneEntry& e) { return e.tableId == tableId; });
  return found == list.end() ? 0 : found->num;
}

void StoneSlots::keepHeld(std::span<int> slots, const std::vector<StoneEntry>& list) {
  // Every filled slot holds the same kind.
  const auto first = std::find_if(slots.begin(), slots.end(), [](int slot) { return slot != EMPTY; });
  if (first == slots.end()) return;
  int left = held(list, *first);
  for (int& slot : slots) {
    if (slot == EMPTY) continue;
    if (left-- <= 0) slot = EMPTY;
  }
}

std::vector<shell::IPageGridItem::Datum> StoneSlots::shown(const std::vector<StoneEntry>& list,
                                                           std::span<const int> slots) {
  int filled = 0;
  int kind = EMPTY;
  for (const int slot : slots) {
    if (slot == EMPTY) continue;
    ++filled;
    kind = slot;
  }
  std::vector<shell::IPageGridItem::Datum> data;
  for (const StoneEntry& stone : list) {
    StoneEntry copy = stone;
    if (filled > 0 && copy.tableId == kind) copy.num -= filled;
    if (copy.num <= 0) continue;
    data.push_back(std::make_shared<const StoneEntry>(copy));
  }
  return data;
}

platform::DisplayObjectPtr StoneSlots::icon(int tableId) {
  const auto item = items::ItemBase::CreateItem(tableId, false);
  if (!item) return nullptr;
  return ui::Image::create(item->icon(), true);
}

}  // namespace crafting
