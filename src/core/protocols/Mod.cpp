/*
 * Binds each module table's reply handlers and builds, on first use, a number-to-table map; when
 * two tables share a number, the first listed stays.
 */
#include "core/protocols/Mod.h"

namespace core {

void ModTable::bind(Data& data) const {
  registerHandlers(data);
  for (const auto bindFeature : featureHandlers) bindFeature(data);
}

const std::map<int, ModTable>& Mod::Modules() {
  static const std::map<int, ModTable> modules = [] {
    std::map<int, ModTable> byNumber;
    for (const ModTable& table : Tables()) byNumber.emplace(table.module, table);
    return byNumber;
  }();
  return modules;
}

}  // namespace core
