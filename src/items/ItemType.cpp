/*
 * Finds item records in the game configuration by table id. The first two digits of the id choose
 * a row of the section table, which names the section, its row element and the attributes that
 * make up a record. Most classes are cached by id alone; soul items are cached by id and level,
 * and again by type and serial number. Sections, caches and the exchange list live in one state
 * object of the current run context, fill on first use and go together in init(). The smaller
 * getters all go through getItemInfoById().
 */
#include "items/ItemType.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "core/utils/HtmlText.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace items {

namespace {

// One item class: the section to look up, the element name of its rows and the attribute names
// handed to core::formatRecord.
struct Section {
  int classId;
  const char* section;
  const char* row;
  std::vector<std::string> fields;
};

// Built on the first call and constant from then on, so init() leaves it alone.
const std::vector<Section>& sections() {
  static const std::vector<Section> table{
      {10,
       "equips",
       "equip",
       {"id",
        "name",
        "color",
        "icon",
        "typedesc",
        "caption",
        "levelUser",
        "price",
        "saletype",
        "saleprice",
        "rule",
        "equippoint",
        "attack",
        "defense",
        "hp",
        "strengthenLevel",
        "holenum",
        "holemaxnum",
        "professionNeed",
        "levelUpNeedLevel",
        "formula"}},
      {11, "gems", "gem", {"id",       "name",    "color",    "icon",      "typedesc", "caption",
                           "layNum",   "price",   "saletype", "saleprice", "rule",     "attrId1",
                           "attrNum1", "attrId2", "attrNum2", "attrId3",   "attrNum3", "gemid1",
                           "gemNum1",  "gemid2",  "gemNum2",  "gemid3",    "gemNum3"}},
      {12, "commonitems", "item", {"id",           "name",       "color",         "icon",
                                   "typedesc",     "caption",    "level",         "levelUser",
                                   "levelPet",     "levelCave",  "sexNeed",       "layNum",
                                   "price",        "saletype",   "saleprice",     "rule",
                                   "timehold",     "timeuse",    "timedisappear", "impact",
                                   "effect",       "droptown",   "dropscene",     "scenetype",
                                   "developLevel", "developExp", "result"}},
      {13, "taskitems", "taskitem", {"id", "name", "color", "icon", "typedesc", "caption", "rule"}},
      {14,
       "glyphitems",
       "glyphitem",
       {"id", "name", "color", "icon", "typedesc", "caption", "level", "skil", "layNum", "price",
        "saletype", "saleprice", "rule"}},
      {15, "runeitems", "runeitem", {"id", "name", "color", "icon", "typedesc", "caption", "rule"}},
      {16, "lingshiitems", "lingshiitem", {"id",           "name",      "color",     "icon",
                                           "typedesc",     "caption",   "level",     "levelUser",
                                           "levelPet",     "level",     "layNum",    "rule",
                                           "price",        "saletype",  "saleprice", "exp",
                                           "attrid",       "attrvalue", "result",    "gold",
                                           "developLevel", "developExp"}},
      {17, "Minghuns", "Minghun", {"index",      "id",        "name",      "color",
                                   "level",      "needitem",  "needHunLi", "needitemnum",
                                   "resultitem", "quality",   "type",      "serialnumber",
                                   "bembed",     "saleprice", "hunli",     "minghunchip",
                                   "icon",       "caption",   "rule",      "exchangechip",
                                   "attrid",     "attrValue", "weights",   "getchipprobability"}},
  };
  return table;
}

constexpr int kMingHunClass = 17;
constexpr int kGlyphClass = 14;

// Null for a class without a section, such as the 99 of the currency ids; callers with an id from
// outside must check.
const Section* sectionOf(int classId) {
  for (const Section& section : sections()) {
    if (section.classId == classId) return &section;
  }
  return nullptr;
}

using PairKey = std::pair<int, int>;

struct ItemTypeState {
  // Section elements by class, each looked up on first use.
  std::map<int, pugi::xml_node> nodes;
  // The records of each class but the souls by table id, the souls by table id and level and
  // by fate-card hand cell; each made on first use.
  std::map<int, core::RowCache<int, ItemType::Record>> byId;
  // Optional because a cache needs its section node when constructed; soulRows() fills both, over
  // the same rows but with different keys.
  std::optional<core::RowCache<PairKey, ItemType::Record>> souls;
  std::optional<core::RowCache<PairKey, ItemType::Record>> soulsByCell;
  // Points at records owned by the caches above, so the list must never outlive them.
  std::optional<std::vector<const ItemType::Record*>> exchange;
};

ItemTypeState& state() { return core::RunContext::current().get<ItemTypeState>(); }

// Whatever node the configuration returns is kept, an empty one included, until init() drops it.
pugi::xml_node nodeOf(const Section& section) {
  auto& nodes = state().nodes;
  const auto found = nodes.find(section.classId);
  if (found != nodes.end()) return found->second;
  return nodes[section.classId] = launcher::Config::section(section.section);
}

// atoi stops at the first character that is no digit, so "12a" reads as 12 and empty text as 0.
int intAttribute(pugi::xml_node row, std::string_view name) {
  return std::atoi(platform::Xml::attribute(row, name).c_str());
}

// The two attributes of a soul row, each as atoi reads it.
core::RowKey<PairKey> pairKey(const char* first, const char* second) {
  // The lambda keeps the bare pointers, not copies of the names, so they must outlive the cache;
  // the callers pass string literals.
  return [first, second](pugi::xml_node row) -> std::optional<PairKey> {
    return PairKey{intAttribute(row, first), intAttribute(row, second)};
  };
}

// The attribute names count only on the call that builds the cache and are ignored later, so each
// of the two optionals must always be passed with the same pair of names.
core::RowCache<PairKey, ItemType::Record>& soulRows(
    std::optional<core::RowCache<PairKey, ItemType::Record>>& rows, const char* first,
    const char* second) {
  if (!rows) {
    // Dereferenced without a check because the table holds class 17.
    const Section& section = *sectionOf(kMingHunClass);
    rows.emplace(nodeOf(section), section.row, pairKey(first, second),
                 core::formatRecord(section.fields));
  }
  return *rows;
}

}  // namespace

// Rules count from 1 and flags from 0: rule 2 with flag 1 reads ITEM_RULES[1][1], which is 1, so
// selling is allowed. Rule 0, which an empty rule field gives through intField(), allows nothing.
bool ItemType::ruleAllows(int rule, int flag) {
  if (rule < 1 || rule > static_cast<int>(ITEM_RULES.size()) || flag < 0 || flag >= 7) {
    return false;
  }
  return ITEM_RULES[static_cast<std::size_t>(rule - 1)][static_cast<std::size_t>(flag)] == 1;
}

// Replaces the whole state at once, so the exchange list goes with the records it points at.
// References and pointers taken from the caches before this call must not be used after it.
void ItemType::init() { state() = ItemTypeState{}; }

std::string ItemType::field(const Record& record, const std::string& name) {
  return core::CustomObject::field(record, name);
}

int ItemType::intField(const Record& record, const std::string& name) {
  return std::atoi(field(record, name).c_str());
}

// Works on the decimal text, whatever its length: 99998 gives "99" and so class 99, while a
// one-digit id such as 5 gives class 5.
int ItemType::getItemType(int id) {
  const std::string digits = std::to_string(id);
  return std::atoi(digits.substr(0, 2).c_str());
}

// Soul items branch off first because their key needs the level; every other class uses its own
// cache keyed by the leading number of "id".
const ItemType::Record& ItemType::getItemInfoById(int id, int level) {
  // Static, so that a reference to it stays valid after the return; it is the answer for a class
  // without a section.
  static const Record none;
  const int classId = getItemType(id);
  if (classId == kMingHunClass) {
    return soulRows(state().souls, "id", "level").get({id, level});
  }
  const Section* section = sectionOf(classId);
  if (section == nullptr) return none;
  auto& byId = state().byId;
  auto rows = byId.find(classId);
  if (rows == byId.end()) {
    // Builds the cache in place on the first request for the class. Adding a class to the map does
    // not move the caches already there.
    rows = byId.try_emplace(classId, nodeOf(*section), section->row, core::leadingNumberKey("id"),
                            core::formatRecord(section->fields))
               .first;
  }
  return rows->second.get(id);
}

// No level is passed here, nor in getImg() and getItemColor(), so a soul item is read from its
// level 1 row.
std::string ItemType::getName(int id) { return field(getItemInfoById(id), "name"); }

std::string ItemType::getImg(int id) { return field(getItemInfoById(id), "icon"); }

// The colour is hexadecimal text without a "#": "ff8800" becomes 16746496, and empty text becomes
// 0, which is black.
std::uint32_t ItemType::getItemColor(int id) {
  return static_cast<std::uint32_t>(
      std::strtoul(field(getItemInfoById(id), "color").c_str(), nullptr, 16));
}

// The colour text goes in as it stands, without being parsed; an empty record gives a font element
// with no name in it.
std::string ItemType::getItemColorName(int id, int level) {
  const Record& record = getItemInfoById(id, level);
  return "<font color=\"#" + field(record, "color") + "\">" + field(record, "name") + "</font>";
}

std::string ItemType::getHtmlItemTip(int id) {
  return core::HtmlText::format(getName(id), 18, getItemColor(id), "", false, false, true);
}

std::string ItemType::getItemSuffix(int) { return {}; }

// Scans the soul rows once and keeps the list until init(); a list that came out empty is kept
// too, since the optional then holds a value.
const std::vector<const ItemType::Record*>& ItemType::getExchangeMingHun() {
  auto& exchange = state().exchange;
  if (exchange) return *exchange;
  std::vector<const Record*> list;
  for (const auto& row : platform::Xml::rows(nodeOf(*sectionOf(kMingHunClass)), "Minghun")) {
    if (intAttribute(row, "exchangechip") <= 0) continue;
    // The row's own level must be passed, as the default of 1 would fetch another record for
    // higher levels. Two rows with the same id and level give the same pointer twice.
    list.push_back(&getItemInfoById(intAttribute(row, "id"), intAttribute(row, "level")));
  }
  return *(state().exchange = std::move(list));
}

// Scans the rows on each call and takes the first match in document order. The result points at
// the cached record; skill id 0 would match a row whose "skil" is empty.
const ItemType::Record* ItemType::getGlyphItemBySkillId(int skillId) {
  for (const auto& row : platform::Xml::rows(nodeOf(*sectionOf(kGlyphClass)), "glyphitem")) {
    if (intAttribute(row, "skil") == skillId) {
      return &getItemInfoById(intAttribute(row, "id"));
    }
  }
  return nullptr;
}

// Uses the second soul cache, whose key leaves out the level.
const ItemType::Record& ItemType::getMingHunInfoByTypeAndSerial(int type, int serial) {
  return soulRows(state().soulsByCell, "type", "serialnumber").get({type, serial});
}

}  // namespace items
