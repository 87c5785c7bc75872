#pragma once

namespace formation {

// The change kinds of the line-up reply 403; not the request numbering.
struct DanTiaoConfigEnum {
  static constexpr int PET_DANTIAO_OPERATOR_UPDATE_ADDPET = 0;
  static constexpr int PET_DANTIAO_OPERATOR_UPDATE_ADDSPELL = 1;
  static constexpr int PET_DANTIAO_OPERATOR_UPDATE_REMOVE = 2;
  static constexpr int PET_DANTIAO_OPERATOR_UPDATE_SWITCHPET = 3;
  static constexpr int PET_DANTIAO_OPERATOR_UPDATE_SWITCHSPELL = 4;
  static constexpr int PET_DANTIAO_OPERATOR_UPDATE_REMOVESPELL = 5;
};

}  // namespace formation
