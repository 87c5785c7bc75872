/*
 * Looks up the chooser view's texts in LangManager by number each time one is asked for.
 */
#include "mission/ChooseMissionViewLang.h"

#include "core/utils/LangManager.h"

namespace mission {

using core::LangManager;

std::string ChooseMissionViewLang::LoadAssets() { return LangManager::Text(1271); }
// ChooseMissionView::autoMissionId compares labels with this text to pick the quest type, so it
// has to differ from the item text below.
std::string ChooseMissionViewLang::QuestMission() { return LangManager::Text(1274); }
std::string ChooseMissionViewLang::ItemMission() { return LangManager::Text(1275); }
std::string ChooseMissionViewLang::Yes() { return LangManager::Text(17); }
std::string ChooseMissionViewLang::No() { return LangManager::Text(18); }
// This text and the next are templates: the view passes them through core::Lang::sprintf with the
// price before showing them.
std::string ChooseMissionViewLang::RefreshHeroConfirm() { return LangManager::Text(1277); }
std::string ChooseMissionViewLang::RefreshHeroAllConfirm() { return LangManager::Text(1278); }
std::string ChooseMissionViewLang::NoRefreshTimer() { return LangManager::Text(1280); }
std::string ChooseMissionViewLang::Vip_NoRefreshTimer() { return LangManager::Text(1280); }
std::string ChooseMissionViewLang::NoHeroMission() { return LangManager::Text(1281); }
std::string ChooseMissionViewLang::NoHeroTown() { return LangManager::Text(1282); }
std::string ChooseMissionViewLang::RefreshTooSoon() { return LangManager::Text(1283); }

}  // namespace mission
