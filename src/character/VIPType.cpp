#include "character/VIPType.h"

#include <cstdlib>

#include "launcher/Config.h"

namespace character {

void VIPType::init() {
  using platform::Xml;
  Vips_XML = launcher::Config::requiredSection("Vips");
  vipLabels.clear();
  for (std::size_t level = 1; level < Xml::childCount(Vips_XML); ++level) {
    vipLabels.push_back("VIP" + std::to_string(level));
  }
  vipExps.clear();
  for (const auto& row : Xml::rows(Vips_XML, "Vip")) {
    vipExps.push_back(Xml::attribute(row, "exp"));
    const int times = std::atoi(Xml::attribute(row, "buyJossSticksTimes").c_str());
    if (incenseLimit.vipLevel < 0 && times > 0) {
      incenseLimit = {std::atoi(Xml::attribute(row, "level").c_str()), times};
    }
  }
}

}  // namespace character
