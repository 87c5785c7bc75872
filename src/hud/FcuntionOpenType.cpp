#include "hud/FcuntionOpenType.h"

#include "launcher/Config.h"

namespace hud {

void FcuntionOpenType::init() { FunctionOpens_XML = launcher::Config::section("FunctionOpens"); }

}  // namespace hud
