#pragma once

#include <string_view>
#include <vector>

#include "core/protocols/DataUtils.h"

namespace core {

// One message of a server module, as a table declares it; constant for the whole run. A
// table's row names its fields and leaves out a raw-body flag that is off and empty lists.
struct ActionRecord {
  int protocol_req = -1;  // request number; -1 where the record declares none
  int protocol_res = -1;  // reply number; -1 where the record declares none
  bool ignore = false;    // the handler gets the raw body, not decoded values
  int module = -1;
  int action = -1;
  TypeList request = {};
  TypeList response = {};
};

// A record's name in its table's `Actions` list.
struct NamedRecord {
  std::string_view name;
  const ActionRecord* record;
};
using ActionList = std::vector<NamedRecord>;

}  // namespace core
