#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace core {

// Records from values and from the attributes of one XML element. Records are tables from
// property name to value; values read from XML stay text.
class CustomObject {
 public:
  using Record = std::map<std::string, std::string>;

  // target[names[i]] = values[i] for every position of names; positions past the end of
  // values give an empty value. Throws std::invalid_argument when values or names is null.
  template <class Map, class Value>
  static void list(const std::vector<Value>* values, Map& target,
                   const std::vector<std::string>* names) {
    if (!values || !names) {
      throw std::invalid_argument("list方法的第一个和第三个参数不能为null或undefined！");
    }
    for (std::size_t i = 0; i < names->size(); ++i) {
      target[(*names)[i]] = i < values->size() ? (*values)[i] : Value{};
    }
  }

  // Each attribute named in dataFormat (a missing one reads as "") with doubled quotes
  // halved and, when it then starts with a quote, its first and last characters cut. An
  // empty element changes nothing.
  static void listFromXmltoObj(pugi::xml_node xml, Record& data,
                               const std::vector<std::string>& dataFormat);
  // The value of that property; "" for a property the record lacks.
  static std::string field(const Record& record, const std::string& name);
  // The cell text of one attribute as listFromXmltoObj reads it.
  static std::string unquote(std::string value);
  // The parts of a comma-separated cell text, empty ones included; none for an empty text.
  static std::vector<std::string> splitList(const std::string& text);

  template <class Map>
  static std::vector<typename Map::key_type> getKeys(const Map& table) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : table) keys.push_back(entry.first);
    return keys;
  }
  template <class Map>
  static std::vector<typename Map::mapped_type> getValues(const Map& table) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& entry : table) values.push_back(entry.second);
    return values;
  }
};

}  // namespace core
