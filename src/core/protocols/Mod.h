#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "core/protocols/ActionRecord.h"

namespace core {

class Data;

// One module's table as the codec and the data root reach it.
struct ModTable {
  std::string_view name;
  int module;
  const ActionList& (*Actions)();
  void (*registerHandlers)(Data& data);
  // The features' handlers of the table's replies, bound after the table's own in this order.
  std::vector<void (*)(Data& data)> featureHandlers;

  // Binds the table's own handlers, then the features'.
  void bind(Data& data) const;
};

class Mod {
 public:
  // Every table in binding order, which decides the order of the handlers of shared reply
  // numbers; the game's assembly lists them.
  static const std::vector<ModTable>& Tables();
  // Module number → table. Numbers 29 and 31 have none.
  static const std::map<int, ModTable>& Modules();
};

// The ModTable of a table class: Mod_X::NAME, Mod_X::MODULE, Mod_X::Actions(),
// Mod_X::registerHandlers(Data&), then the features' handlers.
template <class Table>
ModTable modTable(std::vector<void (*)(Data& data)> featureHandlers = {}) {
  return ModTable{Table::NAME, Table::MODULE, &Table::Actions, &Table::registerHandlers,
                  std::move(featureHandlers)};
}

}  // namespace core
