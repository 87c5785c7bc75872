// The hand's rules: which soul each cell takes, the groups and their bonus texts, the star-up
// row and the grey pictures of the cells.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/utils/FilterUtils.h"
#include "fatecard/AttrType.h"
#include "fatecard/MingPaiCellType.h"
#include "fatecard/MingPaiGroupType.h"
#include "fatecard/MingpaiStarType.h"
#include "fatecard/hand/MaJiang.h"
#include "fatecard/hand/MingPaiData.h"
#include "formation/DeployType.h"
#include "items/ItemType.h"
#include "platform/display/Sprite.h"

namespace fatecard {

namespace {

using core::CustomObject;

// Groups 0 to 3 span cells 0 to 11 and group 4 the last two, so the five together cover all 14
// cells; getActive relies on this.
constexpr int kGroups = 5;

// The cells of a group: three for groups 0 to 3, the pair 12 and 13 for group 4.
std::pair<int, int> cellsOf(int group) {
  // The end is exclusive: group 2 gives {6, 9}, cells 6 to 8. The group is not checked here, so
  // callers test validGroup first.
  return group < 4 ? std::pair{group * 3, group * 3 + 3} : std::pair{12, 14};
}

bool validGroup(int group) { return group >= 0 && group < kGroups; }

// atoi yields 0 for text that does not begin with a number, so an empty field reads as 0 instead
// of failing.
int intOf(const std::string& text) { return std::atoi(text.c_str()); }

// The result has exactly 14 entries in cell order, however short the card's type list is.
// checkMingHunCanUse and getBoxSprite index by cell on the strength of that.
std::vector<MingPaiData::CellEntry> cellsOfCard(const MingPaiType::Card& card) {
  std::vector<MingPaiData::CellEntry> entries;
  const auto types = CustomObject::splitList(CustomObject::field(card.row, "mingpaigetypeId"));
  for (int cell = 0; cell < MingPaiData::MAX_MINGHUN_COUNT; ++cell) {
    const int typeId = static_cast<std::size_t>(cell) < types.size() ? intOf(types[cell]) : 0;
    const auto& cellRow = MingPaiCellType::getMingPaiCell(typeId);
    // Two lookups lead to the soul: the card names a cell type, and the cell type names the soul
    // type and serial number that find the soul row.
    const auto& soul = items::ItemType::getMingHunInfoByTypeAndSerial(
        intOf(CustomObject::field(cellRow, "embedminghunType")),
        intOf(CustomObject::field(cellRow, "embedminghunIndex")));
    entries.push_back({items::ItemType::intField(soul, "type"),
                       items::ItemType::intField(soul, "serialnumber"), cell,
                       items::ItemType::intField(soul, "id")});
  }
  return entries;
}

// The lowest-quality soul of the cells [from, to); the earlier one on a tie; none when a cell
// is empty. The pair compares its souls' row numbers instead.
items::ItemPtr lowest(const MingPaiData& hand, int from, int to, const char* field) {
  items::ItemPtr found;
  for (int cell = from; cell < to; ++cell) {
    items::ItemPtr soul = hand.GetMingHun(cell);
    // One empty cell ends the search for the whole range, so a result also means that the range is
    // full.
    if (!soul) return nullptr;
    // The strict comparison keeps the earlier soul: values 3, 2, 2 return the second cell's soul.
    if (!found || items::ItemType::intField(soul->config(), field) <
                      items::ItemType::intField(found->config(), field)) {
      found = std::move(soul);
    }
  }
  return found;
}

}  // namespace

std::vector<MingPaiData::CellEntry> MingPaiData::getMingHunByMingPaiId(int cardId) {
  return cellsOfCard(MingPaiType::getMingPai(cardId, 1));
}

const std::vector<MingPaiData::CellEntry>& MingPaiData::_boxArry() {
  // Built on first use from the row that _config points to at that moment, then kept. A change of
  // _config must also reset m_boxArry, or souls are still checked against the former card.
  if (!m_boxArry) m_boxArry = cellsOfCard(config());
  return *m_boxArry;
}

bool MingPaiData::checkMingHunCanUse(int cell, const items::ItemBase& soul) {
  if (cell < 0 || cell >= MAX_MINGHUN_COUNT) return false;
  const CellEntry& entry = _boxArry()[static_cast<std::size_t>(cell)];
  // The table id is not compared, so different souls with the same type and serial number fit the
  // same cell.
  return items::ItemType::intField(soul.config(), "type") == entry.TYpe &&
         items::ItemType::intField(soul.config(), "serialnumber") == entry.INDEX;
}

bool MingPaiData::getBoxGroupAttrActive(int group) const {
  if (!validGroup(group)) return false;
  const auto [from, to] = cellsOf(group);
  for (int cell = from; cell < to; ++cell) {
    if (!GetMingHun(cell)) return false;
  }
  return true;
}

bool MingPaiData::getActive() const {
  for (int group = 0; group < kGroups; ++group) {
    if (!getBoxGroupAttrActive(group)) return false;
  }
  return true;
}

items::ItemPtr MingPaiData::getBoxGroupAttrMinLevel(int group) const {
  if (!validGroup(group)) return nullptr;
  const auto [from, to] = cellsOf(group);
  // The result is null for a group that is not full, which the colour and text methods below
  // handle.
  return lowest(*this, from, to, group == 4 ? "index" : "quality");
}

std::string MingPaiData::getBoxGroupAttrColor(int group) const {
  const items::ItemPtr soul = getBoxGroupAttrMinLevel(group);
  return soul ? soul->color() : std::string();
}

items::ItemPtr MingPaiData::getMingPaiMinLevelMingHun() const {
  return lowest(*this, 0, MAX_MINGHUN_COUNT, "quality");
}

std::string MingPaiData::attrEntry(const std::string& id, const std::string& value) {
  const int attr = intOf(id);
  // Attributes in the list keep their value and others are multiplied by RATE: "250000" becomes
  // 2.5 and shows as 2 for attribute 6, but stays 250000 for attribute 3.
  const bool unscaled =
      std::find(RATE_CALE_REMOVE.begin(), RATE_CALE_REMOVE.end(), attr) != RATE_CALE_REMOVE.end();
  // Bounded well inside 64 bits, so that any configured value converts.
  constexpr double kLimit = 1e15;
  const double scaled = std::trunc(std::strtod(value.c_str(), nullptr) * (unscaled ? 1 : RATE));
  // NaN is caught before the clamp, which would let it through, and converting it to an integer is
  // undefined.
  const double shown = std::isnan(scaled) ? 0 : std::clamp(scaled, -kLimit, kLimit);
  const auto& percent = formation::DeployType::AttrData_Percen_List;
  const bool isPercent = std::find(percent.begin(), percent.end(), id) != percent.end();
  return CustomObject::field(AttrType::getAttrType(attr), "desc") + "+" +
         std::to_string(static_cast<long long>(shown)) + (isPercent ? "%" : "");
}

std::string MingPaiData::getBoxGroupAttrDesc(int group, int tier) const {
  if (!validGroup(group)) return {};
  if (tier == -1) {
    const items::ItemPtr soul = getBoxGroupAttrMinLevel(group);
    // With tier -1 the weakest soul decides the tier; a group with an empty cell shows the texts
    // of tier 1.
    tier = soul ? soul->QualityType() : 1;
  }
  const auto groups = CustomObject::splitList(CustomObject::field(config().row, "mingpaigeGroup"));
  const int groupId = static_cast<std::size_t>(group) < groups.size() ? intOf(groups[group]) : 0;
  const auto& row = MingPaiGroupType::getMingPaiGroup(groupId);
  std::string text = CustomObject::field(row, "name");
  if (tier < 1 || tier > 4) return text;
  // Tiers count from 1 and columns from 0, so tier 3 reads attrid2 and attrValue2.
  const std::string column = std::to_string(tier - 1);
  const auto ids = CustomObject::splitList(CustomObject::field(row, "attrid" + column));
  const auto values = CustomObject::splitList(CustomObject::field(row, "attrValue" + column));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // An id without a matching value passes empty text, which attrEntry shows as "+0".
    text += "," + attrEntry(ids[i], i < values.size() ? values[i] : std::string());
  }
  return text;
}

std::vector<std::string> MingPaiData::getSelfActiveAttrDesc(int tier) const {
  std::vector<std::string> entries;
  if (tier < 1 || tier > 4) return entries;
  const auto& ids = config().attrid[static_cast<std::size_t>(tier - 1)];
  const auto& values = config().attrValue[static_cast<std::size_t>(tier - 1)];
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // An id of "-1" is skipped inside the loop, not removed beforehand, so that i still pairs
    // later ids with their own values.
    if (ids[i] == "-1") continue;
    entries.push_back(attrEntry(ids[i], i < values.size() ? values[i] : std::string()));
  }
  return entries;
}

const CustomObject::Record& MingPaiData::getPaiStarConfig() const {
  return MingpaiStarType::getMingpaiStarType(cardId());
}

bool MingPaiData::getCanStarUpEnable(std::int64_t) const { return true; }

// --- Cell pictures

std::vector<std::shared_ptr<MaJiang>> MingPaiData::greyTiles(const MingPaiType::Card& card) const {
  std::vector<std::shared_ptr<MaJiang>> tiles;
  for (const CellEntry& entry : cellsOfCard(card)) {
    auto tile = MaJiang::GetMaJiangById(entry.ID);
    tile->content()->setFilters(core::FilterUtils::grayFilterArr());
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

void MingPaiData::release(std::vector<std::shared_ptr<MaJiang>>& tiles) {
  // Each tile is released before the list drops it. The emptied list is also what tells
  // getBoxSprite to build anew.
  for (const auto& tile : tiles) tile->release();
  tiles.clear();
}

platform::SpritePtr MingPaiData::getBoxSprite(int cell) {
  if (cell < 0 || cell >= MAX_MINGHUN_COUNT) return nullptr;
  // The first request builds the tiles of all 14 cells and later ones reuse them until
  // clearBoxIconArry.
  if (m_boxIcons.empty()) m_boxIcons = greyTiles(config());
  return m_boxIcons[static_cast<std::size_t>(cell)]->content();
}

void MingPaiData::clearBoxIconArry() { release(m_boxIcons); }

std::vector<platform::SpritePtr> MingPaiData::getNextStrarInfo() {
  // This releases the tiles behind the pictures returned by the previous call, so callers should
  // not go on using those.
  release(m_nextStarIcons);
  const auto& star = getPaiStarConfig();
  const int next = intOf(CustomObject::field(star, "promotionmingpaiId"));
  // Star-up costs levels: a level 12 hand with a loss of 5 previews the next card at level 7.
  const int level = _mingpaiLevel - intOf(CustomObject::field(star, "promotionloselevel"));
  m_nextStarIcons = greyTiles(MingPaiType::getMingPai(next, level));
  std::vector<platform::SpritePtr> pictures;
  for (const auto& tile : m_nextStarIcons) pictures.push_back(tile->content());
  return pictures;
}

}  // namespace fatecard
