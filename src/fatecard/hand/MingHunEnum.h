/*
 * Names two separate sets of integers, soul qualities from 1 to 7 and request codes from 0 to 7.
 * The ranges overlap, so a bare number does not tell which set it belongs to.
 */
#pragma once

namespace fatecard {

// Soul qualities and the soul operation codes of the card room's item request.
class MingHunEnum {
 public:
  // MaJiang::Quality uses such a number as a movie frame, and frames count from 1, so these values
  // must match the movie's frame order.
  static constexpr int MINGHUN_QUALITY_GRAY = 1;
  static constexpr int MINGHUN_QUALITY_GREEN = 2;
  static constexpr int MINGHUN_QUALITY_BLUE = 3;
  static constexpr int MINGHUN_QUALITY_PURPLE = 4;
  static constexpr int MINGHUN_QUALITY_ORANGE = 5;
  static constexpr int MINGHUN_QUALITY_UNIQUE = 6;
  static constexpr int MINGHUN_QUALITY_RED = 7;

  // Zero is a real operation here, so it cannot serve as a mark for no request.
  static constexpr int MINGHUN_REQUEST_SELL = 0;
  static constexpr int MINGHUN_REQUEST_ZHURU = 1;
  static constexpr int MINGHUN_REQUEST_ALLSELL = 2;
  static constexpr int MINGHUN_REQUEST_ALLZHURU = 3;
  static constexpr int MINGHUN_REQUEST_BREAK = 4;
  static constexpr int MINGHUN_REQUEST_DUIHUANMINGHUN = 5;
  static constexpr int MINGHUN_REQUEST_DUIHUANHUNLI = 6;
  static constexpr int MINGHUN_REQUEST_AUTO_PICK = 7;
};

}  // namespace fatecard
