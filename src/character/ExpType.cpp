/*
 * Loads the level tables of players and pets from the configuration and serves them by reference.
 * init fills the maps held in the current run context, and the accessors return those same maps,
 * which stay empty until it has run.
 */
#include "character/ExpType.h"

#include <cstdlib>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace character {

namespace {

struct State {
  std::map<int, std::uint32_t> userExp;
  std::map<int, ExpType::UserConfig> userConfig;
  std::map<int, std::uint32_t> petExp;
};

State& state() { return core::RunContext::current().get<State>(); }

int number(pugi::xml_node row, const char* name) {
  return std::atoi(platform::Xml::attribute(row, name).c_str());
}

std::uint32_t unsignedNumber(pugi::xml_node row, const char* name) {
  // Parsing in 64 bits keeps values above 2147483647, such as 3000000000, which still fit the
  // unsigned result; anything past 4294967295 wraps.
  return static_cast<std::uint32_t>(std::atoll(platform::Xml::attribute(row, name).c_str()));
}

}  // namespace

void ExpType::init() {
  using launcher::Config;
  using platform::Xml;
  State& tables = state();
  // Clearing first drops levels that the new configuration lacks.
  tables.userExp.clear();
  tables.userConfig.clear();
  for (const auto& row : Xml::rows(Config::section("humanExps"), "humanExp")) {
    const int level = number(row, "level");
    tables.userExp[level] = unsignedNumber(row, "exp");
    // The values are matched by position, so their order has to follow the fields of UserConfig. A
    // second row for a level replaces the first in both player tables.
    tables.userConfig[level] = {level,
                                unsignedNumber(row, "exp"),
                                number(row, "money"),
                                number(row, "prestige"),
                                number(row, "hp"),
                                number(row, "zhaocai"),
                                number(row, "sitExp"),
                                number(row, "petBattleNum")};
  }
  tables.petExp.clear();
  for (const auto& row : Xml::rows(Config::section("petExps"), "petExp")) {
    tables.petExp[number(row, "level")] = unsignedNumber(row, "needExp");
  }
}

const std::map<int, std::uint32_t>& ExpType::USER_EXP() { return state().userExp; }

const std::map<int, ExpType::UserConfig>& ExpType::USER_CONFIG() { return state().userConfig; }

const std::map<int, std::uint32_t>& ExpType::PET_EXP() { return state().petExp; }

}  // namespace character
