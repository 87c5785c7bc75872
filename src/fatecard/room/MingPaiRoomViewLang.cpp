#include "fatecard/room/MingPaiRoomViewLang.h"

#include "core/utils/LangManager.h"

namespace fatecard {

using core::LangManager;

std::string MingPaiRoomViewLang::NoMingHun() { return LangManager::Text(2076); }
std::string MingPaiRoomViewLang::AutoInstallNoMingHun() { return LangManager::Text(2077); }
std::string MingPaiRoomViewLang::AutoBack() { return LangManager::Text(1009); }
std::string MingPaiRoomViewLang::InjectionConfirm() { return LangManager::Text(2075); }
std::string MingPaiRoomViewLang::Yes() { return LangManager::Text(17); }
std::string MingPaiRoomViewLang::No() { return LangManager::Text(18); }
std::string MingPaiRoomViewLang::ChangeMingPaiTip() { return LangManager::Text(2092); }

}  // namespace fatecard
