/*
 * Builds the HTML pieces of chat text and rewrites bracketed tags as links. convertTags finds a
 * bracket pair, splits its inside at "_", checks the fields for the tag's kind and nests
 * underline, link and span around the visible name. Attribute values pass through quoted, so a
 * quote inside a value cannot end the attribute. Private messages and their times have helpers of
 * their own.
 */
#include "chat/ChatMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include "chat/ChatMsgType.h"
#include "chat/ChatTipEnum.h"
#include "chat/TextLinkType.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/HtmlText.h"
#include "core/utils/TimeFormat.h"
#include "platform/text/HtmlEscape.h"

namespace chat {

namespace {

constexpr std::size_t kItemFields = 5;    // name, id, item name, colour, owner
constexpr std::size_t kPlayerFields = 3;  // name, id, player name
constexpr std::size_t kReportFields =
    7;  // name, number, address, file start, file end, label, kind
constexpr std::size_t kColourDigits = 6;
constexpr const char* kPlayerColour = "#FFFF00";
constexpr const char* kReportColour = "#00b7ee";
constexpr std::uint32_t kDateAfter = 1800;  // seconds after which a line shows its date

// Gives at least one field, even for an empty tag, so reading fields[0] needs no check. Empty
// fields keep their place: "A__B" gives "A", "" and "B". The views point into the caller's text.
std::vector<std::string_view> split(std::string_view tag) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t cut = tag.find('_'); cut != std::string_view::npos; cut = tag.find('_', start)) {
    fields.push_back(tag.substr(start, cut - start));
    start = cut + 1;
  }
  fields.push_back(tag.substr(start));
  return fields;
}

// Accepts one to six hex digits without a "#", which the caller adds.
bool isColour(std::string_view text) {
  return !text.empty() && text.size() <= kColourDigits &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The report number as an unsigned 32-bit decimal without leading zeros; none when the field is
// no such number.
std::optional<std::string> reportNumber(std::string_view text) {
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check refuses trailing characters and the error check refuses overflow: "007" gives
  // "7", while "12a", "-1" and "4294967296" give none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return std::to_string(number);
}

// Puts "_" before a part once the text is no longer empty, so an empty part in the middle still
// keeps its position.
std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) {
    if (!text.empty()) text += '_';
    text += part;
  }
  return text;
}

}  // namespace

// Replaces both kinds of quote whichever one encloses the value. "&" passes unchanged, so entities
// already in the value are not escaped again.
std::string ChatMarkup::quoted(std::string_view value) const {
  std::string text(1, m_quote);
  for (const char c : value) {
    if (c == '\'') {
      text += "&apos;";
    } else if (c == '"') {
      text += "&quot;";
    } else {
      text += c;
    }
  }
  return text + m_quote;
}

std::string ChatMarkup::span(std::string_view colour, std::string_view content) const {
  return "<font color=" + quoted(colour) + ">" + std::string(content) + "</font>";
}

std::string ChatMarkup::font(std::uint32_t colour, int size, std::string_view content) const {
  return "<font color=" + quoted(core::HtmlText::hexColor(colour)) +
         " size=" + quoted(std::to_string(size)) + ">" + std::string(content) + "</font>";
}

std::string ChatMarkup::link(std::string_view linkText, std::string_view content) const {
  return "<a href = " + quoted("event:" + std::string(linkText)) + ">" + std::string(content) +
         "</a>";
}

std::string ChatMarkup::underline(std::string_view content) {
  return "<u>" + std::string(content) + "</u>";
}

// Scans from left to right, pairing each "[" with the next "]". In "[x [ITEM_...]" the pair starts
// at the first bracket, so the name read is "x [ITEM" and the text stays as typed.
std::string ChatMarkup::convertTags(std::string_view text, bool players) const {
  using core::DataUtils;
  std::string out(text);
  std::size_t scan = 0;
  while (true) {
    const std::size_t open = out.find('[', scan);
    if (open == std::string::npos) break;
    const std::size_t close = out.find(']', open + 1);
    if (close == std::string::npos) break;
    // The fields are views into out, so the replacement is built in a string of its own before out
    // changes.
    const std::vector<std::string_view> fields =
        split(std::string_view(out).substr(open + 1, close - open - 1));
    const std::string_view name = fields[0];
    std::optional<std::string> html;
    bool whole = false;  // the link stands for the whole text
    // Extra fields are ignored; the checks cover the five that are read. Both GUIDs go into the
    // link, while the name is what the reader sees.
    if ((name == ChatMsgType::ITEM || name == ChatMsgType::PET) && fields.size() >= kItemFields &&
        DataUtils::isGuid(fields[1]) && !fields[2].empty() && isColour(fields[3]) &&
        DataUtils::isGuid(fields[4])) {
      const char* kind = name == ChatMsgType::ITEM ? TextLinkType::Item : TextLinkType::Pet;
      html = span("#" + std::string(fields[3]),
                  link(joined({kind, fields[1], fields[4]}), underline(fields[2])));
    } else if (players && name == ChatMsgType::PLAYER && fields.size() >= kPlayerFields &&
               DataUtils::isGuid(fields[1]) && !fields[2].empty()) {
      html = span(kPlayerColour,
                  link(joined({TextLinkType::Player, fields[1], fields[2]}), underline(fields[2])));
    } else if (name == ChatMsgType::WarReport && fields.size() >= kReportFields) {
      // The label in fields[5] is shown; the number and the other fields travel in the link text.
      if (const auto number = reportNumber(fields[1])) {
        html = " " + link(joined({TextLinkType::PlayReport, *number, fields[2], fields[3],
                                  fields[4], fields[6]}),
                          underline(span(kReportColour, "【" + std::string(fields[5]) + "】")));
        whole = true;
      }
    }
    if (!html) {
      scan = close + 1;
    } else if (whole) {
      // A report replaces the whole text, including links already converted and words around the
      // tag. Moving scan to the end makes the next search fail, which ends the loop.
      out = std::move(*html);
      scan = out.size();
    } else {
      out.replace(open, close + 1 - open, *html);
      // Continues behind the inserted HTML, so a "[" inside a field is not taken for a new tag.
      scan = open + html->size();
    }
  }
  return out;
}

std::string ChatMarkup::privateMessage(std::string message, bool dropDoubleQuotes) {
  // Characters are removed before escaping, while quotes are still plain characters and not
  // entities.
  std::erase_if(message, [dropDoubleQuotes](char c) {
    return c == '\n' || c == '\r' || c == '\'' || (dropDoubleQuotes && c == '"');
  });
  return platform::escapeHtml(message);
}

std::string ChatMarkup::privateTime(std::uint32_t diffTime, std::uint32_t timeStamp) {
  // The comparison is strict: at 1800 seconds the line still reads as just said, at 1801 it shows
  // its date.
  return diffTime > kDateAfter ? core::TimeFormat::mainTimerDate(timeStamp) : ChatTipEnum::JustSay;
}

}  // namespace chat
