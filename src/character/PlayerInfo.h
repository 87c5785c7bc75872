#pragma once

namespace character {

// The own player's scene avatar record: how the figure stands and whether it practises.
struct PlayerInfo {
  static constexpr int STAND = 0;
  static constexpr int RUN = 1;
  static constexpr int SEAT = 2;

  int state = STAND;
  int practice = 0;  // a practice state of Mod_Town; 0 before the first report
};

}  // namespace character
