#pragma once

namespace shell {

// The message box's button codes; a button set is their bitwise OR.
struct AlertButtonType {
  static constexpr unsigned Yes = 1;
  static constexpr unsigned No = 2;
  static constexpr unsigned Cancel = 4;
};

}  // namespace shell
