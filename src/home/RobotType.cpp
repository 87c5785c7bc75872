/*
 * Stores the nodes of four configuration sections and parses pet experience from the first.
 * `init()` binds that section to a row cache in the current run context, and `getPetExp()` has
 * `readPetExp()` turn a row into numbers when it is needed.
 */
#include "home/RobotType.h"

#include <cstdlib>

#include "core/CustomObject.h"
#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace home {

namespace {

// The two factors are stored as whole ten-thousandths: 2500 becomes 0.25.
constexpr double kFactorScale = 10000;

std::string text(pugi::xml_node row, const char* name) {
  return core::CustomObject::unquote(platform::Xml::attribute(row, name));
}

RobotType::PetExp readPetExp(pugi::xml_node row) {
  // A level without a row arrives as an empty node and gives the zero defaults.
  if (!row) return {};
  return {std::atoi(text(row, "level").c_str()), std::atoll(text(row, "needExp").c_str()),
          std::atoll(text(row, "baseHangupExp").c_str()),
          std::atof(text(row, "flyExpFactor").c_str()) / kFactorScale,
          std::atof(text(row, "flyCostMoneyFactor").c_str()) / kFactorScale};
}

struct State {
  core::RowCache<int, RobotType::PetExp> petExps;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void RobotType::init() {
  petExps_XML = launcher::Config::section("petExps");
  CultivationCenterLevels_XML = launcher::Config::section("CultivationCenterLevels");
  PetHookModes_XML = launcher::Config::section("PetHookModes");
  PetHookTimeModes_XML = launcher::Config::section("PetHookTimeModes");
  // Must follow the assignment of `petExps_XML`, which the cache takes as its source.
  state() = {{petExps_XML, "petExp", core::numberKey("level"), readPetExp}};
}

const RobotType::PetExp& RobotType::getPetExp(int level) { return state().petExps.get(level); }

}  // namespace home
