#pragma once

#include <map>
#include <string>

#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"

namespace core::test {

// A language table document with the given entries, laid out as the "Lang" movie has it.
inline std::string langDocument(const std::map<int, std::string>& entries) {
  std::string xml = "<Lang>\n  <Langs>\n";
  for (const auto& [id, text] : entries) {
    xml += "    <Lang id=\"" + std::to_string(id) + "\">\n      <text>\n        <![CDATA[" + text +
           "]]>\n      </text>\n    </Lang>\n";
  }
  return xml + "  </Langs>\n</Lang>\n";
}

// Sets the table afresh with ids 1..4510 reading "T<id>", except those given.
inline void loadLangTable(std::map<int, std::string> overrides = {}) {
  std::map<int, std::string> entries;
  for (int id = 1; id <= 4510; ++id) entries[id] = "T" + std::to_string(id);
  for (auto& [id, text] : overrides) entries[id] = text;
  LangManager::reset();
  LangManager::init(platform::Xml::parse(langDocument(entries)));
}

}  // namespace core::test
