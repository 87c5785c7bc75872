#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace chat {

// One mail of the player's box.
class MailInfo {
 public:
  int index = 0;
  int state = 0;
  std::string sour;  // the sender's GUID
  std::string title;
  std::string content;

  int type() const { return m_type; }
  // Set before the name, so that the name rule sees the mail's own type.
  void setType(int type) { m_type = type; }
  // The sender's name as shown: fixed names for system and executable mails.
  const std::string& sourName() const { return m_sourName; }
  void setSourName(const std::string& name);
  // "yyyy-mm-dd" of a yyyymmdd number, zero-filled to eight digits.
  const std::string& date() const { return m_date; }
  void setDate(std::int32_t yyyymmdd);
  // "hh:mm:ss" of an hhmmss number, zero-filled to six digits.
  const std::string& time() const { return m_time; }
  void setTime(std::int32_t hhmmss);
  // The state as the box shows it; "?" for a state the client does not know.
  std::string stateStr() const;

 private:
  int m_type = 0;
  std::string m_sourName;
  std::string m_date;
  std::string m_time;
};

using MailInfoPtr = std::shared_ptr<MailInfo>;

}  // namespace chat
