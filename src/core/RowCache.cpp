/*
 * Builds the functions a RowCache works with: keys that turn one attribute into a lookup key, and
 * readers that turn a row into a record. Each returned function owns the attribute name, format or
 * finish step it uses, so it can outlive the call that made it.
 */
#include "core/RowCache.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/formats/Xml.h"

namespace core {

RowKey<int> numberKey(std::string attribute) {
  return [attribute = std::move(attribute)](pugi::xml_node row) -> std::optional<int> {
    const pugi::xml_attribute value = row.attribute(attribute.c_str());
    double number = 0;
    if (!value || !platform::Xml::number(value.value(), number)) return std::nullopt;
    // NaN fails the trunc test and infinity the range test, so the cast below only sees values
    // that fit an int; 5.5 gives no key.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(number);
  };
}

RowKey<int> leadingNumberKey(std::string attribute) {
  return [attribute = std::move(attribute)](pugi::xml_node row) -> std::optional<int> {
    // A missing attribute gives 0, so unlike numberKey this gives every row a key; "12a" gives 12.
    return std::atoi(row.attribute(attribute.c_str()).value());
  };
}

RowKey<std::string> textKey(std::string attribute) {
  return [attribute = std::move(attribute)](pugi::xml_node row) -> std::optional<std::string> {
    return std::string(row.attribute(attribute.c_str()).value());
  };
}

RecordRead formatRecord(std::vector<std::string> format,
                        std::function<void(CustomObject::Record&)> finish) {
  return [format = std::move(format), finish = std::move(finish)](pugi::xml_node row) {
    CustomObject::Record record;
    CustomObject::listFromXmltoObj(row, record, format);
    if (finish) finish(record);
    return record;
  };
}

RecordRead wholeRecord() {
  return [](pugi::xml_node row) {
    CustomObject::Record record;
    for (const pugi::xml_attribute attribute : row.attributes()) {
      record[attribute.name()] = CustomObject::unquote(attribute.value());
    }
    return record;
  };
}

}  // namespace core
