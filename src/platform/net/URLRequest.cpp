/*
 * Keeps query variables as an ordered list and appends them, percent-encoded, when fullUrl()
 * builds its result; the stored url itself is left unchanged.
 */
#include "platform/net/URLRequest.h"

#include <algorithm>

namespace platform {

void URLRequest::setVariable(const std::string& name, std::string value) {
  auto it = std::find_if(m_variables.begin(), m_variables.end(),
                         [&](const auto& entry) { return entry.first == name; });
  if (it != m_variables.end()) {
    it->second = std::move(value);
  } else {
    m_variables.emplace_back(name, std::move(value));
  }
}

std::string URLRequest::encode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // char may be signed, and a negative value would index kHex out of range after the shift. As
    // unsigned, 0xC3 splits into 12 and 3 and gives "%C3".
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                       byte == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::string URLRequest::fullUrl() const {
  if (m_variables.empty()) return url;
  std::string out = url;
  // Only the first separator depends on url: "a?x=1" with y=2 becomes "a?x=1&y=2".
  char separator = url.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [name, value] : m_variables) {
    out += separator;
    out += encode(name) + "=" + encode(value);
    separator = '&';
  }
  return out;
}

}  // namespace platform
