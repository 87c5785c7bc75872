/*
 * Fetches the NPC dialog's texts from LangManager by number, looking each one up again at every
 * call.
 */
#include "town/npc/NPCDialogViewLang.h"

#include "core/utils/LangManager.h"

namespace town {

std::string NPCDialogViewLang::LoadInfo() { return core::LangManager::Text(2280); }
std::string NPCDialogViewLang::QuestAccepted() { return core::LangManager::Text(2281); }
std::string NPCDialogViewLang::QuestCompleted() { return core::LangManager::Text(2282); }

}  // namespace town
