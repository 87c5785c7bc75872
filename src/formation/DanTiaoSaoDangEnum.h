#pragma once

namespace formation {

// The bits of the duel's state push 404, examined from 0 to SIZE - 1.
struct DanTiaoSaoDangEnum {
  static constexpr int PET_DANTIAO_UPDATE_STOP = 0;
  static constexpr int PET_DANTIAO_UPDATE_CELL = 1;
  static constexpr int PET_DANTIAO_UPDATE_PET = 2;
  static constexpr int PET_DANTIAO_UPDATE_MONSTERGROUP = 3;
  static constexpr int PET_DANTIAO_UPDATE_PASSROUND = 4;
  static constexpr int SIZE = 9;
};

}  // namespace formation
