/*
 * Turns the farm's configuration rows into typed records and answers lookups on them. init() must
 * run first: it stores the section nodes and builds the row caches over them. The id and level
 * lookups go through those caches, which belong to the current run context, while the search by
 * kind and level walks the crop section itself.
 */
#include "home/FarmType.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace home {

namespace {

// 0 * 3600 + 30 * 60 + 0 = 1800 seconds.
constexpr const char* kGodCD = "0,30,0";

std::string text(pugi::xml_node row, const char* name) {
  // Quotes must come off before number() parses the text, since atoi gives 0 for text that starts
  // with a quote.
  return core::CustomObject::unquote(platform::Xml::attribute(row, name));
}

int number(pugi::xml_node row, const char* name) { return std::atoi(text(row, name).c_str()); }

FarmType::Crop readCrop(pugi::xml_node row) {
  // A null node yields the default row, so the id stays -1 instead of being read from an absent
  // attribute.
  if (!row) return {};
  FarmType::Crop crop{number(row, "id"),
                      text(row, "name"),
                      number(row, "type"),
                      number(row, "level"),
                      number(row, "production"),
                      FarmType::toSeconds(text(row, "times")),
                      {}};
  // Needs the type read above: type 4 gives "土灵珠", a type outside 0..4 just "灵珠".
  crop.productionName = FarmType::elementName(crop.type) + "灵珠";
  return crop;
}

FarmType::Field readField(pugi::xml_node row) {
  if (!row) return {};
  return {number(row, "id"), text(row, "status"), text(row, "farmLevel"), number(row, "costMoney")};
}

struct State {
  core::RowCache<int, FarmType::Crop> crops;
  core::RowCache<int, FarmType::Field> fields;
  core::RowCache<int, core::CustomObject::Record> levels;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

std::string FarmType::elementName(int type) {
  if (type < 0 || type >= static_cast<int>(TypeWuXing.size())) return {};
  return TypeWuXing[static_cast<std::size_t>(type)];
}

void FarmType::init() {
  FarmLevels_XML = launcher::Config::section("FarmLevels");
  Fields_XML = launcher::Config::section("Fields");
  Crops_XML = launcher::Config::section("Crops");
  // Replaces all three caches at once, dropping rows read under an earlier init().
  state() = {{Crops_XML, "Crop", core::numberKey("id"), readCrop},
             {Fields_XML, "Field", core::numberKey("id"), readField},
             {FarmLevels_XML, "FarmLevel", core::numberKey("level"),
              core::formatRecord({"level", "times", "costMoney", "jinlingzhu", "mulingzhu",
                                  "shuilingzhu", "huolingzhu", "tulingzhu", "prosperity", "fields",
                                  "addition", "caveLevelLimit", "buildingTypeRequest",
                                  "buildingLevelRequest", "playerLevelRequest"})}};
}

const FarmType::Crop& FarmType::getCrop(int id) { return state().crops.get(id); }

const FarmType::Field& FarmType::getField(int id) { return state().fields.get(id); }

const core::CustomObject::Record& FarmType::getFarmLevel(int level) {
  return state().levels.get(level);
}

int FarmType::getGodCD() { return toSeconds(kGodCD); }

int FarmType::getCropIDByTypeAndLevel(int type, int level) {
  // The cache is keyed by id, so this search reads the rows in document order.
  for (const pugi::xml_node row : platform::Xml::rows(Crops_XML, "Crop")) {
    if (number(row, "type") == type && number(row, "level") == level) return number(row, "id");
  }
  return -1;
}

// "1,30,5" gives 3600 + 1800 + 5 = 5405. Parts count from the left, so "45" alone means 45 hours,
// and parts after the third are ignored.
int FarmType::toSeconds(const std::string& times) {
  static constexpr std::array<std::int64_t, 3> kUnits = {3600, 60, 1};
  const auto parts = core::CustomObject::splitList(times);
  // Each part is cut to 32 bits, the sum to what an int holds: no count overflows.
  std::int64_t seconds = 0;
  for (std::size_t i = 0; i < parts.size() && i < kUnits.size(); ++i) {
    // Without this cut, a huge part times 3600 could overflow even 64 bits.
    const std::int64_t part = std::clamp<std::int64_t>(std::strtoll(parts[i].c_str(), nullptr, 10),
                                                       std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    seconds += part * kUnits[i];
  }
  return static_cast<int>(std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace home
