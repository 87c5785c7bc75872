#pragma once

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"
#include "platform/formats/Xml.h"

namespace loot {

// The cells of the loot rows as their readers take them: text unquoted, whole numbers as atoi
// reads them, rates as real numbers, lists split at ",".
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
  // Each part as a real number ("0.5" stays 0.5); a part that is no finite number reads as 0.
  static std::vector<double> rates(const std::string& cell) {
    std::vector<double> out;
    for (const std::string& part : core::CustomObject::splitList(cell)) {
      double rate = 0;
      if (!platform::Xml::number(part, rate) || !std::isfinite(rate)) rate = 0;
      out.push_back(rate);
    }
    return out;
  }
};

}  // namespace loot
