#include "fatecard/MingPaiType.h"

#include <cstdlib>
#include <string>

#include "fatecard/SwapcardData.h"
#include "launcher/Config.h"

namespace fatecard {

void MingPaiType::init() {
  using launcher::Config;
  using platform::Xml;
  Mingpais_XML = Config::section("Mingpais");
  const auto first = Xml::child(Config::requiredSection("Minghuns"), "Minghun");
  SwapcardData::_upGradeItemId = std::atoi(Xml::attribute(first, "needitem").c_str());
}

pugi::xml_node MingPaiType::getMingPai(int id, int level) {
  const std::string wantedId = std::to_string(id);
  const std::string wantedLevel = std::to_string(level);
  for (const pugi::xml_node row : Mingpais_XML.children("Mingpai")) {
    if (wantedId == row.attribute("id").value() && wantedLevel == row.attribute("level").value()) {
      return row;
    }
  }
  return {};
}

}  // namespace fatecard
