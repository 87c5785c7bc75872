#include "items/GiftType.h"

#include "launcher/Config.h"

namespace items {

void GiftType::init() { GiftPacks_XML = launcher::Config::section("GiftPacks"); }

}  // namespace items
