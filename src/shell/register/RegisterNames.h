#pragma once

#include <string>
#include <vector>

namespace shell {

// The pieces of the random names of character creation. Entries that occur twice are drawn
// twice as often.
class RegisterNames {
 public:
  // 150 one-character and 8 two-character surnames.
  static const std::vector<std::string>& surnames();
  // One character each.
  static const std::vector<std::string>& maleNames();
  static const std::vector<std::string>& femaleNames();
};

}  // namespace shell
