#include "fatecard/MingPaiCellType.h"

#include "launcher/Config.h"

namespace fatecard {

void MingPaiCellType::init() { Mingpaicells_XML = launcher::Config::section("Mingpaicells"); }

}  // namespace fatecard
