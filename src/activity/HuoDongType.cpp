#include "activity/HuoDongType.h"

#include <string>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace activity {

void HuoDongType::init() {
  HuoDongs_XML = launcher::Config::section("HuoDongs");
  s_cache.clear();
}

const core::CustomObject::Record& HuoDongType::getHuoDone(int id) {
  const auto cached = s_cache.find(id);
  if (cached != s_cache.end()) return cached->second;
  core::CustomObject::Record& made = s_cache[id];
  const std::string key = std::to_string(id);
  for (const pugi::xml_node row : HuoDongs_XML.children("HuoDong")) {
    if (platform::Xml::attribute(row, "id") == key) {
      for (const pugi::xml_attribute attribute : row.attributes()) {
        made[attribute.name()] = core::CustomObject::unquote(attribute.value());
      }
      break;
    }
  }
  return made;
}

}  // namespace activity
