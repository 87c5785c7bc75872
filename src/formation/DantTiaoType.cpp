#include "formation/DantTiaoType.h"

#include "launcher/Config.h"

namespace formation {

void DantTiaoType::init() {
  DanTiaos_XML = launcher::Config::section("DanTiaos");
  SIZE = platform::Xml::childCount(DanTiaos_XML);
}

}  // namespace formation
