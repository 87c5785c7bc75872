/*
 * Combines a text field with a layer of pictures that stand over gap characters in its text.
 * appendXml reads the whole document, opens the gaps in a parsed paragraph, appends that paragraph
 * run by run, then records the pictures under their index in the full text. layoutSprites comes
 * last because it measures the gaps in the field's own layout. The recorded indices hold as long
 * as text is only added at the end or clear empties both sides.
 */
#include "platform/text/RichTextField.h"

#include <algorithm>

#include "platform/formats/Xml.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// The character a picture's gap is made of; its spacing is then set to the picture's width.
constexpr char32_t kGap = U'\u3000';
// An index has at most this many digits, so that it always fits.
constexpr std::size_t kMaxIndexDigits = 9;

// Checking the digits first matters because std::stoul would accept signs and leading spaces, and
// would throw on text without a number. On failure index is left as it was.
bool readIndex(const std::string& text, std::size_t& index) {
  if (text.empty() || text.size() > kMaxIndexDigits) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  index = std::stoul(text);
  return true;
}

}  // namespace

RichTextField::RichTextField(SpriteLookup lookup)
    : m_lookup(std::move(lookup)),
      m_textField(std::make_shared<TextField>()),
      m_layer(std::make_shared<Sprite>()) {
  m_textField->setMultiline(true);
  m_textField->setWordWrap(true);
  addChild(m_textField);
  addChild(m_layer);
}

void RichTextField::setSize(double width, double height) {
  m_textField->setWidth(width);
  m_textField->setHeight(height);
  // Starting past the last picture skips the widening and only places the pictures again, since a
  // new box moves the gaps but does not change their width.
  layoutSprites(m_placed.size());
}

void RichTextField::setPlaceholderMargin(double margin) { m_margin = margin; }

// On false, html and sprites may already be partly filled, so the caller has to discard them.
bool RichTextField::read(std::string_view document, std::string& html,
                         std::vector<Request>& sprites) {
  if (document.size() > kMaxDocumentBytes) return false;
  const Xml xml = Xml::parse(document);
  const pugi::xml_node root = xml.root();
  if (!xml || std::string_view(root.name()) != "rtf") return false;
  const pugi::xml_node text = Xml::child(root, "text");
  if (!text) return false;
  html = Xml::text(text);
  for (const pugi::xml_node sprite : Xml::rows(Xml::child(root, "sprites"))) {
    Request request{Xml::attribute(sprite, "src"), 0};
    if (std::string_view(sprite.name()) != "sprite" || request.src.empty() ||
        !readIndex(Xml::attribute(sprite, "index"), request.index) ||
        sprites.size() == kMaxSprites) {
      return false;
    }
    sprites.push_back(std::move(request));
  }
  return true;
}

bool RichTextField::appendXml(std::string_view document) {
  std::string html;
  std::vector<Request> requests;
  // Every refusal happens before the field is touched, so a refused document leaves no trace.
  if (!read(document, html, requests) || m_placed.size() + requests.size() > kMaxSprites) {
    return false;
  }
  TextFormat base = TextFormat::defaults();
  base.merge(m_textField->defaultTextFormat());
  StyledText paragraph = HtmlParser::parse(html, base);
  // Gaps open from the lowest index up, each shifting the ones after it.
  std::stable_sort(requests.begin(), requests.end(),
                   [](const Request& a, const Request& b) { return a.index < b.index; });
  std::vector<Placed> added;
  for (const Request& request : requests) {
    DisplayObjectPtr sprite = m_lookup ? m_lookup(request.src) : nullptr;
    // A picture the lookup cannot make gets no gap and does not shift the ones after it.
    if (!sprite) continue;
    // The index counts characters without gaps, so the gaps already opened are added: indices 2
    // and 5 land at 2 and 6. Two pictures at index 2 land at 2 and 3, in document order thanks to
    // the stable sort.
    const std::size_t at = std::min(request.index + added.size(), paragraph.length());
    const TextFormat* format = paragraph.formatAt(at);
    paragraph.replace(at, at, std::u32string(1, kGap), format != nullptr ? *format : base);
    added.push_back({static_cast<int>(at), std::move(sprite)});
  }
  int offset = m_textField->length();
  if (offset > 0) {
    m_textField->appendText("\n");
    ++offset;
  }
  for (const TextRun& run : paragraph.runs()) {
    const int begin = m_textField->length();
    // appendText gives new text the format of the character before it, so each run gets its own
    // format right after it is added.
    m_textField->appendText(
        toUtf8(std::u32string_view(paragraph.text()).substr(run.begin, run.end - run.begin)));
    m_textField->setTextFormat(run.format, begin, m_textField->length());
  }
  const std::size_t firstNew = m_placed.size();
  for (Placed& placed : added) {
    // Turns the index within the paragraph into one within the whole field; offset includes the
    // joining line break.
    placed.index += offset;
    m_layer->addChild(placed.sprite);
    m_placed.push_back(std::move(placed));
  }
  layoutSprites(firstNew);
  return true;
}

void RichTextField::clear() {
  m_textField->setText("");
  m_layer->removeChildren();
  m_placed.clear();
}

void RichTextField::layoutSprites(std::size_t firstNew) {
  for (std::size_t i = firstNew; i < m_placed.size(); ++i) {
    const Placed& placed = m_placed[i];
    const auto box = m_textField->getCharBoundaries(placed.index);
    if (!box) continue;
    const double spacing =
        m_textField->getTextFormat(placed.index, placed.index + 1).letterSpacing.value_or(0);
    TextFormat widened;
    // The box width includes the letter spacing already set, so that is taken out first. With a
    // picture 30 wide, a margin of 2 and a bare gap of 20, the spacing becomes 34 - 20 = 14.
    widened.letterSpacing = placed.sprite->width() + 2 * m_margin - (box->width - spacing);
    m_textField->setTextFormat(widened, placed.index, placed.index + 1);
  }
  // Pictures whose gap lies outside the box are not shown, like the text there.
  for (const Placed& placed : m_placed) {
    // Measured again after all widening, because a wider gap moves the text behind it and may wrap
    // lines.
    const auto box = m_textField->getCharBoundaries(placed.index);
    const bool inside = box && box->y + box->height <= m_textField->boxHeight();
    placed.sprite->setVisible(inside);
    if (!inside) continue;
    placed.sprite->setX(box->x + m_margin);
    // The picture stands on the bottom of the gap's box; one taller than the box starts at its top
    // and hangs below.
    placed.sprite->setY(box->y + std::max(0.0, box->height - placed.sprite->height()));
  }
}

}  // namespace platform
