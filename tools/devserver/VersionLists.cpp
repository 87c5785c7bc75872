/*
 * Answers requests for version lists with small XML documents built anew each time. The
 * constructor takes the patch number from the version text, get matches the requested name against
 * it, and document renders both kinds of list.
 */
#include "devserver/VersionLists.h"

#include <charconv>

namespace devserver {

namespace {

// The number n of "version_<n>.xml", written without leading zeros; -1 for any other name.
int patchNumber(std::string_view name) {
  constexpr std::string_view prefix = "version_";
  constexpr std::string_view suffix = ".xml";
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return -1;
  const std::string_view digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Nine digits at most keep the value within an int. "version_7.xml" gives 7, while
  // "version_07.xml" and "version_.xml" give -1.
  if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == '0'))
    return -1;
  int n = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return error == std::errc() && end == digits.data() + digits.size() ? n : -1;
}

}  // namespace

VersionLists::VersionLists(const ResourceFolder& folder, std::string version)
    : m_folder(folder), m_version(std::move(version)) {
  // "1.2.15" gives "15". Without a dot, rfind returns npos and adding 1 wraps to 0, so the whole
  // text is taken. If no number can be read, m_patch stays 0 and no patch list exists.
  const std::string_view third = std::string_view(m_version).substr(m_version.rfind('.') + 1);
  std::from_chars(third.data(), third.data() + third.size(), m_patch);
}

HttpResponse VersionLists::get(std::string_view name) const {
  if (name == "version.xml") {
    std::string resources;
    for (const std::string& path : m_folder.list()) {
      if (!resources.empty()) resources += ',';
      resources += path;
    }
    return HttpResponse{200, "application/xml; charset=utf-8", document(m_version, resources)};
  }
  const int n = patchNumber(name);
  if (n < 1 || n > m_patch) return HttpResponse::error(404);
  return HttpResponse{200, "application/xml; charset=utf-8", document(m_version, "")};
}

std::string VersionLists::document(std::string_view version, std::string_view resources) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<versions>\n  <version>";
  xml += version;
  xml += "</version>\n  <resources>";
  // A raw & or < in a file name would break the XML.
  for (const char c : resources) {
    switch (c) {
      case '&':
        xml += "&amp;";
        break;
      case '<':
        xml += "&lt;";
        break;
      case '>':
        xml += "&gt;";
        break;
      default:
        xml += c;
    }
  }
  xml += "</resources>\n</versions>\n";
  return xml;
}

}  // namespace devserver
