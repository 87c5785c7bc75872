#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace chat {

// The HTML pieces of the chat formatters, their attribute values in the given quote, and the
// conversion of the markup tags into links.
class ChatMarkup {
 public:
  explicit ChatMarkup(char quote) : m_quote(quote) {}

  // "<font color=…>" content "</font>"; the colour with its "#".
  std::string span(std::string_view colour, std::string_view content) const;
  // The same with a size attribute.
  std::string font(std::uint32_t colour, int size, std::string_view content) const;
  // "<a href = …event:link…>" content "</a>".
  std::string link(std::string_view linkText, std::string_view content) const;
  static std::string underline(std::string_view content);

  // Each well-formed ITEM, PET and MSG1 tag, and with `players` each PLAYER tag, as a link; a
  // tag short of fields or with a malformed field stays as typed.
  std::string convertTags(std::string_view text, bool players) const;

  // --- Private lines
  // The message without line breaks and single quotes (and double ones with
  // `dropDoubleQuotes`), escaped.
  static std::string privateMessage(std::string message, bool dropDoubleQuotes);
  // The date of the line after half an hour, else "刚刚说".
  static std::string privateTime(std::uint32_t diffTime, std::uint32_t timeStamp);

 private:
  // The value quoted, with the quotes inside it as entities.
  std::string quoted(std::string_view value) const;

  char m_quote;
};

}  // namespace chat
