/*
 * Serves the tower's reward and monster rows from two caches keyed by number. init() gives the
 * caches their configuration sections and row readers, so it has to run before the first lookup.
 */
#include "timedevent/MengYanType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace timedevent {

namespace {

using core::CustomObject;

constexpr const char* kItemLists[] = {"item0", "item1", "item2", "item3"};

struct TowerRows {
  core::RowCache<int, BoneBonu> bonuses;
  core::RowCache<int, CustomObject::Record> monsters;
};

// The caches belong to the current RunContext and not to the process, so another context needs its
// own init().
TowerRows& state() { return core::RunContext::current().get<TowerRows>(); }

BoneBonu readBonus(pugi::xml_node row) {
  BoneBonu bonus;
  bonus.row = core::formatRecord(
      {"id", "reputation", "money", "tuLingZhu", "item0", "item1", "item2", "item3"})(row);
  // Lists with the ids 11 and 12 in item0 and 13 in item1 give 11, 12, 13. The joined items no
  // longer tell their list; only the row's texts do.
  for (const char* list : kItemLists) {
    for (std::string& id : CustomObject::splitList(CustomObject::field(bonus.row, list))) {
      bonus.items.push_back(std::move(id));
    }
  }
  return bonus;
}

}  // namespace

void MengYanType::init() {
  state().bonuses = {launcher::Config::section("Bonebonuses"), "Bonebonus", core::numberKey("id"),
                     &readBonus};
  state().monsters = {launcher::Config::section("Bonemonsters"), "Bonemonster",
                      core::numberKey("id"), core::formatRecord({"id", "name", "bubble", "model"})};
}

const BoneBonu& MengYanType::getBoneBonu(int layer) { return state().bonuses.get(layer); }

const CustomObject::Record& MengYanType::getBoneMonster(int id) {
  return state().monsters.get(id);
}

}  // namespace timedevent
