/*
 * Looks up the window's texts by number at each call and keeps no copy; the two button labels come
 * from the common alert texts.
 */
#include "items/WarehouseViewLang.h"

#include "core/utils/LangManager.h"
#include "shell/alert/AlertViewLang.h"

namespace items {

// Returned with its placeholders unfilled; askToOpen() puts in price and count.
std::string WarehouseViewLang::AskOpenBox() { return core::LangManager::Text(3012); }
std::string WarehouseViewLang::IngotLack() { return core::LangManager::Text(715); }
std::string WarehouseViewLang::LaodingWareHouseTip() { return core::LangManager::Text(3900); }
std::string WarehouseViewLang::WarehouseAllOpened() { return core::LangManager::Text(3901); }
std::string WarehouseViewLang::Confirm() { return shell::AlertViewLang::Confirm(); }
std::string WarehouseViewLang::Cancel() { return shell::AlertViewLang::Cancel(); }

}  // namespace items
