/*
 * Keeps the spirit-stone rows of the configuration and finds the level at which a hole opens. The
 * rows live in the current RunContext, not in a global. init must run before the lookup, which
 * otherwise finds no row and returns -1.
 */
#include "crafting/LingShiType.h"

#include <cstdlib>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace crafting {

namespace {

struct LingShiTypeState {
  std::vector<core::CustomObject::Record> rows;
};

LingShiTypeState& state() { return core::RunContext::current().get<LingShiTypeState>(); }

}  // namespace

void LingShiType::init() {
  auto& rows = state().rows;
  // Emptied first, so that a second init does not double the rows.
  rows.clear();
  const auto section = launcher::Config::requiredSection("SpiritStoneEquips");
  for (const auto& row : platform::Xml::rows(section, "SpiritStoneEquip")) {
    core::CustomObject::Record record;
    core::CustomObject::listFromXmltoObj(row, record, {"level", "stonenum"});
    rows.push_back(std::move(record));
  }
}

const std::vector<core::CustomObject::Record>& LingShiType::spiritStoneEquips() {
  return state().rows;
}

int LingShiType::getWhenOpenThisHole(int holeNum) {
  for (const auto& row : state().rows) {
    // The fields are texts, and atoi turns one without a leading number into 0, which no hole
    // counted from 1 matches.
    if (std::atoi(core::CustomObject::field(row, "stonenum").c_str()) == holeNum) {
      return std::atoi(core::CustomObject::field(row, "level").c_str());
    }
  }
  return -1;
}

}  // namespace crafting
