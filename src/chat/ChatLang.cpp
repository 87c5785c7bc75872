/*
 * Fetches each chat text from the language table by a fixed number, through LangManager::Text.
 * Nothing is kept here, so each call asks the table again. The numbers tie this code to the table:
 * an entry that moves there must be renumbered here.
 */
#include "chat/ChatLang.h"

#include "core/utils/LangManager.h"

namespace chat {

using core::LangManager;

// ChatFormat::format adds the square brackets of the channel label, not this method.
std::string ChatLang::World() { return LangManager::Text(23); }
// Shares entry 23 with World, so a new wording of that entry changes both.
std::string ChatLang::TipWorldChannel() { return LangManager::Text(23); }
std::string ChatLang::Activity() { return LangManager::Text(24); }
std::string ChatLang::Faction() { return LangManager::Text(25); }
// Shares entry 25 with Faction in the same way.
std::string ChatLang::TipFactionChannel() { return LangManager::Text(25); }
std::string ChatLang::Tip() { return LangManager::Text(26); }
std::string ChatLang::TipAllChannel() { return LangManager::Text(27); }
// The placeholder is still in the returned text; filling it is up to the caller.
std::string ChatLang::CopySuccess() { return LangManager::Text(1190); }
std::string ChatLang::ViewData() { return LangManager::Text(1191); }
std::string ChatLang::AddAttention() { return LangManager::Text(1192); }
std::string ChatLang::SendTalk() { return LangManager::Text(1193); }
std::string ChatLang::Gag() { return LangManager::Text(1194); }
std::string ChatLang::ShieldTalk() { return LangManager::Text(1195); }
std::string ChatLang::CopyName() { return LangManager::Text(1196); }
std::string ChatLang::SendFlower() { return LangManager::Text(1197); }
std::string ChatLang::Owner() { return LangManager::Text(1198); }
std::string ChatLang::EquipRequire() { return LangManager::Text(1199); }
std::string ChatLang::SystemChatInfo() { return LangManager::Text(1200); }
std::string ChatLang::TipMaxWnd() { return LangManager::Text(1201); }
std::string ChatLang::TipMinWnd() { return LangManager::Text(1202); }
std::string ChatLang::TipInsertFace() { return LangManager::Text(1203); }
std::string ChatLang::FaceToLong() { return LangManager::Text(1204); }
std::string ChatLang::UnderTheRest() { return LangManager::Text(1205); }
std::string ChatLang::CanNotSendNullMsg() { return LangManager::Text(1206); }

}  // namespace chat
