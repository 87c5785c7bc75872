#include "chat/mail/MailInfo.h"

#include "chat/mail/MailData.h"
#include "chat/mail/MailViewLang.h"

namespace chat {

namespace {

// The number's decimal digits, zero-filled on the left to `width`; a negative number counts
// as 0, since no date or time of day is below it.
std::string digits(std::int32_t number, std::size_t width) {
  std::string text = std::to_string(number < 0 ? 0 : number);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

void MailInfo::setSourName(const std::string& name) {
  switch (m_type) {
    case MailData::MAIL_TYPE_SYS:
      m_sourName = "【系统】";
      break;
    case MailData::MAIL_TYPE_WAR:
      m_sourName = "【可执行邮件】";
      break;
    default:
      m_sourName = name;
  }
}

void MailInfo::setDate(std::int32_t yyyymmdd) {
  const std::string text = digits(yyyymmdd, 8);
  m_date = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2);
}

void MailInfo::setTime(std::int32_t hhmmss) {
  const std::string text = digits(hhmmss, 6);
  m_time = text.substr(0, 2) + ":" + text.substr(2, 2) + ":" + text.substr(4, 2);
}

std::string MailInfo::stateStr() const {
  switch (state) {
    case MailData::STATE_HAD_READED:
      return MailViewLang::HadRead();
    case MailData::STATE_NOT_READ:
      return MailViewLang::NotRead();
    default:
      return "?";
  }
}

}  // namespace chat
