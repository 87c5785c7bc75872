#pragma once

namespace character {

// The purpose that travels with a player detail request.
struct PlayerInfoRequestEnum {
  static constexpr int INVALID = -1;
  static constexpr int SUPER_SPORT = 0;
  static constexpr int TOWER = 1;
  static constexpr int DEFAULT = 2;

  // Whether a request may carry the purpose.
  static constexpr bool valid(int purpose) { return purpose >= SUPER_SPORT && purpose <= DEFAULT; }
};

}  // namespace character
