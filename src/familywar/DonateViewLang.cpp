#include "familywar/DonateViewLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string DonateViewLang::Loading() { return core::LangManager::Text(4140); }
std::string DonateViewLang::DonateInvaild() { return core::LangManager::Text(4141); }

}  // namespace familywar
