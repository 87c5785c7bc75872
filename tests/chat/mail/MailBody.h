#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/BodyWriter.h"

namespace chat::testing {

// One mail of a list reply as the server writes it.
struct MailRow {
  int index = 0;
  int type = 0;
  int state = 0;
  std::string sender = "00000000000000b2";
  std::string name = "李四";
  std::string title = "标题";
  std::int32_t date = 20120705;
  std::int32_t time = 503;
  std::string content = "内容";
};

// The mail list 981 and the new-mail push 985.
class MailBody : public support::BodyWriter<MailBody> {
 public:
  // A text field of that width, cut or zero-filled.
  MailBody& text(const std::string& value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) i8(i < value.size() ? value[i] : 0);
    return *this;
  }
  // The list's head with the count (by default the number of mails), then the mails.
  static MailBody list(const std::vector<MailRow>& mails, std::optional<int> count = {}) {
    MailBody body;
    body.guid("00000000000000a1").guid("00000000000000a1");
    body.i32(count.value_or(static_cast<int>(mails.size())));
    for (const MailRow& mail : mails) {
      body.i32(mail.index).i32(mail.type).i32(mail.state).guid(mail.sender).text(mail.name, 32);
      body.i32(mail.date).i32(mail.time).text(mail.title, 64).text(mail.content, 256);
      for (int i = 0; i < 6; ++i) body.i32(i);
    }
    return body;
  }
};

}  // namespace chat::testing
