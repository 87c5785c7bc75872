// What an item push costs the open forge: the strengthen and upgrade lists built anew and the
// detail of the selected upgrade, over 10 worn pieces, 200 recipes and 256 items in the bag and
// the warehouse. Goal: under 1 ms.
#include <string>

#include <benchmark/benchmark.h>

#include "core/RunContext.h"
#include "crafting/EquipController.h"
#include "crafting/UpgradeType.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace {

using items::ItemData;

constexpr int kWorn = 10;
constexpr int kRecipes = 200;
constexpr int kSlots = ItemData::MAX_CONTAINER_SIZE;
constexpr int kMaterials = 40;

// Worn ids run from 10010001 to 10010010 and their upgrade results lie 100 higher, so neither
// range meets the other or the materials from 12010001 on.
int wornId(int piece) { return 10010001 + piece; }
int materialId(int kind) { return 12010001 + kind; }

// Stars 0 to 100, the ten worn pieces with their results, forty materials, and twenty recipes
// on each piece with three materials each.
std::string configuration() {
  std::string xml = "<Config><EquipStrengthens>";
  // Both ends count, which makes 101 entries; level 100 costs 50 + 100 * 20 = 2050 and has
  // strengthen 500.
  for (int level = 0; level <= 100; ++level) {
    xml += "<EquipStrengthen level=\"" + std::to_string(level) + "\" costmoney=\"" +
           std::to_string(50 + level * 20) + "\" strengthen=\"" + std::to_string(level * 5) + "\"/>";
  }
  xml += "</EquipStrengthens><EquipManufactures>";
  for (int id = 1; id <= kRecipes; ++id) {
    // Ids 10, 20 and so on to 200 fall to piece 0, so each piece gets twenty recipes.
    const int piece = id % kWorn;
    std::string ids;
    // Three neighbouring kinds, wrapping at the end: recipe 39 takes kinds 39, 0 and 1.
    for (int m = 0; m < 3; ++m) ids += (m ? "," : "") + std::to_string(materialId((id + m) % kMaterials));
    // The id list closes with a fourth entry, -1, so that it is as long as the two lists of
    // numbers beside it.
    xml += "<EquipManufacture id=\"" + std::to_string(id) + "\" EquipId=\"" +
           std::to_string(wornId(piece) + 100) + "\" needEquipId=\"" + std::to_string(wornId(piece)) +
           "\" costitemId=\"" + ids + ",-1\" costitemNum=\"5,2,1,0\" equivalentingot=\"2,5,10,0\""
           " reduceLevel=\"1\"/>";
  }
  xml += "</EquipManufactures><equips>";
  for (int piece = 0; piece < kWorn; ++piece) {
    // A recipe names both the piece and its result, so both get an equip entry.
    for (const int id : {wornId(piece), wornId(piece) + 100}) {
      xml += "<equip id=\"" + std::to_string(id) + "\" name=\"装备\" color=\"ffffff\" icon=\"e\""
             " levelUser=\"10\" attack=\"100\" defense=\"50\" hp=\"300\"/>";
    }
  }
  xml += "</equips><commonitems>";
  for (int kind = 0; kind < kMaterials; ++kind) {
    xml += "<item id=\"" + std::to_string(materialId(kind)) + "\" name=\"材料\" icon=\"m\"/>";
  }
  return xml + "</commonitems></Config>";
}

// Puts one item into a slot, its record applied before it is added. The guid is built from
// container and slot and stays unique while slots are below 1000: container 2, slot 7 gives
// 1000000000002007.
void hold(int container, int slot, int tableId, int value) {
  auto item = items::ItemBase::CreateItem(tableId);
  items::ItemBase::Record record;
  record.guid = std::to_string(1000000000000000LL + container * 1000 + slot);
  record.value = value;
  item->applyRecord(record);
  ItemData::addItem(container, item, slot, false);
}

void BM_ForgeRefillOnItemPush(benchmark::State& state) {
  // Declared first, so it outlives the controller and everything else in this function.
  core::RunContext run;
  // The two init calls take no arguments, so the configuration has to stand before them.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(configuration());
  items::ItemType::init();
  crafting::UpgradeType::init();
  for (const int container : {ItemData::EM_ITEM_CONTAINER_BAG, ItemData::EM_ITEM_CONTAINER_STORAGE}) {
    // The container gets its size before its slots are filled. Kinds repeat every 40 slots, so
    // slots 0 and 40 hold the same material in separate stacks.
    ItemData::updataVectorSize(container, kSlots);
    for (int slot = 0; slot < kSlots; ++slot) hold(container, slot, materialId(slot % kMaterials), 3);
  }
  // The values run 0, 7, 14 up to 63, within the configured levels.
  for (int piece = 0; piece < kWorn; ++piece) {
    hold(ItemData::EM_ITEM_CONTAINER_EQUIP, piece, wornId(piece), piece * 7);
  }
  crafting::EquipController controller;
  for (auto _ : state) {
    const auto strengthen = controller.getEquListForStrengthen();
    const auto upgrades = controller.getEquListForUpLevel();
    // front() needs a list that isn't empty; the worn pieces and their recipes are set up above
    // for that.
    const auto detail = controller.getUpLevelDetailed(upgrades.front());
    // Using all three results keeps the compiler from dropping the calls.
    benchmark::DoNotOptimize(strengthen.size() + upgrades.size() + detail.hasItemNum.size());
  }
}
BENCHMARK(BM_ForgeRefillOnItemPush)->Unit(benchmark::kMicrosecond);

}  // namespace
