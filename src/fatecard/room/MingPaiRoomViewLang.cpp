/*
 * Serves the texts of the card-flipping room: each method but the last asks LangManager for one
 * fixed text id, and the last looks a currency word up in ShopEnum's NAMES. Nothing is stored in
 * this class, so a call fetches its text anew and the calls need no order. Two texts of the class,
 * FilpAllCost and SwitchRoom, are constants in the header and do not pass through LangManager.
 */
#include "fatecard/room/MingPaiRoomViewLang.h"

#include "commerce/ShopEnum.h"
#include "core/utils/LangManager.h"

namespace fatecard {

using core::LangManager;

std::string MingPaiRoomViewLang::LoadAssets() { return LangManager::Text(2070); }
std::string MingPaiRoomViewLang::RefreshConfirm() { return LangManager::Text(2072); }
std::string MingPaiRoomViewLang::Yes() { return LangManager::Text(17); }
std::string MingPaiRoomViewLang::No() { return LangManager::Text(18); }
std::string MingPaiRoomViewLang::AutoBack() { return LangManager::Text(1009); }
std::string MingPaiRoomViewLang::PlayerLevel() { return LangManager::Text(700); }
std::string MingPaiRoomViewLang::Lack() { return LangManager::Text(1380); }
std::string MingPaiRoomViewLang::PackFull() { return LangManager::Text(2078); }
std::string MingPaiRoomViewLang::NoCart() { return LangManager::Text(2079); }
std::string MingPaiRoomViewLang::Nothing() { return LangManager::Text(2093); }
std::string MingPaiRoomViewLang::FilpCardCost() { return LangManager::Text(2091); }
std::string MingPaiRoomViewLang::AutoSwapCardBtnTip() { return LangManager::Text(2082); }
std::string MingPaiRoomViewLang::Gold() { return LangManager::Text(2); }
std::string MingPaiRoomViewLang::HuLi() { return LangManager::Text(28); }
std::string MingPaiRoomViewLang::NeedLevel() { return LangManager::Text(2087); }
std::string MingPaiRoomViewLang::Cost() { return LangManager::Text(1381); }
std::string MingPaiRoomViewLang::Get() { return LangManager::Text(1247); }
std::string MingPaiRoomViewLang::MingHunG() { return LangManager::Text(2088); }
std::string MingPaiRoomViewLang::MingHunB() { return LangManager::Text(2089); }
std::string MingPaiRoomViewLang::MingHunP() { return LangManager::Text(2090); }
std::string MingPaiRoomViewLang::CoolTime() { return LangManager::Text(900); }
std::string MingPaiRoomViewLang::Refresh() { return LangManager::Text(2086); }
std::string MingPaiRoomViewLang::InjectionConfirm() { return LangManager::Text(2075); }
std::string MingPaiRoomViewLang::NoMingHun() { return LangManager::Text(2076); }
std::string MingPaiRoomViewLang::AutoInstallNoMingHun() { return LangManager::Text(2077); }
std::string MingPaiRoomViewLang::ChangeMingPaiTip() { return LangManager::Text(2092); }

// The word comes from ShopEnum's table, not from LangManager, so changing a text id above, such as
// the one behind Gold(), does not change what this returns.
std::string MingPaiRoomViewLang::CurrencyName(int kind) {
  const auto found = commerce::ShopEnum::NAMES.find(kind);
  // A kind missing from the table is an ordinary result here: find() adds no entry and the caller
  // gets an empty string to handle.
  return found == commerce::ShopEnum::NAMES.end() ? std::string() : found->second;
}

}  // namespace fatecard
