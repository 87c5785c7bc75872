/*
 * Splits a link text into fields at each "_" and builds report addresses from them. read does the
 * splitting; both address methods go through plainReport, which judges by field count, battle kind
 * and characters whether there is an address at all.
 */
#include "hud/toolbar/TextLink.h"

#include <algorithm>

#include "battle/WarType.h"

namespace hud {

namespace {

constexpr std::size_t kPlayReportFields = 6;
constexpr std::size_t kCopyReportFields = 7;

// Plain parts need no percent-encoding in the address's query.
bool plainField(std::string_view field) {
  if (field.empty() || field.find("..") != std::string_view::npos) return false;
  return std::all_of(field.begin(), field.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

}  // namespace

TextLink TextLink::read(std::string_view text) {
  TextLink link;
  // An over-long text returns without fields, so size() is 0; an empty text still gives one empty
  // field.
  if (text.size() > MAX_LENGTH) return link;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('_', start);
    link.m_fields.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return link;
    start = end + 1;
  }
}

const std::string& TextLink::field(std::size_t index) const {
  static const std::string kNone;
  return index < m_fields.size() ? m_fields[index] : kNone;
}

std::string TextLink::join(std::size_t from, std::size_t to) const {
  std::string joined;
  for (std::size_t i = from; i < to && i < m_fields.size(); ++i) {
    if (i > from) joined += '_';
    joined += m_fields[i];
  }
  return joined;
}

// Characters are checked from field 1 on, so telling the link's kind in field 0 is left to the
// caller. A sender name holding "_" adds a field and fails the exact count.
bool TextLink::plainReport(std::size_t fields, std::size_t kindField) const {
  return m_fields.size() == fields && battle::WarType::isWarType(field(kindField)) &&
         std::all_of(m_fields.begin() + 1, m_fields.end(), plainField);
}

std::optional<std::string> TextLink::playReportAddress(const std::string& base,
                                                       const std::string& folder) const {
  if (!plainReport(kPlayReportFields, 5)) return std::nullopt;
  // With fields 2 to 5 "s1", "a", "b", "K" and the folder "/f/", the query is w=K&s=s1/f/a_b.
  return base + "client/war.php?w=" + field(5) + "&s=" + field(2) + folder + field(3) + "_" +
         field(4);
}

std::optional<std::string> TextLink::copyReportAddress(const std::string& base) const {
  if (!plainReport(kCopyReportFields, 2)) return std::nullopt;
  return base + "client/war.php?w=" + field(2) + "&s=" + field(4) + "_" + field(5) + "_" + field(6);
}

}  // namespace hud
