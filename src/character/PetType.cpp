#include "character/PetType.h"

#include <cstdlib>
#include <optional>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace character {

namespace {

using Record = PetType::Record;

struct State {
  pugi::xml_node PetAttrs_XML;
  pugi::xml_node PetGrows_XML;
  pugi::xml_node PetRecruits_XML;
  pugi::xml_node PetRandomAttrs_XML;
  std::map<int, Record> petAttrs;
  std::map<int, Record> petGrows;
  Record noGrade;
  std::map<int, Record> recruitsByTable;
  std::map<int, Record> recruitsByPos;
  std::optional<std::vector<Record*>> allRecruits;
  std::map<int, Record> randomAttrs;
  std::map<int, Record> petScores;
};

State& state() { return core::RunContext::current().get<State>(); }

int numberOf(const std::string& text) { return std::atoi(text.c_str()); }

// The cached record of `key`; on a miss, the first `rowName` row whose `keyName` equals the
// key is copied by `format` and handed to `convert`, also for a key without a row.
template <class Convert>
Record& cachedRow(std::map<int, Record>& cache, int key, pugi::xml_node section,
                  const char* rowName, const char* keyName, const std::vector<std::string>& format,
                  Convert convert) {
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  Record& record = cache[key];
  for (const auto& row : platform::Xml::rowsWhere(section, keyName, key)) {
    if (std::string(row.name()) != rowName) continue;
    core::CustomObject::listFromXmltoObj(row, record, format);
    break;
  }
  convert(record);
  return record;
}

void convertRecruit(Record& record) {
  const auto& conditions = PetType::Recruit_Condition_Type();
  const auto condition = conditions.find(numberOf(record["condition"]));
  record["condition"] = condition == conditions.end() ? std::string() : condition->second;
  record["costId"] = record["cost"];
  const auto names = PetType::CostTypeNames();
  const auto cost = names.find(numberOf(record["cost"]));
  record["cost"] = cost == names.end() ? std::string() : cost->second;
}

std::string secondElement(const std::string& list) {
  const auto parts = core::CustomObject::splitList(list);
  return parts.size() > 1 ? parts[1] : std::string();
}

}  // namespace

const std::map<int, std::string>& PetType::Recruit_Condition_Type() {
  static const std::map<int, std::string> texts{{1, "玩家等级"}, {4, "灵兽宫等级"}, {5, "声望"}};
  return texts;
}

void PetType::init() {
  using launcher::Config;
  State& pets = state();
  pets.PetAttrs_XML = Config::section("PetAttrs");
  pets.PetGrows_XML = Config::section("PetGrows");
  pets.PetRecruits_XML = Config::section("PetRecruits");
  pets.PetRandomAttrs_XML = Config::section("PetRandomAttrs");
  pets.petScores =
      Config::recordsBy("PetScores", "PetScore", "index", {"index", "score", "des", "color"});
  platform::Xml::release(Config::section("PetScores"));
}

Record& PetType::getPetattrs(int id) {
  return cachedRow(
      state().petAttrs, id, state().PetAttrs_XML, "PetAttr", "id", PetAttr_DATA_FORMAT,
      [](Record& record) { record["skill"] = numberOf(record["skill"]) == 1 ? "远程" : "近战"; });
}

Record& PetType::getPetGrow(int id) {
  return cachedRow(state().petGrows, id, state().PetGrows_XML, "PetGrow", "id", PetGrow_DATA_FORMAT,
                   [](Record& record) { record["color"] = "0x" + record["color"]; });
}

Record& PetType::getPetGrowByVaule(double growth) {
  const auto rows = platform::Xml::rows(state().PetGrows_XML, "PetGrow");
  if (rows.empty()) return state().noGrade;
  pugi::xml_node grade = rows.front();
  for (const auto& row : rows) {
    if (std::atof(platform::Xml::attribute(row, "vaule").c_str()) >= growth) {
      grade = row;
      break;
    }
  }
  return getPetGrow(numberOf(platform::Xml::attribute(grade, "id")));
}

std::vector<std::string> PetType::getPetGrowPointRates(int tableId) {
  Record& pet = getPetattrs(tableId);
  return {pet["effectAttackbyLevel"], pet["effectDefendbyLevel"], pet["effectHpbyLevel"]};
}

Record& PetType::getPetRecruits(int tableId) {
  return cachedRow(state().recruitsByTable, tableId, state().PetRecruits_XML, "PetRecruit",
                   "tableId", PetRecruit_DATA_FORMAT, convertRecruit);
}

Record& PetType::getPetRecruitsByPos(int posId) {
  return cachedRow(state().recruitsByPos, posId, state().PetRecruits_XML, "PetRecruit", "posId",
                   PetRecruit_DATA_FORMAT, convertRecruit);
}

const std::vector<Record*>& PetType::getAllPetRecruits() {
  auto& all = state().allRecruits;
  if (!all) {
    all.emplace();
    for (const auto& row : platform::Xml::rows(state().PetRecruits_XML, "PetRecruit")) {
      all->push_back(&getPetRecruits(numberOf(platform::Xml::attribute(row, "tableId"))));
    }
  }
  return *all;
}

Record& PetType::getPetRandomAttrs(int id) {
  return cachedRow(state().randomAttrs, id, state().PetRandomAttrs_XML, "PetRandomAttr", "id",
                   PetRandomAttr_DATA_FORMAT, [](Record& record) {
                     for (const char* name : {"attack", "defense", "hp", "grow"}) {
                       record[name] = secondElement(record[name]);
                     }
                   });
}

const std::map<int, Record>& PetType::petScores() { return state().petScores; }

}  // namespace character
