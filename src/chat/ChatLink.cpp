/*
 * Prepares the pieces of a chat link so that joining them with "_" gives one bracketed tag that
 * can be split again.
 */
#include "chat/ChatLink.h"

#include <algorithm>
#include <cctype>

namespace chat {

namespace {

constexpr std::size_t kDigits = 6;
constexpr const char* kWhite = "FFFFFF";

// "0xff00" loses its prefix, gains two zeros and becomes "00FF00"; "#FF0000" gives white, as "#"
// is no hex digit.
std::string colourDigits(std::string_view colour) {
  if (colour.starts_with("0x") || colour.starts_with("0X")) colour.remove_prefix(2);
  const bool hex = std::all_of(colour.begin(), colour.end(),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  // The empty check is needed because all_of is true for an empty range.
  if (colour.empty() || colour.size() > kDigits || !hex) return kWhite;
  std::string digits(kDigits - colour.size(), '0');
  for (const char c : colour) digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return digits;
}

}  // namespace

std::vector<std::string> ChatLink::parts(std::string_view tag, std::string_view guid,
                                         std::string_view name, std::string_view colour,
                                         std::string_view owner) {
  std::string plain(name);
  std::erase_if(plain, [](char c) { return c == '_' || c == '[' || c == ']'; });
  return {"[" + std::string(tag), std::string(guid), plain, colourDigits(colour),
          std::string(owner) + "]"};
}

}  // namespace chat
