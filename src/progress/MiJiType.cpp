#include "progress/MiJiType.h"

#include "launcher/Config.h"

namespace progress {

void MiJiType::init() {
  MiJis_XML = launcher::Config::section("MiJis");
  MiJiTypes_XML = launcher::Config::section("MiJiTypes");
}

}  // namespace progress
