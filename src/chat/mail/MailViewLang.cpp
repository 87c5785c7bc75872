/*
 * Looks up each text of the mail windows in LangManager by a fixed number at every call; nothing
 * is kept here.
 */
#include "chat/mail/MailViewLang.h"

#include "core/utils/LangManager.h"

namespace chat {

using core::LangManager;

std::string MailViewLang::LoadAssets() { return LangManager::Text(1900); }
std::string MailViewLang::HadRead() { return LangManager::Text(1901); }
std::string MailViewLang::NotRead() { return LangManager::Text(1902); }
std::string MailViewLang::Replay() { return LangManager::Text(1903); }
std::string MailViewLang::NoSelect() { return LangManager::Text(1904); }
std::string MailViewLang::NotMail() { return LangManager::Text(1905); }
// Its number, 1009, stands apart from the run 1900 to 1915 that the other texts use.
std::string MailViewLang::AutoBack() { return LangManager::Text(1009); }
std::string MailViewLang::WriteTitle() { return LangManager::Text(1906); }
std::string MailViewLang::ReadTitle() { return LangManager::Text(1907); }
std::string MailViewLang::NameNull() { return LangManager::Text(1908); }
std::string MailViewLang::TitleNull() { return LangManager::Text(1909); }
std::string MailViewLang::ContentNull() { return LangManager::Text(1910); }
std::string MailViewLang::FromName() { return LangManager::Text(1911); }
std::string MailViewLang::ToName() { return LangManager::Text(1912); }
std::string MailViewLang::NoFriend() { return LangManager::Text(1913); }
// Comes back with its placeholder unfilled; MailView::onDelete puts the count in through
// Lang::sprintf, so three ticked mails pass 3. The next text goes to the question as it is.
std::string MailViewLang::DeleteConfirm() { return LangManager::Text(1914); }
std::string MailViewLang::DeleteAllConfirm() { return LangManager::Text(1915); }

}  // namespace chat
