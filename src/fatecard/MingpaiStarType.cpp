#include "fatecard/MingpaiStarType.h"

#include "launcher/Config.h"

namespace fatecard {

void MingpaiStarType::init() { Mingpaistars_XML = launcher::Config::section("Mingpaistars"); }

}  // namespace fatecard
