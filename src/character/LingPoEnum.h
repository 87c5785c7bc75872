#pragma once

namespace character {

// The result codes of a luck-stone merge (reply 766).
struct LingPoEnum {
  static constexpr int EM_SOUL_INVALID = -1;
  static constexpr int EM_SOUL_SUCCESS = 0;
  static constexpr int EM_SOUL_TYPE_ERROR = 1;
  static constexpr int EM_SOUL_MAXLEVEL = 2;
  static constexpr int EM_SOUL_BAGFULL = 3;
  static constexpr int EM_SOUL_NOTENOUGH = 4;
  static constexpr int EM_SOUL_FAIL = 5;
  // The number of codes from 0.
  static constexpr int SIZE = 6;
};

}  // namespace character
