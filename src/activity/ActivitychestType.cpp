/*
 * Reads the chest rows through a cache held in the run's context and builds a chest's hover text
 * from its gift pack. init has to bind the section before the lookups can find a row.
 */
#include "activity/ActivitychestType.h"

#include <cstdlib>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "items/GiftType.h"
#include "items/ItemBasicLang.h"
#include "items/ItemType.h"
#include "launcher/Config.h"

namespace activity {

namespace {

struct State {
  core::RowCache<int, core::CustomObject::Record> rows;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void ActivitychestType::init() {
  state().rows = {launcher::Config::section("Activitychests"), "Activitychest",
                  core::numberKey("id"), core::formatRecord({"id", "boxid", "activavalue", "des"})};
}

const core::CustomObject::Record& ActivitychestType::getActivitychestType(int id) {
  return state().rows.get(id);
}

std::string ActivitychestType::getActivityChestReward(int id) {
  // The chest's boxid is text and is read as the number of its gift pack.
  const auto& pack = items::GiftType::getGift(
      std::atoi(core::CustomObject::field(getActivitychestType(id), "boxid").c_str()));
  if (pack.empty()) return "";
  const auto ids = core::CustomObject::splitList(core::CustomObject::field(pack, "items"));
  const auto counts = core::CustomObject::splitList(core::CustomObject::field(pack, "nums"));
  std::string text;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    // Items and counts pair by position; an item without a count reads as 0, so two items with the
    // single count 5 show ×5 and ×0.
    const std::string count = k < counts.size() ? counts[k] : "";
    text += items::ItemType::getItemColorName(std::atoi(ids[k].c_str())) + "×" +
            std::to_string(std::atoi(count.c_str())) + "<br/>";
  }
  const std::string money = core::CustomObject::field(pack, "money");
  if (money != "-1") text += items::ItemBasicLang::Money() + ":" + money;
  return text;
}

}  // namespace activity
