/*
 * Ties each caption of the friend window to its text number. The text is looked up through
 * LangManager on every call and returned by value, so nothing is cached here.
 */
#include "chat/friend/FriendListLang.h"

#include "core/utils/LangManager.h"

namespace chat {

using core::LangManager;

std::string FriendListLang::noFriend() { return LangManager::Text(1731); }
std::string FriendListLang::noLastContact() { return LangManager::Text(1733); }
std::string FriendListLang::noBlackList() { return LangManager::Text(1734); }
std::string FriendListLang::friend_() { return LangManager::Text(1747); }
std::string FriendListLang::recent() { return LangManager::Text(1748); }
std::string FriendListLang::blackList() { return LangManager::Text(1749); }
// The numbers 1191 to 1193 lie apart from the 1731 to 1749 range of the other captions and do not
// follow the order of the methods, so none can be derived from its neighbour.
std::string FriendListLang::checkPlayer() { return LangManager::Text(1191); }
std::string FriendListLang::openChat() { return LangManager::Text(1193); }
std::string FriendListLang::sendMail() { return LangManager::Text(1741); }
std::string FriendListLang::openFarm() { return LangManager::Text(1735); }
std::string FriendListLang::removeFriend() { return LangManager::Text(1737); }
std::string FriendListLang::moveBlack() { return LangManager::Text(1738); }
std::string FriendListLang::movefriend() { return LangManager::Text(1192); }

}  // namespace chat
