#include "commerce/RankType.h"

#include "launcher/Config.h"

namespace commerce {

void RankType::init() { Ranks_XML = launcher::Config::section("Ranks"); }

}  // namespace commerce
