/*
 * Looks up the friend window's texts by number in LangManager. Nothing is stored here: each call
 * asks LangManager again.
 */
#include "chat/friend/FriendListViewLang.h"

#include "core/utils/LangManager.h"

namespace chat {

using core::LangManager;

std::string FriendListViewLang::LoadAssets() { return LangManager::Text(1760); }
// A template, like the offline text below: onOnLineState() fills in the friend's name, already
// escaped, before the line enters the chat.
std::string FriendListViewLang::FriendOnLine() { return LangManager::Text(1774); }
std::string FriendListViewLang::FriendOffLine() { return LangManager::Text(1775); }
std::string FriendListViewLang::FriendOpened() { return LangManager::Text(1776); }
// Also a template: onDeleteFriend() puts the friend's name into the question, so the text needs
// its placeholder.
std::string FriendListViewLang::FriendDeleteConfig() { return LangManager::Text(1777); }
std::string FriendListViewLang::FriendAddConfirm() { return LangManager::Text(1778); }
std::string FriendListViewLang::PalyerNoLine() { return LangManager::Text(1773); }
std::string FriendListViewLang::Tip() { return LangManager::Text(26); }
std::string FriendListViewLang::Sure() { return LangManager::Text(17); }
std::string FriendListViewLang::Cancel() { return LangManager::Text(18); }
std::string FriendListViewLang::AddFriendSuccess() { return LangManager::Text(1746); }
std::string FriendListViewLang::AddBlackSuccess() { return LangManager::Text(1761); }
std::string FriendListViewLang::RecommandLoadAssets() { return LangManager::Text(1790); }
std::string FriendListViewLang::AddNoticeLoadAssets() { return LangManager::Text(1700); }

}  // namespace chat
