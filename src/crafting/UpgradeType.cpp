/*
 * Turns configuration rows into records that are cached per run. init ties the caches to their
 * sections and has to come before any lookup. The getters return references into those caches, and
 * the two full lists are built on first request as pointers to the same records. The price
 * calculation relies on the position-by-position lists that readManufacture prepares.
 */
#include "crafting/UpgradeType.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "core/utils/Lang.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeFormat.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace crafting {

namespace {

using Record = core::CustomObject::Record;

// The two lists point to records owned by the row caches, so whoever replaces the caches must drop
// the lists too.
struct UpgradeTypeState {
  pugi::xml_node manufactures;
  pugi::xml_node strengthens;
  core::RowCache<int, Manufacture> manufactureRows;
  core::RowCache<int, Record> strengthenRows;
  core::RowCache<int, Record> makerLevelRows;
  std::optional<std::vector<const Manufacture*>> allManufacture;
  std::optional<std::vector<const Record*>> allStrengthen;
};

// The state belongs to the current run context, so another context has its own caches and needs
// its own init.
UpgradeTypeState& state() { return core::RunContext::current().get<UpgradeTypeState>(); }

// A number kept as text, divided by 100; an empty text stays empty (not a number).
void divideBy100(Record& record, const std::string& name) {
  const auto found = record.find(name);
  if (found == record.end() || found->second.empty()) return;
  double value = 0;
  // A text that is not a number stays as it was written; "85" becomes the text of 85 / 100 = 0.85.
  if (!platform::Xml::number(found->second, value)) return;
  found->second = core::Lang::toText(value / 100);
}

// Lines up the three material lists and puts the base in front. With ids 11, 12, 13, counts 4, 5,
// ingots 2, 3, 9 and base 7, the lists are cut to two positions and end as 7, 11, 12 and 1, 4, 5
// and 0, 2, 3.
Manufacture readManufacture(pugi::xml_node row) {
  Record fields;
  core::CustomObject::listFromXmltoObj(row, fields, UpgradeType::EquipManufacture_DATA_FORMAT());
  Manufacture manu;
  // A missing row gives the empty recipe; going on would run the base test on a `needEquipId` that
  // was never read.
  if (!row) return manu;
  manu.id = fields["id"];
  manu.name = fields["name"];
  manu.EquipId = fields["EquipId"];
  manu.needEquipId = fields["needEquipId"];
  manu.needSmithylevel = fields["needSmithylevel"];
  manu.costmoney = fields["costmoney"];
  manu.reduceLevel = fields["reduceLevel"];
  auto ids = core::CustomObject::splitList(fields["costitemId"]);
  auto counts = core::CustomObject::splitList(fields["costitemNum"]);
  const auto ingots = core::CustomObject::splitList(fields["equivalentingot"]);
  const std::size_t positions = std::min({ids.size(), counts.size(), ingots.size()});
  ids.resize(positions);
  counts.resize(positions);
  for (std::size_t i = 0; i < positions; ++i) {
    manu.equivalentingot.push_back(core::NumberText::readInt(ingots[i]));
  }
  // The base goes into all three lists at once, since an index must mean the same material in
  // each. hasBase records the shift, so that the price can skip position 0.
  if (core::NumberText::readInt(manu.needEquipId) != -1) {
    manu.hasBase = true;
    ids.insert(ids.begin(), manu.needEquipId);
    counts.insert(counts.begin(), "1");
    manu.equivalentingot.insert(manu.equivalentingot.begin(), 0);
  }
  manu.costitemId = std::move(ids);
  manu.costitemNum = std::move(counts);
  return manu;
}

Record readStrengthen(pugi::xml_node row) {
  Record record;
  core::CustomObject::listFromXmltoObj(row, record, UpgradeType::EquipStrengthen_DATA_FORMAT());
  divideBy100(record, "successrate");
  return record;
}

Record readMakerLevel(pugi::xml_node row) {
  Record record;
  core::CustomObject::listFromXmltoObj(row, record, UpgradeType::EquipMakerLevels_DATA_FORMAT());
  // Leaves the record of a missing row alone; the next line would otherwise write a `times` into
  // it.
  if (!row) return record;
  record["times"] = std::to_string(core::TimeFormat::strToSec(record["times"]));
  divideBy100(record, "strengthenrate");
  return record;
}

}  // namespace

// The names must match those readManufacture looks up: a name taken out here leaves its member
// empty without any error.
const std::vector<std::string>& UpgradeType::EquipManufacture_DATA_FORMAT() {
  static const std::vector<std::string> format{
      "id",       "name",       "EquipId",     "needEquipId",     "needSmithylevel",
      "costmoney", "costitemId", "costitemNum", "equivalentingot", "reduceLevel"};
  return format;
}

const std::vector<std::string>& UpgradeType::EquipStrengthen_DATA_FORMAT() {
  static const std::vector<std::string> format{"level",      "successrate", "punish",
                                               "costmoney",  "strengthen",  "equiplevel",
                                               "smithylevel", "effect"};
  return format;
}

// `times` and `strengthenrate` are converted by readMakerLevel after the copy, so they have to
// stay in this list under these names.
const std::vector<std::string>& UpgradeType::EquipMakerLevels_DATA_FORMAT() {
  static const std::vector<std::string> format{
      "level",          "times",           "costMoney",
      "jinlingzhu",     "mulingzhu",       "shuilingzhu",
      "huolingzhu",     "tulingzhu",       "prosperity",
      "makeEquipLevelLimit", "intensifyEquipLevelLimit", "decreaseMakeCost",
      "decreaseCost",   "caveLevelLimit",  "buildingTypeRequest",
      "buildingLevelRequest", "playerLevelRequest", "strengthenrate"};
  return format;
}

// Can be called again to take up the sections anew. That replaces the row caches, so references
// handed out earlier must not be used afterwards.
void UpgradeType::init() {
  auto& s = state();
  s.manufactures = launcher::Config::section("EquipManufactures");
  s.strengthens = launcher::Config::section("EquipStrengthens");
  s.manufactureRows = {s.manufactures, "EquipManufacture", core::numberKey("id"), &readManufacture};
  s.strengthenRows = {s.strengthens, "EquipStrengthen", core::leadingNumberKey("level"),
                      &readStrengthen};
  s.makerLevelRows = {launcher::Config::section("EquipMakerLevels"), "EquipMakerLevel",
                      core::leadingNumberKey("level"), &readMakerLevel};
  // Both lists hold pointers into the caches just replaced and are rebuilt on the next request.
  s.allManufacture.reset();
  s.allStrengthen.reset();
}

const Manufacture& UpgradeType::getManufacture(int id) { return state().manufactureRows.get(id); }

const std::vector<const Manufacture*>& UpgradeType::getAllManufacture() {
  auto& s = state();
  if (!s.allManufacture) {
    s.allManufacture.emplace();
    // The same key function as the cache uses, so an id found here is one that getManufacture can
    // look up.
    const core::RowKey<int> idOf = core::numberKey("id");
    for (const pugi::xml_node row : s.manufactures.children("EquipManufacture")) {
      const std::optional<int> id = idOf(row);
      if (!id) continue;
      const Manufacture& manu = getManufacture(*id);
      // Rows that share an id lead to the same cached record, so comparing addresses keeps one of
      // them: ids 5, 8, 5 give two recipes. Rows without a readable id are left out.
      if (std::find(s.allManufacture->begin(), s.allManufacture->end(), &manu) ==
          s.allManufacture->end()) {
        s.allManufacture->push_back(&manu);
      }
    }
  }
  return *s.allManufacture;
}

const Record& UpgradeType::getStrengthen(int level) { return state().strengthenRows.get(level); }

const std::vector<const Record*>& UpgradeType::getAllStrengthen() {
  auto& s = state();
  if (!s.allStrengthen) {
    s.allStrengthen.emplace();
    const auto rows = s.strengthens.children("EquipStrengthen");
    // The row count only sets the range; the records are looked up by level. Four rows give levels
    // 0, 1, 2 and 3 whatever their order in the document, and a level in that range without a row
    // adds the shared empty record.
    const auto count = static_cast<int>(std::distance(rows.begin(), rows.end()));
    for (int level = 0; level < count; ++level) s.allStrengthen->push_back(&getStrengthen(level));
  }
  return *s.allStrengthen;
}

// Follows the rows and not the MaxStrengthenLevel constant: eleven rows with levels 0 to 10 give
// 10.
int UpgradeType::getMaxStrengthenLevel() {
  const auto& all = getAllStrengthen();
  return all.empty() ? 0 : core::NumberText::readInt(core::CustomObject::field(*all.back(), "level"));
}

const Record& UpgradeType::getEquipMakerLevel(int level) {
  return state().makerLevelRows.get(level);
}

// With the base at position 0, needs of 1, 4, 5, ingots 0, 2, 3 and held 1, 1, 5, the second
// position lacks 3 and costs 6, the third lacks nothing, and the price is 6. The lists must be
// equally long, as readManufacture leaves them.
int UpgradeType::getVipUpgradeCose(const Manufacture& manu, const std::vector<int>& held) {
  std::int64_t price = 0;
  for (std::size_t i = manu.hasBase ? 1 : 0; i < manu.costitemId.size(); ++i) {
    if (core::NumberText::readInt(manu.costitemId[i]) == -1) continue;
    // Positions beyond the end of `held` count as none held.
    const std::int64_t have = i < held.size() ? held[i] : 0;
    const std::int64_t missing =
        std::min<std::int64_t>(core::NumberText::readInt(manu.costitemNum[i]) - have,
                               std::numeric_limits<std::int32_t>::max());
    if (missing > 0) price += missing * manu.equivalentingot[i];
    // Clamped after every position, so the sum cannot grow past the range and the final cast loses
    // nothing.
    price = std::clamp<std::int64_t>(price, 0, std::numeric_limits<std::int32_t>::max());
  }
  return static_cast<int>(price);
}

}  // namespace crafting
