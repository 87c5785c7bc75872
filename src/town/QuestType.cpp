#include "town/QuestType.h"

#include "launcher/Config.h"

namespace town {

void QuestType::init() {
  Quests_XML = launcher::Config::section("Quests");
  QuestDialogs_XML = launcher::Config::section("QuestDialogs");
}

}  // namespace town
