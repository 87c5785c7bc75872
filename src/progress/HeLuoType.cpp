#include "progress/HeLuoType.h"

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace progress {

void HeLuoType::init() {
  HeLuoShiKes_XML = launcher::Config::section("HeLuoShiKes");
  s_cache.clear();
}

const HeLuoType::Record& HeLuoType::getHeLuo(int id) {
  const auto cached = s_cache.find(id);
  if (cached != s_cache.end()) return cached->second;
  Record& record = s_cache[id];
  const std::string key = std::to_string(id);
  for (const pugi::xml_node row : HeLuoShiKes_XML.children("HeLuoShiKe")) {
    if (platform::Xml::attribute(row, "id") == key) {
      core::CustomObject::listFromXmltoObj(row, record, HeLuo_DATA_FORMAT);
      break;
    }
  }
  return record;
}

int HeLuoType::count() { return static_cast<int>(platform::Xml::childCount(HeLuoShiKes_XML)); }

}  // namespace progress
