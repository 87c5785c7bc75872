#include "character/ExpType.h"

#include <cstdlib>

#include "launcher/Config.h"

namespace character {

namespace {

int level(pugi::xml_node row) { return std::atoi(platform::Xml::attribute(row, "level").c_str()); }

}  // namespace

void ExpType::init() {
  using platform::Xml;
  humanExps.clear();
  humanRecords.clear();
  for (const auto& row : Xml::rows(launcher::Config::requiredSection("humanExps"), "humanExp")) {
    const int at = level(row);
    humanExps[at] = Xml::attribute(row, "exp");
    humanRecords[at] = {at,
                        Xml::attribute(row, "exp"),
                        Xml::attribute(row, "money"),
                        Xml::attribute(row, "prestige"),
                        Xml::attribute(row, "hp"),
                        Xml::attribute(row, "zhaocai"),
                        Xml::attribute(row, "sitExp"),
                        Xml::attribute(row, "petBattleNum")};
  }
  petExps.clear();
  for (const auto& row : Xml::rows(launcher::Config::requiredSection("petExps"), "petExp")) {
    petExps[level(row)] = Xml::attribute(row, "needExp");
  }
}

}  // namespace character
