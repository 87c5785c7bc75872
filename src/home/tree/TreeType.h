#pragma once

namespace home {

// The gold tree's constants.
class TreeType {
 public:
  // The gold a ripe tree gives its owner, as its texts name it.
  static constexpr int OutPut = 40;
};

}  // namespace home
