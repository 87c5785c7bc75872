#include "fatecard/SpecialIconsType.h"

#include "launcher/Config.h"

namespace fatecard {

void SpecialIconsType::init() { SpecialIcons_XML = launcher::Config::section("SpecialIcons"); }

}  // namespace fatecard
