/*
 * Turns XML attributes into plain text records and cuts list cells into parts. listFromXmltoObj()
 * passes each named attribute through unquote(); splitList() is a separate step for the caller.
 */
#include "core/CustomObject.h"

#include "platform/formats/Xml.h"

namespace core {

std::string CustomObject::field(const Record& record, const std::string& name) {
  const auto found = record.find(name);
  return found == record.end() ? std::string() : found->second;
}

std::string CustomObject::unquote(std::string value) {
  std::string halved;
  halved.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    halved += value[i];
    // Skips the second quote of a pair, so three quotes in a row leave two.
    if (value[i] == '"' && i + 1 < value.size() && value[i + 1] == '"') ++i;
  }
  if (!halved.empty() && halved.front() == '"') {
    // A cell of just two quotes is halved to one, which has no inside to cut out and becomes
    // empty.
    halved = halved.size() >= 2 ? halved.substr(1, halved.size() - 2) : std::string();
  }
  return halved;
}

std::vector<std::string> CustomObject::splitList(const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t from = 0;
  for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1) {
    parts.push_back(text.substr(from, comma - from));
  }
  // The rest after the last comma: "a,,b" gives "a", "" and "b", and "a," ends with an empty part.
  parts.push_back(text.substr(from));
  return parts;
}

void CustomObject::listFromXmltoObj(pugi::xml_node xml, Record& data,
                                    const std::vector<std::string>& dataFormat) {
  if (!xml) return;
  for (const std::string& name : dataFormat) {
    data[name] = unquote(platform::Xml::attribute(xml, name));
  }
}

}  // namespace core
