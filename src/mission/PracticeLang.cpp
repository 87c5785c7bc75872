// The meditation panel's speed-up hover text is a mission text.
#include "mission/MapLang.h"
#include "scene/Practice.h"

namespace scene {

std::string Practice::atOnceFormat() { return mission::MapLang::PRACTICE_AT_ONCE(); }

}  // namespace scene
