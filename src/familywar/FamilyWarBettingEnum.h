#pragma once

namespace familywar {

// The phases of the tournament, the phase field of the bracket push: sign-up, then for each
// round n a betting phase 2n - 1 followed by its fight phase 2n.
struct FamilyWarBettingEnum {
  static constexpr int EM_PHASE_FAMILYWAR_INVALID = -1;  // no tournament under way
  static constexpr int EM_PHASE_FAMILYWAR_SIGN = 0;
  static constexpr int EM_PHASE_FAMILYWAR_BET1 = 1;
  static constexpr int EM_PHASE_FAMILYWAR1 = 2;
  static constexpr int EM_PHASE_FAMILYWAR_BET2 = 3;
  static constexpr int EM_PHASE_FAMILYWAR2 = 4;
  static constexpr int EM_PHASE_FAMILYWAR_BET3 = 5;
  static constexpr int EM_PHASE_FAMILYWAR3 = 6;
  static constexpr int EM_PHASE_FAMILYWAR_BET4 = 7;
  static constexpr int EM_PHASE_FAMILYWAR4 = 8;
  static constexpr int EM_PHASE_FAMILYWAR_BET5 = 9;
  static constexpr int EM_PHASE_FAMILYWAR5 = 10;
};

}  // namespace familywar
