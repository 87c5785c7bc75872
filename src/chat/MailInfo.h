#pragma once

#include <memory>
#include <string>

namespace chat {

// One mail of the player's box.
class MailInfo {
 public:
  static constexpr int MAIL_TYPE_PLAYER = 0;
  static constexpr int MAIL_TYPE_SYS = 1;
  static constexpr int MAIL_TYPE_WAR = 2;

  int index = 0;
  int state = 0;
  std::string sour;  // the sender's GUID
  std::string title;

  int type() const { return m_type; }
  // Set before the name, so that the name rule sees the mail's own type.
  void setType(int type) { m_type = type; }
  // The sender's name as shown: fixed names for system and executable mails.
  const std::string& sourName() const { return m_sourName; }
  void setSourName(const std::string& name);

 private:
  int m_type = MAIL_TYPE_PLAYER;
  std::string m_sourName;
};

using MailInfoPtr = std::shared_ptr<MailInfo>;

}  // namespace chat
