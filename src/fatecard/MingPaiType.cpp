#include "fatecard/MingPaiType.h"

#include <cstdlib>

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

}  // namespace fatecard
