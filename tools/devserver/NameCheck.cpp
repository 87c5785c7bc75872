/*
 * Judges a role name in two forms: decoded to code points, for the length, blank, control and
 * digit rules, and as a lowercased byte string, for the reserved words.
 */
#include "devserver/NameCheck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

namespace {

// Words no player name may contain: they would pass for the game's staff.
constexpr std::array<std::string_view, 5> kReserved{"gm", "管理员", "客服", "系统", "官方"};

// The code points of the text, or nothing when it is not well-formed UTF-8.
std::optional<std::u32string> decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    // The lead byte's high bits give the sequence length; a stray continuation byte matches none
    // and gets 0.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    // Strips the length marker: for three bytes the mask is 0x0F, so E7 AE A1 starts from 7 and
    // ends as U+7BA1.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length, this refuses overlong forms: C0 80 decodes to 0, below 0x80.
    static constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return std::nullopt;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }
bool isBlank(char32_t cp) { return cp == U' ' || cp == U'\u3000'; }

}  // namespace

bool NameCheck::acceptable(std::string_view name) {
  const auto chars = decode(name);
  // The empty test must precede front() and back() below. Six Chinese characters pass although
  // they take 18 bytes.
  if (!chars || chars->empty() || chars->size() > MAX_CHARACTERS) return false;
  if (isBlank(chars->front()) || isBlank(chars->back())) return false;
  std::size_t digits = 0;
  for (const char32_t cp : *chars) {
    if (isControl(cp)) return false;
    if (cp >= U'0' && cp <= U'9') ++digits;
  }
  if (digits > MAX_DIGITS) return false;
  // Only ASCII letters change, as bytes of longer sequences are 0x80 or above. The search matches
  // anywhere, so "GM01" and "Sigma" are both refused.
  std::string lowered(name);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const std::string_view word : kReserved) {
    if (lowered.find(word) != std::string::npos) return false;
  }
  return true;
}

}  // namespace devserver
