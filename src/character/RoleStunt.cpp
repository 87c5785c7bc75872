#include "character/RoleStunt.h"

#include "launcher/Config.h"

namespace character {

void RoleStunt::init() {
  skills_XML = launcher::Config::section("skills");
  buffs = launcher::Config::recordsBy("buffs", "buff", "id",
                                      {"id", "name", "url", "desc", "skillaffect"});
  platform::Xml::release(launcher::Config::section("buffs"));
}

}  // namespace character
