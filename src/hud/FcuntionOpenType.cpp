#include "hud/FcuntionOpenType.h"

#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace hud {

void FcuntionOpenType::init() { FunctionOpens_XML = launcher::Config::section("FunctionOpens"); }

core::CustomObject::Record FcuntionOpenType::getOpenFunction(int id) {
  core::CustomObject::Record row;
  for (const pugi::xml_node& node : platform::Xml::rowsWhere(FunctionOpens_XML, "id", id)) {
    for (const pugi::xml_attribute& attribute : node.attributes())
      row[attribute.name()] = attribute.value();
    break;
  }
  return row;
}

}  // namespace hud
