#pragma once

namespace shell {

// The icon kinds of the pop-up notice; each is the frame of the notice's icon clip.
struct TipType {
  static constexpr int ALERT = 1;
  static constexpr int SUCCESS = 2;
  static constexpr int FAILURE = 3;
  static constexpr int PROCESS = 4;
  static constexpr int TIP = 5;
};

}  // namespace shell
