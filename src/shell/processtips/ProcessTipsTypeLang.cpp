/*
 * Maps each prompt text to a numeric id and asks LangManager for it at every call, keeping no copy
 * here. The ids run in the order title, content, action for each kind, with one exception among
 * the action-point texts.
 */
#include "shell/processtips/ProcessTipsTypeLang.h"

#include "core/utils/LangManager.h"

namespace shell {

std::string ProcessTipsTypeLang::NewTechnologyTitle() { return core::LangManager::Text(3200); }
std::string ProcessTipsTypeLang::NewTechnologyContent() { return core::LangManager::Text(3201); }
std::string ProcessTipsTypeLang::NewTechnologyAction() { return core::LangManager::Text(3202); }
std::string ProcessTipsTypeLang::NewPetTitle() { return core::LangManager::Text(3203); }
std::string ProcessTipsTypeLang::NewPetContent() { return core::LangManager::Text(3204); }
std::string ProcessTipsTypeLang::NewPetAction() { return core::LangManager::Text(3205); }
std::string ProcessTipsTypeLang::LiftPoolTitle() { return core::LangManager::Text(3206); }
std::string ProcessTipsTypeLang::LiftPoolContent() { return core::LangManager::Text(3207); }
std::string ProcessTipsTypeLang::LiftPoolAction() { return core::LangManager::Text(3208); }
// This title lies outside the run, so the later ids cannot be computed from the kind. Three ids
// per kind from 3200 would put this title at 3209 and the CanDeploy title at 3212, but 3209 is the
// content below and CanDeploy starts at 3211.
std::string ProcessTipsTypeLang::ActionPointTitle() { return core::LangManager::Text(721); }
std::string ProcessTipsTypeLang::ActionPointContent() { return core::LangManager::Text(3209); }
std::string ProcessTipsTypeLang::ActionPointAction() { return core::LangManager::Text(3210); }
std::string ProcessTipsTypeLang::CanDeployTitle() { return core::LangManager::Text(3211); }
std::string ProcessTipsTypeLang::CanDeployContent() { return core::LangManager::Text(3212); }
std::string ProcessTipsTypeLang::CanDeployAction() { return core::LangManager::Text(3213); }
std::string ProcessTipsTypeLang::NewGiftTitle() { return core::LangManager::Text(3214); }
std::string ProcessTipsTypeLang::NewGiftContent() { return core::LangManager::Text(3215); }
std::string ProcessTipsTypeLang::NewGiftAction() { return core::LangManager::Text(3216); }
std::string ProcessTipsTypeLang::NewSkillTitle() { return core::LangManager::Text(3217); }
std::string ProcessTipsTypeLang::NewSkillContent() { return core::LangManager::Text(3218); }
// The run ends here: 3200 to 3219 are 20 ids, and 721 makes up the 21 texts of seven kinds.
std::string ProcessTipsTypeLang::NewSkillAction() { return core::LangManager::Text(3219); }

}  // namespace shell
