/*
 * Numbers nine operations from 0 to 8 without a gap, as compile-time constants usable without an
 * instance; because they mark a kind inside a request, renumbering one changes what is sent.
 */
#pragma once

namespace formation {

// The request kinds of the duel's request 402.
struct DanTiaoEnum {
  static constexpr int PET_DANTIAO_REQUEST_PUTPET = 0;
  static constexpr int PET_DANTIAO_REQUEST_ADDSPELL = 1;
  static constexpr int PET_DANTIAO_REQUEST_REMOVE = 2;
  static constexpr int PET_DANTIAO_REQUEST_BEGIN = 3;
  static constexpr int PET_DANTIAO_REQUEST_CLEANCOOLDOWN = 4;
  static constexpr int PET_DANTIAO_REQUEST_SWITCHPET = 5;
  static constexpr int PET_DANTIAO_REQUEST_SWITCHSPELL = 6;
  static constexpr int PET_DANTIAO_REQUEST_REMOVESPELL = 7;
  static constexpr int PET_DANTIAO_REQUEST_BUYFIGHTCOUNT = 8;
};

}  // namespace formation
