/*
 * Holds the slot arithmetic and display helpers of the merge tabs, without state of its own. The
 * functions rely on the filled slots sharing one kind: fill reports the last one it meets,
 * keepHeld looks up the first. The list passed in is not lowered for stones lying in slots; shown
 * subtracts them in copies, and keepHeld trims the slots when the list has shrunk.
 */
#include "crafting/petstone/StoneSlots.h"

#include <algorithm>

#include "crafting/ItemBox.h"
#include "items/ItemBase.h"
#include "items/ItemType.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace crafting {

StoneSlots::Fill StoneSlots::fill(std::span<const int> slots) {
  Fill fill;
  for (const int slot : slots) {
    if (slot == EMPTY) continue;
    ++fill.filled;
    // Slots {-1, 7, 7} give filled 2 and kind 7.
    fill.kind = slot;
  }
  return fill;
}

int StoneSlots::result(int kind) {
  return items::ItemType::intField(items::ItemType::getItemInfoById(kind), "result");
}

int StoneSlots::held(const std::vector<StoneEntry>& list, int tableId) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [tableId](const StoneEntry& e) { return e.tableId == tableId; });
  return found == list.end() ? 0 : found->num;
}

void StoneSlots::keepHeld(std::span<int> slots, const std::vector<StoneEntry>& list) {
  // Every filled slot holds the same kind.
  const auto first =
      std::find_if(slots.begin(), slots.end(), [](int slot) { return slot != EMPTY; });
  if (first == slots.end()) return;
  int left = held(list, *first);
  for (int& slot : slots) {
    if (slot == EMPTY) continue;
    // With 2 held, slots {7, 7, 7} become {7, 7, -1}: left is 2, 1 and then 0 at the three checks.
    if (left-- <= 0) slot = EMPTY;
  }
}

std::vector<shell::IPageGridItem::Datum> StoneSlots::shown(const std::vector<StoneEntry>& list,
                                                           std::span<const int> slots) {
  const auto [filled, kind] = fill(slots);
  std::vector<shell::IPageGridItem::Datum> data;
  for (const StoneEntry& stone : list) {
    StoneEntry copy = stone;
    // Of 5 held with 2 in slots, 3 are listed; of 2 held, none is, and the entry is left out.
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

std::shared_ptr<ItemBox> StoneSlots::placeBox(core::BaseSpritePane& pane,
                                              const std::string& placeholder,
                                              const std::string& movie,
                                              platform::ListenerScope& listeners) {
  auto box = std::make_shared<ItemBox>(movie);
  box->setLock(false);
  box->setNum(0);
  ui::placeInstead(pane, placeholder, box->content(), ui::PlaceDepth::Placeholder);
  // The listeners do not own the box, so the caller has to keep it for as long as they are
  // registered.
  listeners.listen(*box->content(), platform::MouseEvent::ROLL_OVER,
                   [raw = box.get()](platform::Event&) { raw->setLight(true); });
  listeners.listen(*box->content(), platform::MouseEvent::ROLL_OUT,
                   [raw = box.get()](platform::Event&) { raw->setLight(false); });
  return box;
}

}  // namespace crafting
