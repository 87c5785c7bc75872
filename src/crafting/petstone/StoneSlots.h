#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "crafting/PetStoneController.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "shell/paging/IPageGridItem.h"

namespace crafting {

class ItemBox;

// What the merge tabs share about their slots, which hold one stone kind or EMPTY each.
class StoneSlots {
 public:
  static constexpr int EMPTY = -1;

  // How many slots are filled and with which kind, EMPTY when none is.
  struct Fill {
    int filled = 0;
    int kind = EMPTY;
  };
  static Fill fill(std::span<const int> slots);
  // The kind a merge of that kind makes.
  static int result(int kind);

  // The count of that kind in the list, 0 when it is not listed.
  static int held(const std::vector<StoneEntry>& list, int tableId);
  // Empties the filled slots beyond what the list still holds of their kind.
  static void keepHeld(std::span<int> slots, const std::vector<StoneEntry>& list);
  // Copies of the list with the slots' kind lowered by the filled slots, leaving out a kind
  // with none left.
  static std::vector<shell::IPageGridItem::Datum> shown(const std::vector<StoneEntry>& list,
                                                        std::span<const int> slots);
  // The goods icon of an item id, from an item that is not entered among the own items.
  static platform::DisplayObjectPtr icon(int tableId);
  // An empty, open item box of the movie at the placeholder's depth in its place, lit while the
  // pointer is over it.
  static std::shared_ptr<ItemBox> placeBox(core::BaseSpritePane& pane,
                                           const std::string& placeholder,
                                           const std::string& movie,
                                           platform::ListenerScope& listeners);
};

}  // namespace crafting
