/*
 * Loads the attribute labels and the formation table from the configuration and answers lookups on
 * them. init must run before the lookups, which find nothing in empty tables. It reads only the
 * general row of a formation; the details of a level are read by getMatrixDetail on first demand
 * and kept inside that formation's entry. Numbers pass through one parser that limits them to the
 * int range, and lists are comma separated text split by commaList.
 */
#include "formation/DeployType.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#include "launcher/Config.h"
#include "launcher/Helper.h"

namespace formation {

namespace {

using platform::Xml;

constexpr double kFixedPointScale = 100000;

// Attribute id → frame of its icon clip.
constexpr std::array<std::pair<int, int>, 10> kAttrFrames{
    {{1, 3}, {4, 1}, {5, 2}, {6, 4}, {7, 5}, {9, 6}, {12, 7}, {10, 8}, {13, 9}, {8, 10}}};

// A decimal text as an int, held to the int range; 0 for no number.
int number(const std::string& text) {
  // Reads the leading digits only, so "12a" gives 12. Clamping before the cast turns "3000000000"
  // into 2147483647 where a plain cast would not keep the value.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int intAttribute(pugi::xml_node row, std::string_view name) {
  return number(Xml::attribute(row, name));
}

bool fixedPoint(int attrId) {
  // The list holds ids as text, so the id is turned into text to be compared.
  const std::string text = std::to_string(attrId);
  return std::find(DeployType::AttrData_Modify_List.begin(), DeployType::AttrData_Modify_List.end(),
                   text) != DeployType::AttrData_Modify_List.end();
}

DeployType::Detail readDetail(pugi::xml_node row) {
  DeployType::Detail detail;
  detail.desc = Xml::attribute(row, "des");
  detail.jinlingzhu = intAttribute(row, "jinLingZhu");
  detail.mulingzhu = intAttribute(row, "muLingZhu");
  detail.shuilingzhu = intAttribute(row, "shuiLingZhu");
  detail.huolingzhu = intAttribute(row, "huoLingZhu");
  detail.tulingzhu = intAttribute(row, "tuLingZhu");
  detail.time = DeployType::timeSeconds(Xml::attribute(row, "time"));
  const pugi::xml_node attrs = Xml::child(row, "MatrixAttr");
  for (int slot = 0; slot < DeployType::SLOT_COUNT; ++slot) {
    const std::string digit = std::to_string(slot);
    DeployType::SlotBonus& bonus = detail.slots[static_cast<std::size_t>(slot)];
    // The id comes first because the label, the scaling and the frame all depend on it. Slot 0
    // reads "attrId0" and "attrValue0".
    bonus.id = intAttribute(attrs, "attrId" + digit);
    bonus.label = DeployType::getAttrLabel(bonus.id);
    const int stored = intAttribute(attrs, "attrValue" + digit);
    // For an id in the modify list a stored 25000 becomes 0.25; for other ids it stays 25000. The
    // scale is a double, so the fraction survives the division.
    bonus.data = fixedPoint(bonus.id) ? stored / kFixedPointScale : stored;
    bonus.frame = DeployType::getAttrFrame(bonus.id);
  }
  return detail;
}

}  // namespace

std::vector<std::string> DeployType::commaList(const std::string& text) {
  std::vector<std::string> items;
  std::size_t from = 0;
  for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1) {
    items.push_back(text.substr(from, comma - from));
  }
  // The rest after the last comma is added even when empty, so "1,,3" gives three items, "1,"
  // gives two and an empty text gives one empty item.
  items.push_back(text.substr(from));
  return items;
}

// The pointer leads into the table itself, so it must not be kept across another init, which
// clears the table.
const DeployType::Matrix* DeployType::getMatrixById(int id) {
  const auto found = matrixs.find(id);
  return found == matrixs.end() ? nullptr : &found->second;
}

std::vector<int> DeployType::getOpenList(int id, int level) {
  std::vector<int> open;
  const Matrix* matrix = getMatrixById(id);
  if (matrix == nullptr) return open;
  // Position and opening level are paired by index, and entries without a partner are ignored.
  // With pos "1,4,7" and level "1,10,20", level 10 opens positions 1 and 4.
  const std::size_t count = std::min(matrix->pos.size(), matrix->level.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (number(matrix->level[i]) <= level) open.push_back(number(matrix->pos[i]));
  }
  return open;
}

const DeployType::Detail* DeployType::getMatrixDetail(int id, int level) {
  const auto found = matrixs.find(id);
  if (found == matrixs.end()) return nullptr;
  Matrix& matrix = found->second;
  // Details already read are returned from the entry, so the configuration is searched once per
  // formation and level that has a row.
  if (const auto kept = matrix.details.find(level); kept != matrix.details.end()) {
    return &kept->second;
  }
  const auto rows = Xml::rowsWhere(launcher::Config::section(matrix.config), "level", level);
  // The search by level may also match other kinds of element, so the first one named MatrixLevel
  // is taken.
  const auto row = std::find_if(rows.begin(), rows.end(), [](pugi::xml_node node) {
    return std::string_view(node.name()) == "MatrixLevel";
  });
  // A miss is reported but not remembered, so the next call searches and reports again. An unknown
  // formation returned null above without a report.
  if (row == rows.end()) {
    launcher::Helper::error("formation", id, "has no row for level", level);
    return nullptr;
  }
  return &matrix.details.emplace(level, readDetail(*row)).first->second;
}

std::string DeployType::getAttrLabel(int id) {
  const auto found = attrLabels.find(id);
  return found == attrLabels.end() ? std::string() : found->second;
}

int DeployType::getAttrFrame(int attrId) {
  const auto found = std::find_if(kAttrFrames.begin(), kAttrFrames.end(),
                                  [attrId](const auto& entry) { return entry.first == attrId; });
  // 0 marks an attribute without an icon frame; the frames in the table start at 1.
  return found == kAttrFrames.end() ? 0 : found->second;
}

int DeployType::timeSeconds(const std::string& text) {
  static constexpr std::array<int, 3> kUnits{3600, 60, 1};
  const std::vector<std::string> parts = commaList(text);
  long long seconds = 0;
  for (std::size_t i = 0; i < kUnits.size() && i < parts.size(); ++i) {
    // The parts are hours, minutes and seconds: "1,2,3" gives 3600 + 120 + 3 = 3723, and a lone
    // "2" means two hours, 7200. Parts after the third are ignored. The sum is a long long because
    // an int number of hours times 3600 can exceed int.
    seconds += static_cast<long long>(number(parts[i])) * kUnits[i];
  }
  return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

void DeployType::init() {
  using launcher::Config;
  attrLabels.clear();
  for (const auto& row : Xml::rows(Config::requiredSection("AttrDatas"), "AttrData")) {
    attrLabels[intAttribute(row, "id")] = Xml::attribute(row, "desc");
  }
  // Clearing the formations also drops their kept details, which hold copies of the old labels.
  matrixs.clear();
  for (const auto& row : Xml::rows(Config::requiredSection("Matrixs"), "Matrix")) {
    const int id = intAttribute(row, "id");
    // A repeated id replaces the earlier row. The details start empty and are filled by
    // getMatrixDetail, from the section that MatrixLevelConfig names.
    matrixs[id] = {id,
                   Xml::attribute(row, "name"),
                   commaList(Xml::attribute(row, "pos")),
                   commaList(Xml::attribute(row, "level")),
                   Xml::attribute(row, "MatrixLevelConfig"),
                   Xml::attribute(row, "playerlevel"),
                   {}};
  }
}

}  // namespace formation
