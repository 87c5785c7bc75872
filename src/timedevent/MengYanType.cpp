#include "timedevent/MengYanType.h"

#include "launcher/Config.h"

namespace timedevent {

void MengYanType::init() {
  Bonebonuses_XML = launcher::Config::section("Bonebonuses");
  Bonemonsters_XML = launcher::Config::section("Bonemonsters");
}

}  // namespace timedevent
