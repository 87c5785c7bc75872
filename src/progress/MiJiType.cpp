/*
 * Binds the guide's two configuration sections to row caches and looks records up by id. The list
 * methods walk a section's nodes and fetch each record through the matching getter, so init() has
 * to come first.
 */
#include "progress/MiJiType.h"

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace progress {

namespace {

std::vector<const MiJiType::Record*> all(pugi::xml_node section, const char* row,
                                         const MiJiType::Record& (*get)(int)) {
  std::vector<const MiJiType::Record*> out;
  for (const auto& node : platform::Xml::rows(section, row)) {
    double id = 0;
    // A row whose id is not a number is left out of the list.
    if (!platform::Xml::number(platform::Xml::attribute(node, "id"), id)) continue;
    out.push_back(&get(static_cast<int>(id)));
  }
  return out;
}

}  // namespace

void MiJiType::init() {
  MiJis_XML = launcher::Config::section("MiJis");
  MiJiTypes_XML = launcher::Config::section("MiJiTypes");
  // Assigning new caches replaces the rows read before, so record pointers must not be kept across
  // init().
  s_entries = {MiJis_XML, "MiJi", core::textKey("id"), core::formatRecord(MiJi_DATA_FORMAT)};
  s_types = {MiJiTypes_XML, "MiJiType", core::textKey("id"),
             core::formatRecord(MiJiType_DATA_FORMAT)};
}

const MiJiType::Record& MiJiType::getMiJi(int id) { return s_entries.get(std::to_string(id)); }

const MiJiType::Record& MiJiType::getMiJiType(int id) { return s_types.get(std::to_string(id)); }

std::vector<const MiJiType::Record*> MiJiType::getAllMiJi() {
  return all(MiJis_XML, "MiJi", &getMiJi);
}

std::vector<const MiJiType::Record*> MiJiType::getAllMiJiType() {
  return all(MiJiTypes_XML, "MiJiType", &getMiJiType);
}

}  // namespace progress
