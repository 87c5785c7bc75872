#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace core {

// The key that finds a row; none for a row that no lookup finds.
template <class Key>
using RowKey = std::function<std::optional<Key>(pugi::xml_node)>;

// Row keys: the attribute as a whole number the way Xml::rowsWhere compares it ("5.0" is 5);
// as atoi reads it; as its exact text.
RowKey<int> numberKey(std::string attribute);
RowKey<int> leadingNumberKey(std::string attribute);
RowKey<std::string> textKey(std::string attribute);

// Row values as records: the attributes of `format` as CustomObject::listFromXmltoObj copies
// them, then handed to `finish` (also for the empty record of no row); every attribute of the
// row, unquoted.
using RecordRead = std::function<CustomObject::Record(pugi::xml_node)>;
RecordRead formatRecord(std::vector<std::string> format,
                        std::function<void(CustomObject::Record&)> finish = {});
RecordRead wholeRecord();

// The values of the rows of one configuration section, found by a key. The section is indexed
// on the first lookup, so a lookup is a tree search and not a walk of the rows. A row's value
// is read on its first lookup and kept until the cache goes; a key without a row stores
// nothing and gets the one value read from no row, which all such keys share.
template <class Key, class Value>
class RowCache {
 public:
  // The first row of a key wins.
  using KeyOf = RowKey<Key>;
  // The value of a row; given the empty node, the value of every key without a row.
  using Read = std::function<Value(pugi::xml_node)>;

  RowCache() = default;
  RowCache(pugi::xml_node section, std::string rowName, KeyOf keyOf, Read read)
      : m_section(section),
        m_rowName(std::move(rowName)),
        m_keyOf(std::move(keyOf)),
        m_read(std::move(read)) {}

  const Value& get(const Key& key) {
    if (const auto kept = m_values.find(key); kept != m_values.end()) return kept->second;
    index();
    const auto row = m_rows.find(key);
    if (row == m_rows.end()) return missing();
    return m_values.emplace(key, read(row->second)).first->second;
  }

 private:
  void index() {
    if (m_indexed) return;
    m_indexed = true;
    for (const pugi::xml_node row : m_section.children(m_rowName.c_str())) {
      if (std::optional<Key> key = m_keyOf(row)) m_rows.try_emplace(std::move(*key), row);
    }
  }

  Value read(pugi::xml_node row) const { return m_read ? m_read(row) : Value{}; }

  const Value& missing() {
    if (!m_missing) m_missing.emplace(read(pugi::xml_node()));
    return *m_missing;
  }

  pugi::xml_node m_section;
  std::string m_rowName;
  KeyOf m_keyOf;
  Read m_read;
  bool m_indexed = false;
  std::map<Key, pugi::xml_node> m_rows;
  std::map<Key, Value> m_values;
  std::optional<Value> m_missing;
};

}  // namespace core
