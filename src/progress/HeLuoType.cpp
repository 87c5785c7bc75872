#include "progress/HeLuoType.h"

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace progress {

void HeLuoType::init() {
  HeLuoShiKes_XML = launcher::Config::section("HeLuoShiKes");
  s_cache = {HeLuoShiKes_XML, "HeLuoShiKe", core::textKey("id"),
             core::formatRecord(HeLuo_DATA_FORMAT)};
}

const HeLuoType::Record& HeLuoType::getHeLuo(int id) { return s_cache.get(std::to_string(id)); }

int HeLuoType::count() { return static_cast<int>(platform::Xml::childCount(HeLuoShiKes_XML)); }

}  // namespace progress
