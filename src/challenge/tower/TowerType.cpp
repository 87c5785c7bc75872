/*
 * Reads the tower's configuration rows and turns their reward ids into tip texts. init binds the
 * section, getTowerById serves the rows, and buildTip joins a heading with the item tips of the
 * ids. Rows and tips are cached in a State held by the current run context, so they belong to that
 * run.
 */
#include "challenge/tower/TowerType.h"

#include <cstdlib>
#include <map>

#include "challenge/tower/TowerLang.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "core/utils/Lang.h"
#include "items/ItemType.h"
#include "launcher/Config.h"

namespace challenge::tower {

namespace {

constexpr int LAYERS = 100;

struct State {
  core::RowCache<int, core::CustomObject::Record> layers;
  std::map<int, std::string> tips;
};

State& state() { return core::RunContext::current().get<State>(); }

std::vector<std::string> splitIds(const std::string& item) {
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = item.find(',', start);
    // At the last id comma is npos, and substr cuts the huge count that results to the rest of the
    // text: "3,7" gives "3" and "7", and "5" gives itself.
    ids.push_back(item.substr(start, comma - start));
    if (comma == std::string::npos) return ids;
    start = comma + 1;
  }
}

bool noReward(const std::string& item) { return item.empty() || item == "-1"; }

std::string buildTip(int layer) {
  const std::string item = core::CustomObject::field(TowerType::getTowerById(layer), "item");
  if (noReward(item)) return "";
  std::string tip = core::Lang::sprintf(TowerLang::LayerReward(), std::to_string(layer)) + "\n";
  const auto entries = TowerType::getTowerFallItemTipArray(item, layer);
  if (entries.size() == 1) return tip + entries.front().tip;
  for (const auto& entry : entries) tip += entry.tip + "\n";
  return tip;
}

}  // namespace

const std::vector<std::string>& TowerType::dataFormat() {
  static const std::vector<std::string> format{"id",           "name", "monsterName",
                                               "monstermodel", "monsterPower", "item",
                                               "exp"};
  return format;
}

void TowerType::init() {
  // Tips are made from the rows, so both caches are dropped together; references to tips handed
  // out before this no longer hold.
  state() = {};
  state().layers = {launcher::Config::section("PaTas"), "PaTa", core::numberKey("id"),
                    core::formatRecord(dataFormat())};
}

const core::CustomObject::Record& TowerType::getTowerById(int layer) {
  return state().layers.get(layer);
}

int TowerType::getTownerMonsterPower(int layer) {
  return std::atoi(core::CustomObject::field(getTowerById(layer), "monsterPower").c_str());
}

const std::string& TowerType::getTowerFallItemTip(int layer) {
  auto& tips = state().tips;
  // An empty tip is kept as well, so a layer without a reward is built once. Map entries stay in
  // place when others are added, so the returned reference holds until the next init.
  if (const auto kept = tips.find(layer); kept != tips.end()) return kept->second;
  return tips.emplace(layer, buildTip(layer)).first->second;
}

std::vector<std::string> TowerType::getTowerFallItemList() {
  std::vector<std::string> list;
  list.reserve(LAYERS);
  // Calling buildTip directly neither reads nor fills the tip cache.
  for (int layer = 1; layer <= LAYERS; ++layer) list.push_back(buildTip(layer));
  return list;
}

std::vector<TowerType::FallItem> TowerType::getTowerFallItemTipArray(const std::string& item,
                                                                     int) {
  std::vector<FallItem> list;
  if (noReward(item)) return list;
  for (const std::string& text : splitIds(item)) {
    const int id = std::atoi(text.c_str());
    list.push_back({id, items::ItemType::getHtmlItemTip(id)});
  }
  return list;
}

}  // namespace challenge::tower
