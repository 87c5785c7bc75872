// An item push refilling the stone lists while the spirit-stone window is open on its mosaic
// tab: 256 items in the bag and the warehouse, spirit stones of several kinds among the other
// stacks, gathered anew into the tab's list at each push. Goal: under 1 ms a push.

#include <benchmark/benchmark.h>

#include "StoneWindowFixture.h"
#include "character/Mod_Player.h"
#include "core/mvc/window/View.h"
#include "crafting/PetStoneController.h"
#include "crafting/petstone/MosaicView.h"
#include "items/ItemData.h"

namespace {

using items::ItemData;

constexpr int kSlots = 128;

class StoneListRefill : public crafting::testing::StoneWindowFixture {
 public:
  void TestBody() override {}

  StoneListRefill() {
    const int kinds[] = {kRed, kRedUp, kTop, kBlue, kLuck, 12010001};
    for (const int container : {ItemData::EM_ITEM_CONTAINER_BAG, ItemData::EM_ITEM_CONTAINER_STORAGE}) {
      ItemData::updataVectorSize(container, kSlots);
      for (int slot = 0; slot < kSlots; ++slot) {
        hold(container, slot, kinds[(slot + container) % std::size(kinds)], 1 + slot % 9);
      }
    }
    open();
  }

  // The listeners of an item push, as its parser leaves them to run.
  void push() {
    data.dispatch(character::Mod_Player::NewItem.module, character::Mod_Player::NewItem.action);
  }
};

void BM_StoneListRefillOnItemPush(benchmark::State& state) {
  StoneListRefill refill;
  for (auto _ : state) refill.push();
  state.counters["items"] = 2 * kSlots;
}
BENCHMARK(BM_StoneListRefillOnItemPush)->Unit(benchmark::kMicrosecond);

}  // namespace
