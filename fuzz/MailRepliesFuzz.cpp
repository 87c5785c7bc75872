#include <array>
#include <cstddef>
#include <cstdint>

#include "ReplyReaders.h"
#include "chat/mail/MailData.h"

// The mail model's raw readers, picked by the first byte: the mail list 981 and the new-mail
// push 985.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::array<ReplyReader, 2> kReaders{
      [](core::Data& data, platform::ByteArray& body) { data.mail()->updateMailList(body); },
      [](core::Data& data, platform::ByteArray& body) { data.mail()->updateNewMail(body); },
  };
  return readReply(kReaders, bytes, size);
}
