#pragma once

namespace familywar {

// The war's activity states (reply 158), which are also the operation codes of request 159.
struct FamilyWarActivityEnum {
  static constexpr int FINISH = -1;  // as an operation: none, no tournament under way
  static constexpr int SIGN = 0;     // sign the family up
  static constexpr int BETTING = 1;  // look at the bracket
  static constexpr int WAR = 2;      // enter the war scene
};

}  // namespace familywar
