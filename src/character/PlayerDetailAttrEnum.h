/*
 * Numbers the player detail attributes; each number is at once a mask bit, a position in the
 * kForms table and the attribute's place on the wire. Attributes travel in ascending index order,
 * so inserting or renumbering one shifts what follows it. The reader and writer in
 * PlayerDetailDelta both loop from 0 up to SIZE, and its record table ties some of the indices to
 * fields.
 */
#pragma once

namespace character {

// Indices of the attributes of the player detail update. Indices 0 to 31 are flagged in its
// first mask word, 32 to 61 in its second; each attribute's wire form is in PlayerDetailDelta.
struct PlayerDetailAttrEnum {
  static constexpr int NAME = 0;
  static constexpr int SEX = 1;
  static constexpr int LEVEL = 2;
  static constexpr int EXP = 3;
  static constexpr int ACTION_POINT = 4;
  // Fills the record's modelId field.
  static constexpr int ROLE_ID = 5;
  static constexpr int HP = 6;
  static constexpr int MAX_HP = 7;
  // Has no entry in the record table, so setRecordValue ignores it.
  static constexpr int MOVE_SPEED = 8;
  static constexpr int ATTACK_SPEED = 9;
  static constexpr int ATTACK = 10;
  static constexpr int DEFENSE = 11;
  static constexpr int HIT = 12;
  static constexpr int DODGE = 13;
  static constexpr int CRITICAL = 14;
  static constexpr int CONTINUOUS_ATTACK = 15;
  // A plain int32 between Fixed neighbours, as it is a count.
  static constexpr int CONTINUOUS_ATTACT_TIMES = 16;
  static constexpr int CONTINUOUS_ATTACT_DECAY = 17;
  static constexpr int COUNTER_ATTACK = 18;
  static constexpr int COUNTER_ATTACK_DECAY = 19;
  static constexpr int CRITICAL_HURT = 20;
  // Travels as a plain int32, without the Modify_Rate scaling that the decays at 17 and 19 have.
  static constexpr int HURT_DECAY = 21;
  static constexpr int HUMAN_DETAIL_ATTR_LIFEPOOL_HP = 22;
  static constexpr int HUMAN_DETAIL_ATTR_LIFEPOOL_MAXHP = 23;
  static constexpr int HUMAN_DETAIL_ATTR_MONEY = 24;
  static constexpr int HUMAN_DETAIL_ATTR_GOLD = 25;
  static constexpr int HUMAN_DETAIL_ATTR_GrowRate = 26;
  static constexpr int HUMAN_DETAIL_ATTR_HunLi = 27;
  static constexpr int HUMAN_DETAIL_ATTR_MingHunBreak = 28;
  static constexpr int HUMAN_DETAIL_ATTR_CurrentReputation = 29;
  static constexpr int HUMAN_DETAIL_ATTR_TotalReputation = 30;
  static constexpr int HUMAN_DETAIL_ATTR_ReputationLevel = 31;
  // The first attribute of the second mask word: 32 / 32 = 1 and 32 % 32 = 0, so bit 0. Its value
  // is a list, not a number.
  static constexpr int HUMAN_DETAIL_ATTR_ReputationAward = 32;
  static constexpr int HUMAN_DETAIL_ATTR_CAVE_GUID = 33;
  static constexpr int HUMAN_DETAIL_ATTR_RESOURCE_JINLINGZHU = 34;
  static constexpr int HUMAN_DETAIL_ATTR_RESOURCE_MULINGZHU = 35;
  static constexpr int HUMAN_DETAIL_ATTR_RESOURCE_SHUILINGZHU = 36;
  static constexpr int HUMAN_DETAIL_ATTR_RESOURCE_HUOLINGZHU = 37;
  static constexpr int HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU = 38;
  // Arrives as an int32 and fills usedDrawMoneyTimes, so it holds a number of times rather than a
  // yes or no.
  static constexpr int EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY = 39;
  static constexpr int EM_HUMAN_DETAIL_ATTR_HOME_TYPE = 40;
  static constexpr int EM_HUMAN_DETAIL_ATTR_BUYACTIONPOINT_TIMES = 41;
  static constexpr int EM_HUMAN_DETAIL_ATTR_VIP_LEVEL = 42;
  static constexpr int EM_HUMAN_DETAIL_ATTR_VIP_EXP = 43;
  // This and the next index have the form None: a set mask bit brings no bytes and no attribute.
  static constexpr int EM_HUMAN_DETAIL_ATTR_AUTOBUYACTION = 44;
  static constexpr int EM_HUMAN_DETAIL_ATTR_AUTOBUYMONEY = 45;
  static constexpr int EM_HUMAN_DETAIL_ATTR_FAMILYGUID = 46;
  static constexpr int EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION = 47;
  static constexpr int EM_HUMAN_DETAIL_ATTR_FAMILYCITY = 48;
  static constexpr int EM_HUMAN_DETAIL_ATTR_FAMILYPARYCOUNT = 49;
  static constexpr int EM_HUMAN_DETAIL_ATTR_ANSWERQUESTCOUNT = 50;
  static constexpr int LAST_TOWN = 51;
  static constexpr int SOUND_MUTE = 52;
  static constexpr int SUPER_SPORT_RANK = 53;
  static constexpr int TOWER_HISTORY_LAYER = 54;
  static constexpr int TOWER_HISTORY_JOB = 55;
  static constexpr int TREE_WATER_TIMES_TODAY = 56;
  static constexpr int BATTLE_STRENGTH = 57;
  static constexpr int MENG_YAN_CURR_LAYER = 58;
  static constexpr int MENG_YAN_MAX_LAYER = 59;
  static constexpr int SELF_DAY_ACITIVE_VALUE = 60;
  static constexpr int FAMILY_NAME = 61;

  // One more than the last index. It sizes kForms, so a new attribute needs a form there too; bits
  // 30 and 31 of the second mask word lie beyond it and are ignored.
  static constexpr int SIZE = 62;
};

}  // namespace character
