#include "activity/HuoDongType.h"

#include "launcher/Config.h"

namespace activity {

void HuoDongType::init() {
  HuoDongs_XML = launcher::Config::section("HuoDongs");
  s_cache = {HuoDongs_XML, "HuoDong", core::textKey("id"), core::wholeRecord()};
}

const core::CustomObject::Record& HuoDongType::getHuoDone(int id) {
  return s_cache.get(std::to_string(id));
}

}  // namespace activity
