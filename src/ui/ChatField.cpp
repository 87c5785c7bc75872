/*
 * Turns chat HTML with symbol codes into a text field and a layer of symbols laid over gaps in
 * that text. For each text, show runs replaceCodes twice: with a marker to locate the gaps, and
 * with a wide space for the HTML on display. Codes and gaps are paired by order, and the character
 * box at a gap positions its symbol. The two versions must therefore agree in character count, or
 * symbols would land on the wrong characters. Symbols come from the given domain or, without one,
 * from a table held by the run context.
 */
#include "ui/ChatField.h"

#include "core/RunContext.h"
#include "platform/core/Event.h"
#include "platform/display/GlowFilter.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextField.h"

namespace ui {

namespace {

constexpr const char* kIdeographicSpace = "\u3000";
// Stands in for the gap character while the gaps are located: one character like the gap,
// but never in chat text, so typed ideographic spaces are not mistaken for gaps.
constexpr const char* kMarker = "\uE000";

// Other two-digit numbers are not codes: "*51" stays in the text as typed.
bool isCode(int n) { return (n >= 0 && n <= 50) || n == 58 || n == 59; }

// Character indices (code points) of every occurrence of `needle` in `text`.
std::vector<int> indicesOf(const std::string& text, const std::string& needle) {
  // A match moves the index on by one, so `needle` has to be exactly one character.
  std::vector<int> found;
  int index = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, needle.size(), needle) == 0) {
      found.push_back(index);
      i += needle.size();
    } else {
      // Skips the rest of a UTF-8 character, whose continuation bytes have 10 as their top bits.
      // In "é" followed by the marker, the marker starts at byte 2 but gets index 1.
      ++i;
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    ++index;
  }
  return found;
}

// The faces that chat texts may show, by name.
struct Registry {
  std::map<std::string, ChatField::SymbolClass> classes;
};

}  // namespace

std::map<std::string, ChatField::SymbolClass>& ChatField::registry() {
  return core::RunContext::current().get<Registry>().classes;
}

void ChatField::addCountenance(const std::string& name, SymbolClass symbolClass) {
  registry()[name] = std::move(symbolClass);
}

void ChatField::clearCountenances() { registry().clear(); }

platform::DisplayObjectPtr ChatField::createCountenance(const std::string& name) {
  const auto it = registry().find(name);
  // An entry can hold an empty function; calling it would throw, so it gives null like an unknown
  // name.
  return it != registry().end() && it->second ? it->second() : nullptr;
}

ChatField::ChatField(double width, double height, platform::ApplicationDomainPtr domain,
                     double leading, std::uint32_t textColor, double alpha, int textSize)
    : m_textField(std::make_shared<platform::TextField>()),
      m_layer(std::make_shared<platform::Sprite>()),
      m_domain(std::move(domain)),
      m_width(width),
      m_height(height),
      m_alpha(alpha) {
  m_textField->setWordWrap(true);
  m_textField->setMultiline(true);
  m_textField->setSelectable(false);
  m_textField->setAutoSize(platform::TextFieldAutoSize::Left);
  m_textField->setMouseWheelEnabled(false);
  m_textField->setWidth(width);
  m_textField->setFilters({std::make_shared<platform::GlowFilter>(0, 1, 2, 2, 5)});
  platform::TextFormat format;
  format.color = textColor;
  format.size = textSize;
  format.letterSpacing = 1;
  format.leading = leading;
  m_textField->setDefaultTextFormat(format);
  addChild(m_textField);
  // Added after the text field, so the symbols are drawn above the text.
  addChild(m_layer);
}

ChatField::Replaced ChatField::replaceCodes(const std::string& html,
                                            const std::string& placeholder) {
  Replaced out;
  // Most codes get an ordinary space after the placeholder, inside the 24-point font; 58 and 59
  // get the placeholder alone.
  const std::string face = "<font size=\"24\">" + placeholder + " </font>";
  const std::string mark = "<font size=\"24\">" + placeholder + "</font>";
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < html.size(); ++i) {
    // Both digits must exist, so "*0" at the end of the text is copied unchanged. For "a*07b" the
    // code is "07", and i += 2 together with the loop's own step passes all three characters.
    if (html[i] == '*' && i + 2 < html.size() && digit(html[i + 1]) && digit(html[i + 2])) {
      const std::string nn = html.substr(i + 1, 2);
      const int n = std::stoi(nn);
      if (isCode(n)) {
        // Kept as text because the leading zero belongs to the symbol's name: "*07" needs "eip07".
        out.codes.push_back(nn);
        out.html += (n == 58 || n == 59) ? mark : face;
        i += 2;
        continue;
      }
    }
    out.html += html[i];
  }
  return out;
}

void ChatField::setText(const std::string& html) { show({html}); }

void ChatField::setMultiText(const std::vector<std::optional<std::string>>& texts) {
  std::vector<std::string> present;
  for (const auto& text : texts)
    if (text) present.push_back(*text);
  show(present);
}

// Unlike show, this keeps no faces for reuse and sends no change event.
void ChatField::clear() {
  m_textField->setText("");
  m_layer->removeChildren();
  m_faces.clear();
}

double ChatField::height() const { return m_textField->height(); }

void ChatField::show(const std::vector<std::string>& texts) {
  m_textField->setText("");
  m_textField->setHeight(1);
  m_layer->removeChildren();
  // The faces shown so far are reused by name, so a text shown again makes no new ones.
  std::multimap<std::string, platform::DisplayObjectPtr> previous;
  // One name can occur several times, and each occurrence needs its own display object. A reused
  // face is therefore erased from this pool below, so two equal codes never share one.
  for (auto& [name, face] : m_faces) previous.emplace(name, std::move(face));
  m_faces.clear();

  std::string marked;
  std::string html;
  std::vector<std::string> codes;
  // The texts are joined with nothing between them; a line break has to be part of a text.
  for (const auto& text : texts) {
    auto withMarker = replaceCodes(text, kMarker);
    marked += withMarker.html;
    // The placeholder does not affect the scan, so this call finds the same codes and they are
    // collected only once.
    html += replaceCodes(text, kIdeographicSpace).html;
    codes.insert(codes.end(), withMarker.codes.begin(), withMarker.codes.end());
  }
  // The gaps are found in the parsed text alone: laying the marked text out is not needed.
  std::vector<int> gaps;
  if (!codes.empty()) {
    gaps = indicesOf(
        platform::HtmlParser::parse(marked, m_textField->defaultTextFormat()).plainText(), kMarker);
  }
  m_textField->setHtmlText(html);

  // Ending at the shorter list keeps both indices in range.
  for (std::size_t i = 0; i < codes.size() && i < gaps.size(); ++i) {
    const std::string name = "eip" + codes[i];
    platform::DisplayObjectPtr symbol;
    if (const auto kept = previous.find(name); kept != previous.end()) {
      symbol = std::move(kept->second);
      previous.erase(kept);
    } else {
      symbol = createSymbol(name);
    }
    // A code without a symbol leaves its gap empty, while i still advances, so later symbols keep
    // their own gaps.
    if (!symbol) continue;
    auto box = m_textField->getCharBoundaries(gaps[i]);
    if (!box) continue;
    m_faces.emplace_back(name, symbol);
    m_layer->addChild(symbol);
    symbol->setX(box->x);
    symbol->setY(box->y + 3);
  }
  // Sent last, when the text and the symbols are in place, so a listener reads the new height.
  platform::Event change(platform::Event::CHANGE);
  dispatchEvent(change);
}

platform::DisplayObjectPtr ChatField::createSymbol(const std::string& name) const {
  // With a domain set, the shared table is not tried for a name the domain lacks.
  if (m_domain) return m_domain->hasDefinition(name) ? m_domain->createInstance(name) : nullptr;
  return createCountenance(name);
}

}  // namespace ui
