/*
 * Fetches the loading text from the language table by its number.
 */
#include "fatecard/dialogs/SelectDialogViewLang.h"

#include "core/utils/LangManager.h"

namespace fatecard {

std::string SelectDialogViewLang::Loading() { return core::LangManager::Text(3450); }

}  // namespace fatecard
