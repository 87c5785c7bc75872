/*
 * Supplies the window's texts: two by number from the language table, the confirmation as a
 * literal.
 */
#include "familywar/DonateViewLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string DonateViewLang::Loading() { return core::LangManager::Text(4140); }
std::string DonateViewLang::DonateInvaild() { return core::LangManager::Text(4141); }
std::string DonateViewLang::DonateConfirm() { return "确定捐献$<1>土灵珠吗？"; }

}  // namespace familywar
