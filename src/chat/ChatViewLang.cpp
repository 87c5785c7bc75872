/*
 * Looks the text up in the language table at each call and keeps no copy.
 */
#include "chat/ChatViewLang.h"

#include "core/utils/LangManager.h"

namespace chat {

std::string ChatViewLang::TimeOver() { return core::LangManager::Text(1225); }

}  // namespace chat
