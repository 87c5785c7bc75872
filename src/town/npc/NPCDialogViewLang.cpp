#include "town/npc/NPCDialogViewLang.h"

#include "core/utils/LangManager.h"

namespace town {

std::string NPCDialogViewLang::LoadInfo() { return core::LangManager::Text(2280); }

}  // namespace town
