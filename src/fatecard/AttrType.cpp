#include "fatecard/AttrType.h"

#include "launcher/Config.h"

namespace fatecard {

void AttrType::init() { AttrDatas_XML = launcher::Config::section("AttrDatas"); }

}  // namespace fatecard
