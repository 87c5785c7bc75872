#pragma once

#include <string>

#include "support/BodyWriter.h"

namespace chat::testing {

// The bodies of the chat module's replies, field by field.
class ChatBody : public support::BodyWriter<ChatBody> {
 public:
  // A fixed text of that width, zero-filled.
  ChatBody& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    for (const char c : field) i8(static_cast<unsigned char>(c));
    return *this;
  }
  // A chat line (801) without faces: channel, text, model, sender, name, extra, param, family.
  ChatBody& line(int channel, const std::string& message, const std::string& sender,
                 const std::string& name, int param = 0) {
    i32(channel).i8(static_cast<int>(message.size()));
    for (const char c : message) i8(static_cast<unsigned char>(c));
    return i32(9999).guid(sender).text(name, 32).i32(7).i32(param).guid("ffffffffffffffff");
  }
  // A pet record as the link reply carries it, with the name and otherwise zeros.
  ChatBody& pet(const std::string& guid, const std::string& name) {
    this->guid(guid).text(name, 32).i8(1).i32(0);
    for (int i = 0; i < 23; ++i) i32(0);  // model id to damage reduction
    i32(0);                               // stones
    for (int i = 0; i < 5; ++i) i32(0);   // life cases
    return i8(0).i32(-1).i8(0);           // skills, fate card, its level
  }
};

}  // namespace chat::testing
