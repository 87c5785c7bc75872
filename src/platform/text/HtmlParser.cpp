/*
 * Turns HTML into styled text in one pass, without building a tree. The parser cuts the input into
 * text, entities and tags and hands them in order to a builder, which keeps a stack of open tags
 * with the full format in force at each level. Text takes the format on top of the stack. Broken
 * markup never fails: what is not recognised as a tag or entity stays text, unknown tags are
 * skipped, and an unclosed tag or comment drops the rest of the input.
 */
#include "platform/text/HtmlParser.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace platform {

namespace {

struct Attribute {
  std::string name;  // lower case
  std::string value;
};

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  std::vector<Attribute> attributes;

  // Expects a lower-case name; of duplicate attributes the first wins.
  const std::string* find(std::string_view n) const {
    for (const Attribute& a : attributes)
      if (a.name == n) return &a.value;
    return nullptr;
  }
};

struct Entity {
  std::string_view name;
  char32_t code;
};

constexpr Entity kEntities[] = {
    {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0},
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Decodes the entity starting at s[i] == '&'. Returns the code point and advances i past the
// ';', or returns 0 and leaves i when it is no entity.
char32_t readEntity(std::string_view s, std::size_t& i) {
  const std::size_t semi = s.find(';', i + 1);
  // At most 11 characters may stand between "&" and ";", so a stray "&" does not pair up with a
  // distant semicolon.
  if (semi == std::string_view::npos || semi - i > 12) return 0;
  const std::string_view body = s.substr(i + 1, semi - i - 1);
  char32_t code = 0;
  if (body.size() >= 2 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    std::uint32_t v = 0;
    for (char c : digits) {
      const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : hex && std::isxdigit(static_cast<unsigned char>(c))
                        ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                        : -1;
      if (d < 0) return 0;
      // For "&#x41;" the digits 4 and 1 give 4 * 16 + 1 = 65, the letter A. The range check after
      // each digit also keeps the next multiplication within 32 bits.
      v = v * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
      if (v > 0x10FFFF) return 0;
    }
    // NUL and the surrogate range are not characters, so such an entity stays as literal text.
    if (v == 0 || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    code = v;
  } else {
    const std::string name = lower(body);
    auto it = std::find_if(std::begin(kEntities), std::end(kEntities),
                           [&](const Entity& e) { return e.name == name; });
    if (it == std::end(kEntities)) return 0;
    code = it->code;
  }
  i = semi + 1;
  return code;
}

std::string decodeEntities(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '&') {
      if (char32_t c = readEntity(s, i)) {
        appendUtf8(out, c);
        continue;
      }
    }
    out.push_back(s[i++]);
  }
  return out;
}

// Reads the tag body between '<' and '>' (exclusive).
Tag readTag(std::string_view body) {
  Tag tag;
  std::size_t i = 0;
  if (i < body.size() && body[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < body.size() && !isSpace(body[i]) && body[i] != '/') ++i;
  tag.name = lower(body.substr(nameStart, i - nameStart));
  while (i < body.size()) {
    while (i < body.size() && (isSpace(body[i]) || body[i] == '/')) ++i;
    const std::size_t a = i;
    while (i < body.size() && !isSpace(body[i]) && body[i] != '=' && body[i] != '/') ++i;
    if (a == i) {
      // Only a stray "=" can stop the scan here; stepping over it guarantees that the loop moves
      // on.
      if (i < body.size()) ++i;
      continue;
    }
    Attribute attr{lower(body.substr(a, i - a)), {}};
    while (i < body.size() && isSpace(body[i])) ++i;
    if (i < body.size() && body[i] == '=') {
      ++i;
      while (i < body.size() && isSpace(body[i])) ++i;
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        const char quote = body[i++];
        const std::size_t end = std::min(body.find(quote, i), body.size());
        attr.value = decodeEntities(body.substr(i, end - i));
        // With no closing quote this lands one past the end, which is why the loops test i with
        // "<" and not for equality.
        i = end + 1;
      } else {
        // An unquoted value ends only at white space, so the slash in href=a/b is kept.
        const std::size_t v = i;
        while (i < body.size() && !isSpace(body[i])) ++i;
        attr.value = decodeEntities(body.substr(v, i - v));
      }
    }
    tag.attributes.push_back(std::move(attr));
  }
  return tag;
}

// Leading number of a decimal attribute, with an optional sign.
std::optional<double> parseNumber(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digits = i;
  while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
  if (i == digits) return std::nullopt;
  // A lone "." passes the scan above but makes stod throw, as does a number out of range. Text
  // after the number is ignored: "3.5px" gives 3.5.
  try {
    return std::stod(std::string(s.substr(0, i)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

struct AlignName {
  std::string_view name;
  TextFormatAlign align;
};

constexpr AlignName kAligns[] = {
    {"left", TextFormatAlign::Left},
    {"center", TextFormatAlign::Center},
    {"right", TextFormatAlign::Right},
    {"justify", TextFormatAlign::Justify},
};

// Collects the output. A closed paragraph only leaves a pending break, written when more content
// follows, so "<p>a</p><p>b</p>" gives "a", a line break and "b" with none at the end.
class Builder {
 public:
  // The bottom level holds the base format and is never popped, so format() has a level to read
  // even after surplus closing tags.
  explicit Builder(const TextFormat& base) { m_stack.push_back({"", base}); }

  void text(std::string_view bytes) {
    if (bytes.empty()) return;
    flushParagraph();
    const std::u32string t = toUtf32(bytes);
    m_out.append(t, format());
  }

  void character(char32_t c) {
    flushParagraph();
    m_out.append(std::u32string_view(&c, 1), format());
  }

  void tag(const Tag& tag) {
    if (tag.name == "br" || tag.name == "sbr") {
      if (!tag.closing) lineBreak();
      return;
    }
    if (tag.closing) {
      close(tag.name);
      return;
    }
    TextFormat f = format();
    if (tag.name == "p") {
      // A paragraph that opens in the middle of a line starts a new one. After a closed paragraph
      // the pending break does this instead, so the two never add up.
      if (!m_paragraphClosed && !m_out.empty() && m_out.text().back() != U'\n') lineBreak();
      flushParagraph();
      if (const std::string* a = tag.find("align")) {
        const std::string v = lower(*a);
        for (const AlignName& n : kAligns)
          if (n.name == v) f.align = n.align;
      }
    } else if (tag.name == "font") {
      readFont(tag, f);
    } else if (tag.name == "b") {
      f.bold = true;
    } else if (tag.name == "i") {
      f.italic = true;
    } else if (tag.name == "u") {
      f.underline = true;
    } else if (tag.name == "a") {
      const std::string* href = tag.find("href");
      // Both link fields are overwritten even when the attribute is missing, so a nested link does
      // not inherit the outer one's target.
      f.url = href ? *href : "";
      const std::string* target = tag.find("target");
      f.target = target ? *target : "";
    } else if (tag.name == "textformat") {
      readTextFormat(tag, f);
    } else {
      // An unknown tag gets no level: its content keeps the current format, and its closing tag
      // finds nothing to close.
      return;
    }
    m_stack.push_back({tag.name, std::move(f)});
  }

  StyledText finish() { return std::move(m_out); }

 private:
  struct Level {
    std::string tag;
    TextFormat format;
  };

  const TextFormat& format() const { return m_stack.back().format; }

  // A line break carries the format of the character before it, so that writing the text
  // back as paragraphs reads to the same runs.
  void lineBreak() {
    // Clears the pending break as well, so "</p><br>" yields one line break, not two.
    m_paragraphClosed = false;
    const TextFormat* prev = m_out.empty() ? nullptr : m_out.formatAt(m_out.length() - 1);
    const TextFormat f = prev ? *prev : format();
    m_out.append(U"\n", f);
  }

  void flushParagraph() {
    if (m_paragraphClosed) lineBreak();
  }

  void close(const std::string& name) {
    // Searches from the innermost level and stops above the base. Closing "b" in "<b><i>" drops
    // the "i" level too; a closing tag that matches no open one is ignored.
    for (std::size_t i = m_stack.size(); i-- > 1;) {
      if (m_stack[i].tag != name) continue;
      m_stack.resize(i);
      if (name == "p") m_paragraphClosed = true;
      return;
    }
  }

  static void readFont(const Tag& tag, TextFormat& f) {
    const std::string* face = tag.find("face");
    if (!face) face = tag.find("font");
    if (face && !face->empty()) f.font = *face;
    if (const std::string* size = tag.find("size")) {
      if (auto v = parseNumber(*size)) {
        // A number was parsed, so a character that is not white space exists and the index is
        // valid.
        const std::size_t sign = size->find_first_not_of(" \t\n\r\f");
        const bool relative = (*size)[sign] == '+' || (*size)[sign] == '-';
        // A signed size is relative: "+2" on 14 gives 16, and on an unset size 12 + 2 = 14. A
        // result of zero or less is ignored.
        const double value = relative ? f.size.value_or(12) + *v : *v;
        if (value > 0) f.size = value;
      }
    }
    if (const std::string* color = tag.find("color")) {
      if (auto v = HtmlParser::parseColor(*color)) f.color = *v;
    }
    if (const std::string* ls = tag.find("letterspacing")) {
      if (auto v = parseNumber(*ls)) f.letterSpacing = *v;
    }
  }

  static void readTextFormat(const Tag& tag, TextFormat& f) {
    // Pairs an attribute with the format field it sets; one that is missing or not a number leaves
    // the inherited value.
    struct Field {
      std::string_view name;
      std::optional<double> TextFormat::*member;
    };
    static constexpr Field kFields[] = {
        {"leading", &TextFormat::leading},
        {"indent", &TextFormat::indent},
        {"leftmargin", &TextFormat::leftMargin},
        {"rightmargin", &TextFormat::rightMargin},
        {"letterspacing", &TextFormat::letterSpacing},
    };
    for (const Field& field : kFields) {
      if (const std::string* v = tag.find(field.name)) {
        if (auto n = parseNumber(*v)) f.*field.member = *n;
      }
    }
  }

  std::vector<Level> m_stack;
  StyledText m_out;
  bool m_paragraphClosed = false;
};

}  // namespace

// Reads "#FF8000" and "0xFF8000" as hexadecimal and "255" as decimal, which gives 0x0000FF.
// Reading stops at the first character that is no digit, and without digits, as in "red", there is
// no colour.
std::optional<std::uint32_t> HtmlParser::parseColor(std::string_view v) {
  while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
  int base = 10;
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    base = 16;
  } else if (v.size() >= 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
    v.remove_prefix(2);
    base = 16;
  }
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (char c : v) {
    const auto u = static_cast<unsigned char>(c);
    int d = -1;
    if (std::isdigit(u))
      d = c - '0';
    else if (base == 16 && std::isxdigit(u))
      d = std::tolower(u) - 'a' + 10;
    if (d < 0) break;
    // The mask keeps the value within 32 bits, so a long run of digits cannot overflow the 64-bit
    // product.
    value = (value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d)) & 0xFFFFFFFF;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  // Only the low 24 bits count, so "0xFFFF0000" gives 0xFF0000.
  return static_cast<std::uint32_t>(value & 0xFFFFFF);
}

StyledText HtmlParser::parse(std::string_view html, const TextFormat& base) {
  Builder b(base);
  std::size_t i = 0;
  std::size_t textStart = 0;
  // Writes the text gathered since textStart. Whatever consumes an entity, comment or tag must
  // move i and textStart past it together, or its source would appear as text.
  auto flush = [&](std::size_t end) { b.text(html.substr(textStart, end - textStart)); };
  while (i < html.size()) {
    const char c = html[i];
    if (c == '&') {
      // Decoded on a copy, because flush still needs i at the "&".
      std::size_t j = i;
      if (char32_t code = readEntity(html, j)) {
        flush(i);
        // The decoded character goes straight to the output and is not scanned again, so
        // "&amp;lt;" gives the text "&lt;" and not "<".
        b.character(code);
        i = textStart = j;
        continue;
      }
      ++i;
      continue;
    }
    if (c != '<' || i + 1 >= html.size()) {
      ++i;
      continue;
    }
    const char next = html[i + 1];
    // A "<" before anything else is text, as in "a < b".
    const bool opensTag =
        std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!' || next == '?';
    if (!opensTag) {
      ++i;
      continue;
    }
    flush(i);
    if (html.substr(i, 4) == "<!--") {
      const std::size_t end = html.find("-->", i + 4);
      i = textStart = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    std::size_t end = i + 1;
    // A ">" inside quotes does not end the tag, so href="x>y" stays in one piece.
    char quote = 0;
    while (end < html.size() && (quote || html[end] != '>')) {
      if (quote && html[end] == quote)
        quote = 0;
      else if (!quote && (html[end] == '"' || html[end] == '\''))
        quote = html[end];
      ++end;
    }
    if (end >= html.size()) {
      i = textStart = html.size();
      break;
    }
    // Declarations and processing instructions are skipped without reaching the builder.
    if (next != '!' && next != '?') b.tag(readTag(html.substr(i + 1, end - i - 1)));
    i = textStart = end + 1;
  }
  flush(html.size());
  return b.finish();
}

}  // namespace platform
