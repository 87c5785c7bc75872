#include "role/PetGetLevel.h"

#include <map>
#include <string>
#include <vector>

#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace role {

namespace {

const std::vector<std::string> kFormat{"level", "costtype", "costvalue", "feisheng", "gold"};

struct State {
  pugi::xml_node PetGetLevels_XML;
  std::map<int, PetGetLevel::Record> levels;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void PetGetLevel::init() {
  state().PetGetLevels_XML = launcher::Config::section("PetGetLevels");
  state().levels.clear();
}

PetGetLevel::Record& PetGetLevel::getPetGetLevel(int level) {
  auto& levels = state().levels;
  if (const auto found = levels.find(level); found != levels.end()) return found->second;
  Record& record = levels[level];
  for (const auto& row : platform::Xml::rowsWhere(state().PetGetLevels_XML, "level", level)) {
    if (std::string(row.name()) != "PetGetLevel") continue;
    core::CustomObject::listFromXmltoObj(row, record, kFormat);
    break;
  }
  return record;
}

}  // namespace role
