/*
 * Picks the shown sender by mail type; types without a case keep the given name.
 */
#include "chat/MailInfo.h"

namespace chat {

void MailInfo::setSourName(const std::string& name) {
  switch (m_type) {
    case MAIL_TYPE_SYS:
      m_sourName = "【系统】";
      break;
    case MAIL_TYPE_WAR:
      m_sourName = "【可执行邮件】";
      break;
    default:
      m_sourName = name;
  }
}

}  // namespace chat
