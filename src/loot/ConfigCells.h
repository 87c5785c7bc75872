#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "platform/formats/Xml.h"

namespace loot {

// The cells of the loot rows as their readers take them: text unquoted, numbers as atoi reads
// them, lists split at ",".
struct ConfigCells {
  static std::string text(pugi::xml_node row, const char* name) {
    return core::CustomObject::unquote(platform::Xml::attribute(row, name));
  }
  static int number(pugi::xml_node row, const char* name) {
    return std::atoi(text(row, name).c_str());
  }
  static std::vector<int> numbers(const std::string& cell) {
    std::vector<int> out;
    for (const std::string& part : core::CustomObject::splitList(cell)) {
      out.push_back(std::atoi(part.c_str()));
    }
    return out;
  }
};

}  // namespace loot
