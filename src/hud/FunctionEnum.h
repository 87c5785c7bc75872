/*
 * Gives names to the numeric unlock ids that other code compares with ids from outside.
 * FunctionType pairs eight of them with bar buttons, and its barNameOf matches an incoming id
 * against those pairs by value. The numbers therefore have to agree with the ids sent and
 * configured; renumbering one here would silently break its match.
 */
#pragma once

namespace hud {

// The ids of the functions that open by level or by the server's unlock push (32 is not used).
struct FunctionEnum {
  static constexpr int LIFE_POOL = 0;
  static constexpr int FRIEND = 1;
  static constexpr int WORLD_MAP = 2;
  static constexpr int HIDE_PLAYER = 3;
  static constexpr int BOSS_WAR = 4;
  static constexpr int TAKE_BIBLE = 5;
  static constexpr int SUPER_SPORT = 6;
  static constexpr int HERO_MISSION = 7;
  static constexpr int PRACTICE = 8;
  static constexpr int VODAI = 9;
  static constexpr int CALENDAR = 10;
  static constexpr int ACTIVE = 11;
  static constexpr int WAREHOUSE = 12;
  static constexpr int ACTION_POINT = 13;
  static constexpr int FRAM_REWARD = 14;
  static constexpr int WORLD_SPEAK = 15;
  static constexpr int PRIVATE_SPEAK = 16;
  static constexpr int GET_MONEY = 17;
  static constexpr int TOWER = 18;
  static constexpr int PET_CHALLENGE = 19;
  static constexpr int PET_GROW_DISTRIBUTE = 20;
  static constexpr int SAO_DANG = 21;
  static constexpr int DUI_LIE = 22;
  // From here to LING_SHI, all but SAO_DANG and DUI_LIE have a bar button in FunctionType's table.
  static constexpr int QIANG_HUA = 23;
  static constexpr int QI_SHU = 24;
  static constexpr int LING_TIAN = 25;
  static constexpr int JIA_ZU = 26;
  static constexpr int LING_SHI = 27;
  static constexpr int JU_LING = 28;
  static constexpr int SHI_CHANG = 29;
  static constexpr int FU_MO_DONG = 30;
  static constexpr int FAMILY_WAR = 31;
  // Continues at 33, so the values can't be taken as a gapless range for looping or for sizing an
  // array.
  static constexpr int CHESS = 33;
  static constexpr int TIME = 34;
  static constexpr int LING_PO = 35;
  static constexpr int FIND_BACK = 36;
  static constexpr int PET_FLY = 37;
  static constexpr int LOGIN_GIFT = 38;
};

}  // namespace hud
