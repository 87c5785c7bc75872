#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/BodyWriter.h"

namespace home::testing {

// The gold tree push 605 as the server writes it.
class TreeBody : public support::BodyWriter<TreeBody> {
 public:
  using Waterers = std::vector<std::pair<std::string, std::string>>;

  // The whole tree: kind -1, tree id, status, seconds to maturity, waterings, the waterers.
  TreeBody& whole(int status, int left, int waterings, const Waterers& waterers = {}) {
    i32(-1).i32(1).i32(status).i32(left).i32(waterings);
    return list(waterers);
  }
  // Waterers added: kind 0, tree id, waterings, the new waterers.
  TreeBody& added(int waterings, const Waterers& waterers) {
    i32(0).i32(1).i32(waterings);
    return list(waterers);
  }
  // A new status: kind 1, tree id, status, seconds to maturity.
  TreeBody& status(int status, int left) { return i32(1).i32(1).i32(status).i32(left); }

 private:
  TreeBody& list(const Waterers& waterers) {
    i32(static_cast<std::int32_t>(waterers.size()));
    for (const auto& [guid, name] : waterers) {
      this->guid(guid);
      std::string field = name;
      field.resize(32, '\0');
      for (const char c : field) i8(c);
    }
    return *this;
  }
};

}  // namespace home::testing
