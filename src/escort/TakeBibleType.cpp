#include "escort/TakeBibleType.h"

#include "launcher/Config.h"

namespace escort {

void TakeBibleType::init() {
  quJings = launcher::Config::recordsBy(
      "quJings", "quJing", "id",
      {"id", "name", "color", "time", "money", "reputation", "accelerateslow", "acceleratefaster"});
}

}  // namespace escort
