/*
 * Fetches the tip for an empty name, language text 1690.
 */
#include "chat/friend/FriendAddLong.h"

#include "core/utils/LangManager.h"

namespace chat {

std::string FriendAddLong::NameCheckTip() { return core::LangManager::Text(1690); }

}  // namespace chat
