/*
 * Looks up each quest log text by its numeric id in LangManager whenever it is asked for.
 */
#include "town/quest/QuestViewLang.h"

#include "core/utils/LangManager.h"

namespace town {

std::string QuestViewLang::LoadInfo() { return core::LangManager::Text(3281); }
std::string QuestViewLang::CurrentMissionQuest() { return core::LangManager::Text(3286); }
std::string QuestViewLang::MissionNotFind() { return core::LangManager::Text(3288); }

}  // namespace town
