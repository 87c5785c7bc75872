/*
 * Turns server texts and private lines into HTML with double-quoted attributes. For a private
 * line, changeData first builds the title and text as HTML, then passes each to document, which
 * wraps it in XML and turns the line's two parallel face lists into sprites.
 */
#include "chat/ChatDataChange.h"

#include <array>
#include <charconv>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "chat/ChatMarkup.h"
#include "platform/text/HtmlEscape.h"

namespace chat {

namespace {

constexpr int kNameSize = 13;
constexpr int kTimeSize = 12;
constexpr int kTextSize = 12;
constexpr int kFaces = 50;
// The face symbols after the numbered faces, from id 51.
constexpr std::array<const char*, 3> kMarks{"Male", "Female", "Star"};

// The picture of a face id; "" for an id without one.
std::string faceSymbol(int id) {
  // Ids 1 to 50 are written without a leading zero, so 7 gives "eip7"; 51 gives "Male", 53 gives
  // "Star", and 0 or 54 gives "".
  if (id >= 1 && id <= kFaces) return "eip" + std::to_string(id);
  const int mark = id - kFaces - 1;
  if (mark >= 0 && mark < static_cast<int>(kMarks.size())) return kMarks[mark];
  return "";
}

// The numbers of a comma-separated list; an entry that is no number reads as -1.
std::vector<int> numbers(std::string_view list) {
  std::vector<int> values;
  if (list.empty()) return values;
  std::size_t start = 0;
  while (true) {
    // Without a further comma the search result is cut to the list's length, which marks the last
    // entry. "3,,x" gives 3, -1, -1.
    const std::size_t cut = std::min(list.find(',', start), list.size());
    const std::string_view entry = list.substr(start, cut - start);
    int value = -1;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // The whole entry must be used up, so "12a" is -1 too. Keeping a place for a bad entry leaves
    // the later ids paired with their own indexes.
    values.push_back(error == std::errc() && end == entry.data() + entry.size() ? value : -1);
    if (cut == list.size()) break;
    start = cut + 1;
  }
  return values;
}

// An "rtf" document: the HTML and one sprite per face that has a picture and a place.
std::string document(const std::string& html, std::string_view ids, std::string_view indexes) {
  pugi::xml_document doc;
  pugi::xml_node rtf = doc.append_child("rtf");
  rtf.append_child("text").text().set(html.c_str());
  pugi::xml_node sprites = rtf.append_child("sprites");
  const std::vector<int> faces = numbers(ids);
  const std::vector<int> places = numbers(indexes);
  // The lists are paired by position; surplus entries of the longer one are ignored.
  for (std::size_t i = 0; i < std::min(faces.size(), places.size()); ++i) {
    const std::string symbol = faceSymbol(faces[i]);
    if (symbol.empty() || places[i] < 0) continue;
    pugi::xml_node sprite = sprites.append_child("sprite");
    sprite.append_attribute("src").set_value(symbol.c_str());
    sprite.append_attribute("index").set_value(places[i]);
  }
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

}  // namespace

std::string ChatDataChange::formatMsg(std::string_view text) {
  return ChatMarkup('"').convertTags(text, true);
}

NoticeChatText ChatDataChange::changeData(const PrivateLine& line) {
  const ChatMarkup markup('"');
  const std::string message = ChatMarkup::privateMessage(line.message, true);
  NoticeChatText text;
  // The name is escaped before it is put into the markup, so a less-than sign in it shows as text
  // and opens no tag.
  text.title =
      markup.font(line.color, kNameSize, platform::escapeHtml(line.showName) + " ") +
      markup.font(line.color, kTimeSize, ChatMarkup::privateTime(line.diffTime, line.timeStamp));
  text.msg = markup.font(line.msgColor, kTextSize, message);
  text.xmlInfo = document(text.msg, line.eipIds, line.eipIndexs);
  // A title has no faces: empty lists give an empty sprites node.
  text.titleXml = document(text.title, "", "");
  return text;
}

}  // namespace chat
