#include "activity/AnswerQuestType.h"

#include "launcher/Config.h"

namespace activity {

void AnswerQuestType::init() { AnswerQuests_XML = launcher::Config::section("AnswerQuests"); }

}  // namespace activity
