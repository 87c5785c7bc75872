/*
 * Converts between UTF-8 bytes and code points in both directions. Decoding never fails: a byte
 * that starts no valid sequence becomes U+FFFD and decoding resumes at the next byte. Encoding
 * applies the same replacement to surrogates and to values past U+10FFFF, so the output is
 * well-formed UTF-8.
 */
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string toUtf32(std::string_view s) {
  // The smallest code point that needs 0, 1, 2 or 3 continuation bytes; a lower value is an
  // overlong encoding.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // Never more characters than bytes: written in place, cut to length at the end.
  std::u32string out(s.size(), U'\0');
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80           ? 0
                      : (b >> 5) == 0x6  ? 1
                      : (b >> 4) == 0xE  ? 2
                      : (b >> 3) == 0x1E ? 3
                                         : -1;
    bool ok = extra >= 0 && i + extra < s.size();
    // The mask keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask
    // 0x0F, so c goes 0x2, 0x82, 0x20AC.
    char32_t c = ok ? (b & (0x7F >> (extra + (extra > 0 ? 1 : 0)))) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(s[i + k]);
      ok = (cont & 0xC0) == 0x80;
      c = (c << 6) | (cont & 0x3F);
    }
    // The test of ok comes first because extra may be -1, which must not index kMinimum. C0 80
    // decodes to 0, below 0x80, and yields two U+FFFD, one for each byte.
    if (!ok || c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out[n++] = kReplacement;
      ++i;
      continue;
    }
    out[n++] = c;
    i += extra + 1;
  }
  out.resize(n);
  return out;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

}  // namespace platform
