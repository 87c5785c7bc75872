/*
 * Serves the pet tables from the configuration XML as records of texts. init binds a row cache to
 * each section with a conversion that turns raw codes into display texts, and the getters then
 * look rows up by key. Recruit offers are cached twice, by pet kind and by slot, over the same
 * section. The recruit and fame lists are built on first use, while the scores are read in full by
 * init. All of it lives in one State in the run context, so init must run before the getters can
 * find data.
 */
#include "character/PetType.h"

#include <cstdlib>
#include <optional>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace character {

namespace {

using Record = PetType::Record;

// The XML nodes are handles into the loaded configuration, so their sections must stay loaded as
// long as the getters read from them.
struct State {
  pugi::xml_node PetGrows_XML;
  pugi::xml_node PetRecruits_XML;
  pugi::xml_node PetRecruitFames_XML;
  std::optional<std::vector<Record>> recruitFames;
  core::RowCache<int, Record> petAttrs;
  core::RowCache<int, Record> petGrows;
  // Stays empty; it gives getPetGrowByVaule something to return by reference when there are no
  // grades.
  Record noGrade;
  core::RowCache<int, Record> recruitsByTable;
  core::RowCache<int, Record> recruitsByPos;
  // Points at records owned by recruitsByTable, so the two must be reset together.
  std::optional<std::vector<const Record*>> allRecruits;
  core::RowCache<int, Record> randomAttrs;
  std::map<int, Record> petScores;
};

State& state() { return core::RunContext::current().get<State>(); }

// Text that doesn't start with a number gives 0, and so does an empty one.
int numberOf(const std::string& text) { return std::atoi(text.c_str()); }

// The `rowName` rows of the section by `keyName`, copied by `format` and handed to `convert`,
// also for a key without a row.
core::RowCache<int, Record> rowsBy(pugi::xml_node section, const char* rowName, const char* keyName,
                                   const std::vector<std::string>& format,
                                   std::function<void(Record&)> convert) {
  return {section, rowName, core::numberKey(keyName),
          core::formatRecord(format, std::move(convert))};
}

void convertRecruit(Record& record) {
  const auto& conditions = PetType::Recruit_Condition_Type();
  // An unlisted condition code becomes an empty text: "4" reads "灵兽宫等级", while "2" reads "".
  const auto condition = conditions.find(numberOf(record["condition"]));
  record["condition"] = condition == conditions.end() ? std::string() : condition->second;
  // The code has to be saved before cost is overwritten with its name, since the lookup below
  // replaces the only other copy.
  record["costId"] = record["cost"];
  const auto names = PetType::CostTypeNames();
  const auto cost = names.find(numberOf(record["cost"]));
  record["cost"] = cost == names.end() ? std::string() : cost->second;
}

// "5,8" gives "8"; a list with a single element gives "".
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
  // Drops the cached records and built lists of an earlier init. References and pointers handed
  // out before this call must not be used afterwards.
  pets = State{};
  pets.PetGrows_XML = Config::section("PetGrows");
  pets.PetRecruits_XML = Config::section("PetRecruits");
  pets.PetRecruitFames_XML = Config::section("PetRecruitFames");
  pets.petAttrs = rowsBy(
      Config::section("PetAttrs"), "PetAttr", "id", PetAttr_DATA_FORMAT,
      [](Record& record) { record["skill"] = numberOf(record["skill"]) == 1 ? "远程" : "近战"; });
  pets.petGrows = rowsBy(pets.PetGrows_XML, "PetGrow", "id", PetGrow_DATA_FORMAT,
                         [](Record& record) { record["color"] = "0x" + record["color"]; });
  pets.recruitsByTable =
      rowsBy(pets.PetRecruits_XML, "PetRecruit", "tableId", PetRecruit_DATA_FORMAT, convertRecruit);
  pets.recruitsByPos =
      rowsBy(pets.PetRecruits_XML, "PetRecruit", "posId", PetRecruit_DATA_FORMAT, convertRecruit);
  pets.randomAttrs = rowsBy(Config::section("PetRandomAttrs"), "PetRandomAttr", "id",
                            PetRandomAttr_DATA_FORMAT, [](Record& record) {
                              for (const char* name : {"attack", "defense", "hp", "grow"}) {
                                record[name] = secondElement(record[name]);
                              }
                            });
  pets.petScores =
      Config::recordsBy("PetScores", "PetScore", "index", {"index", "score", "des", "color"});
  // The scores are already copied into petScores, so their section can go. The sections behind the
  // row caches are still read on demand and must not be released this way.
  platform::Xml::release(Config::section("PetScores"));
}

const Record& PetType::getPetattrs(int id) { return state().petAttrs.get(id); }

const Record& PetType::getPetGrow(int id) { return state().petGrows.get(id); }

// With grades of 10, 20 and 30 in that order, a growth of 15 picks the 20 grade and 35 falls back
// to the 10 grade. The scan stops at the first match, so the nearest grade is found only if the
// rows are in ascending order.
const Record& PetType::getPetGrowByVaule(double growth) {
  const auto rows = platform::Xml::rows(state().PetGrows_XML, "PetGrow");
  if (rows.empty()) return state().noGrade;
  pugi::xml_node grade = rows.front();
  for (const auto& row : rows) {
    if (std::atof(platform::Xml::attribute(row, "vaule").c_str()) >= growth) {
      grade = row;
      break;
    }
  }
  // Goes back through the cache by id, so the caller gets the shared record with its converted
  // colour and not the raw row.
  return getPetGrow(numberOf(platform::Xml::attribute(grade, "id")));
}

// The argument is looked up as an id of the pet kinds, and the texts come back in the fixed order
// attack, defence, life.
std::vector<std::string> PetType::getPetGrowPointRates(int tableId) {
  const Record& pet = getPetattrs(tableId);
  return {core::CustomObject::field(pet, "effectAttackbyLevel"),
          core::CustomObject::field(pet, "effectDefendbyLevel"),
          core::CustomObject::field(pet, "effectHpbyLevel")};
}

const Record& PetType::getPetRecruits(int tableId) { return state().recruitsByTable.get(tableId); }

const Record& PetType::getPetRecruitsByPos(int posId) { return state().recruitsByPos.get(posId); }

const std::vector<const Record*>& PetType::getAllPetRecruits() {
  auto& all = state().allRecruits;
  // The optional tells a list not yet built from one that is empty, so a section without rows
  // isn't scanned again.
  if (!all) {
    all.emplace();
    for (const auto& row : platform::Xml::rows(state().PetRecruits_XML, "PetRecruit")) {
      // Rows that repeat a tableId add the same record's pointer again, as the lookup is by that
      // key.
      all->push_back(&getPetRecruits(numberOf(platform::Xml::attribute(row, "tableId"))));
    }
  }
  return *all;
}

const Record& PetType::getPetRandomAttrs(int id) { return state().randomAttrs.get(id); }

const std::vector<Record>& PetType::getPetRecruitFames() {
  auto& fames = state().recruitFames;
  if (!fames) {
    fames.emplace();
    for (const auto& row : platform::Xml::rows(state().PetRecruitFames_XML, "PetRecruitFame")) {
      fames->push_back({{"id", platform::Xml::attribute(row, "id")},
                        {"fame", platform::Xml::attribute(row, "value")}});
    }
  }
  return *fames;
}

const std::map<int, Record>& PetType::petScores() { return state().petScores; }

}  // namespace character
