/*
 * Names the result codes of the server and offers the registry that runs callbacks for them. A
 * window patches its callback on a code, excute() is called with the code received, and the window
 * cancels when it no longer listens. The number alone selects the callbacks, so names from
 * different groups with one value share one list. Neither sign nor size tells success from
 * failure: 0 and 381 are successes, 299 is a failure, and -1040 is a success again. Compare with
 * the named constants instead of testing ranges.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/mvc/connection/DataListener.h"

namespace core {

// The result codes the server sends for operations that return no data (reply 130 with one
// parameter, reply 751 with a payload that depends on the code), and the one process-wide
// registry of callbacks that windows hang on a code. Values are the wire values; a value
// may carry two names, which then stand for one code.
class OperatorResult {
 public:
  using Callback = DataListener;

  // Registers the callback for the code unless it is there already (it then keeps its place).
  static void patchOperation(std::int32_t type, const Callback& callback);
  // Runs the callbacks registered when the run starts, in registration order; one registered
  // during the run waits for the next, one cancelled during the run does not run in it.
  // A callback that throws ends the run and the exception goes on to the caller.
  static void excute(std::int32_t type);
  // Does nothing for a code without a list or a callback that is not in it, so cancelling twice
  // does no harm. The other callbacks keep their order.
  static void cancelPatchOperation(std::int32_t type, const Callback& callback);
  // Gives 0 both for a code never patched and for one whose callbacks were all cancelled, and
  // creates no list by asking.
  static std::size_t callbackCount(std::int32_t type);

  // General
  static constexpr std::int32_t GAME_OPERATOR_RETURN_SUCCESS = 100;
  // Lies directly before the escort codes -301 to -305 but belongs to no single feature, so a test
  // for escort failures must not begin at -300.
  static constexpr std::int32_t GAME_OPERATOR_FAIL_BUSY = -300;
  static constexpr std::int32_t GAME_OPERATOR_RETURN_INVALID = -1001;

  // Items, bag and warehouse
  static constexpr std::int32_t ITEM_OPERATOR_SUCCESS = 0;
  // Codes 0 to 3 are all successes by name. A check against ITEM_OPERATOR_SUCCESS alone misses the
  // other three, and as 0 is among them, a code cannot be read as true or false.
  static constexpr std::int32_t ITEM_OPERATOR_SUCCESS_NOCHANGE = 1;
  static constexpr std::int32_t ITEM_OPERATOR_SUCCESS_LAYED = 2;
  static constexpr std::int32_t ITEM_OPERATOR_SUCCESS_FULLLAYED = 3;
  // From -1 to -10 the codes come in pairs: the odd number speaks of the source item or position,
  // the even one of the destination. -5 is an invalid source position, -6 an invalid destination
  // position. The pairing stops at -11.
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_NULL = -1;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_DESTITEM_NULL = -2;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_ALIVE = -3;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_DESTITEM_ALIVE = -4;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEPOS_INVALID = -5;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_DESTPOS_INVALID = -6;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_FULL = -7;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_DESTITEM_FULL = -8;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_TYPE = -9;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_DESTITEM_TYPE = -10;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_DESTCONTAINER_FULL = -11;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_EREASEITEM_NOENOUGH = -12;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_EQUIPLEVEL = -13;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_EQUIPPROFESSION = -14;
  // One more source and destination pair, -15 and -16, outside the run of pairs above.
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_LOCK = -15;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_DESTITEM_LOCK = -16;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_NOEQUIP = -17;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_EQUIPPOINT = -18;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_NOSPLIT = -19;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_SOURCEITEM_SPLITCOUNT = -20;
  // Not the same as ITEM_OPERATOR_FAIL_DESTCONTAINER_FULL (-11) or PACK_FULL (-1045): a callback
  // patched on one of them does not run for the others.
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_CONTAINERFULL = -21;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_ITEMCANTLAYED = -22;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_ITEMENOUGH = -23;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_ITEMDROP = -24;
  // Stands apart from the run ending at -24, because -25 to -37 are used by the life pool, the
  // shops and the activity value.
  static constexpr std::int32_t ITEM_OPERATOR_SELL_FAIL = -38;
  static constexpr std::int32_t ITEM_OPERATOR_FAIL_INVALID = -1000;
  // This and the next two codes are far from the other item codes; a handler for item failures has
  // to name them in addition to the run from -1 to -24.
  static constexpr std::int32_t PACK_FULL = -1045;
  static constexpr std::int32_t WAREHOUSE_FULL = -1046;
  static constexpr std::int32_t PACK_NOT_ENOUGH = -1047;

  // Life pool
  static constexpr std::int32_t LIFEPOOL_AUTOMATIC_FILL_SUCCESS = 4;
  static constexpr std::int32_t LIFEPOOL_AUTOMATIC_FILL_FAIL = -25;
  // Lies inside the numbers of the player services, between HUMAN_LEVEL_FAIL (-1017) and
  // EXPERIENCE_POOL_FULL (-1019), not beside the other life pool codes.
  static constexpr std::int32_t LIFEPOO_FULL_FAIL = -1018;

  // Shops
  static constexpr std::int32_t SHOP_BUY_MONEY_NOENOUGH = -26;
  // Shops have one code for each thing that falls short, so a message can name it: -26 for money,
  // -27 for gold, -33 for family contribution.
  static constexpr std::int32_t SHOP_BUY_GOLD_NOENOUGH = -27;
  static constexpr std::int32_t SHOP_BUY_LEVEL_FAIL = -28;
  static constexpr std::int32_t SHOP_BUY_SHENGWANG_FAIL = -29;
  static constexpr std::int32_t SHOP_BUY_MONTH_ACTIVITY_NOENOUGH = -30;
  static constexpr std::int32_t SHOP_BUY_FRAM_NOENOUGH = -31;
  static constexpr std::int32_t SHOP_BUY_FAMILY_LEVEL_FAIL = -32;
  static constexpr std::int32_t SHOP_BUY_FAMILY_CONTRIBUTION_NOENOUGH = -33;
  static constexpr std::int32_t SHOP_BUY_FAMILY_ITEMSTATE_FAIL = -34;
  // The shop run breaks off at -34 and resumes here, since -35 and -36 are the activity codes
  // below.
  static constexpr std::int32_t SHOP_BUY_FAMILY_FAIL = -37;
  static constexpr std::int32_t SHOP_HUNLI_NOT_ENOUGH = -50;

  // Activity value and sign-in
  static constexpr std::int32_t ACTIVITY_NOT_ENOUGH = -35;
  static constexpr std::int32_t ACTIVITY_HAVE_EXCHANGED = -36;
  // Follows ITEM_OPERATOR_SELL_FAIL (-38) in number, though the two have nothing else in common.
  static constexpr std::int32_t SIGN_MOUNT_NOT_ENOUGH = -39;

  // Friends and other players
  static constexpr std::int32_t RELATION_NOT_OPEN = -40;
  static constexpr std::int32_t RELATION_CANNOT_ADD_SELF = -41;
  static constexpr std::int32_t RELATION_CANNOT_FIND_TARGET = -42;
  static constexpr std::int32_t RELATION_FRIENDS_TOPLIMIT = -43;
  static constexpr std::int32_t RELATION_FRIEND_EXIST = -44;
  static constexpr std::int32_t RELATION_BLACKLIST_TOPLIMIT = -45;
  // The other side's counterpart to RELATION_NOT_OPEN (-40): there the name speaks of no target,
  // here of the target.
  static constexpr std::int32_t RELATION_TARGET_NOT_OPEN = -46;
  // Outside the run -40 to -46 of the relation codes above.
  static constexpr std::int32_t ASKDETAIL_DEST_OFFLINE = -60;

  // Pets
  static constexpr std::int32_t PET_OPERATOR_FAIL_SOURCEPET_NULL = -200;
  // The pairs follow the item codes but with the parity turned round: from -200 to -205 the even
  // number is the source and the odd one the destination. Adding 199 to an item code therefore
  // does not lead to its pet code; -1 corresponds to -200 and -2 to -201.
  static constexpr std::int32_t PET_OPERATOR_FAIL_DESTPET_NULL = -201;
  static constexpr std::int32_t PET_OPERATOR_FAIL_SOURCEPET_ALIVE = -202;
  static constexpr std::int32_t PET_OPERATOR_FAIL_DESTPET_ALIVE = -203;
  static constexpr std::int32_t PET_OPERATOR_FAIL_SOURCEPOS_INVALID = -204;
  static constexpr std::int32_t PET_OPERATOR_FAIL_DESTPOS_INVALID = -205;
  static constexpr std::int32_t PET_OPERATOR_FAIL_DESTCONTAINER_FULL = -206;
  static constexpr std::int32_t PLAYER_TAKEPET_MAX = -207;
  // Same value as BUY_ACTION_POINT_FINISH_VIP_TIMES. excute(-1002) runs the callbacks patched
  // under either name, so a callback that cares which operation failed must know it from
  // elsewhere.
  static constexpr std::int32_t PET_OPERATOR_FAIL_INVALID = -1002;
  static constexpr std::int32_t PET_BAG_FULL = -1051;

  // Escort run
  static constexpr std::int32_t TAKE_BIBLE_AWARD = 471;
  // The award code of this group is positive (471) and the failures are negative, -301 to -305.
  static constexpr std::int32_t QUJING_OPERTOR_FAIL_TANGSENG = -301;
  static constexpr std::int32_t QUJING_OPERTOR_FAIL_NOT_ENOUGH_GOLD = -302;
  static constexpr std::int32_t QUJING_OPERTOR_FAIL_NOT_ENOUGH_ROBTIMES = -303;
  static constexpr std::int32_t QUJING_OPERTOR_FAIL_ROBTIME_CD = -304;
  static constexpr std::int32_t QUJING_OPERTOR_FAIL_BEROBBED_TOOMUCH = -305;

  // Arena
  static constexpr std::int32_t ARENA_LEVEL_UP = 472;
  static constexpr std::int32_t ARENA_OPERTOR_FAIL_LOW_LEVEL = -320;
  static constexpr std::int32_t ARENA_OPERTOR_FAIL_OVER_TIMES = -321;
  // Numbered away from the arena's -320 and -321, between TREE_WATHER_SUCCESS (-1053) and
  // FARM_CROP_MATURE (-1055).
  static constexpr std::int32_t ARENA_CHALLENGE_NOT_ENOUGH = -1054;

  // Path and scenes
  static constexpr std::int32_t PATH_OPERATOR_FAIL_FIND = -400;
  // The scene codes run without a gap from here to -506.
  static constexpr std::int32_t SCENE_OPERATOR_FAIL_FULL = -500;
  static constexpr std::int32_t SCENE_OPERATOR_FAIL_LEVEL = -501;
  static constexpr std::int32_t SCENE_OPERATOR_FAIL_SCENE_INVALID = -502;
  static constexpr std::int32_t SCENE_OPERATOR_FAIL_CANT_ENTER = -503;
  static constexpr std::int32_t SCENE_OPERATOR_FAIL_BACKUP_SCENE = -504;
  static constexpr std::int32_t SCENE_OPERATOR_FAIL_ACTIONPOINT = -505;
  static constexpr std::int32_t SCENE_OPERATOR_FAIL_NOTOPEN = -506;

  // Quests
  static constexpr std::int32_t QUEST_ABANDON_SUCCESS = 20;
  static constexpr std::int32_t QUEST_ACCEPT_FAIL_ALIVE = -600;
  static constexpr std::int32_t QUEST_ACCEPT_FAIL_LEVEL = -601;
  static constexpr std::int32_t QUEST_ACCEPT_FAIL_LASTQUEST = -602;
  static constexpr std::int32_t QUEST_ACCEPT_FAIL_ITEM = -603;
  static constexpr std::int32_t QUEST_ACCEPT_MAX_ACCEPTQUEST = -604;
  static constexpr std::int32_t QUEST_ACCEPT_MAX_TIMES = -605;
  static constexpr std::int32_t QUEST_ACCEPT_HAVE_FINISH = -606;
  // The run skips a number here: -606 is followed by -608, and no constant stands for -607.
  static constexpr std::int32_t QUEST_ABANDON_QUEST_NOTALIVE = -608;
  static constexpr std::int32_t QUEST_SUBMIT_QUEST_NOTALIVE = -609;
  static constexpr std::int32_t QUEST_SUBMIT_QUEST_NOTCOMPLETE = -610;
  // Two full-bag codes exist for submitting a quest, this one and -612 for the quest bag, and both
  // differ from PACK_FULL (-1045).
  static constexpr std::int32_t QUEST_SUBMIT_FAIL_BAGFULL = -611;
  static constexpr std::int32_t QUEST_SUBMIT_FAIL_QUESTBAGFULL = -612;

  // Soul items and card flipping
  static constexpr std::int32_t MINGHUNLEVELUP_HUNLI_ISNOT_ENOUGH = -650;
  static constexpr std::int32_t MINGHUNLEVELUP_MONEY_ISNOT_ENOUGH = -651;
  static constexpr std::int32_t MINGHUNLEVELUP_LEVEL_FAIL = -652;
  static constexpr std::int32_t MINGHUNLEVELUP_MINGHUN_BREAK_ISNOT_ENOUGH = -653;
  static constexpr std::int32_t MINGHUN_BAG_FULL = -654;
  // The soul item codes end at -654; -655 and -656 belong to card flipping, although the numbers
  // run on.
  static constexpr std::int32_t FANPAI_DESTPOS_INVALID = -655;
  static constexpr std::int32_t FANPAI_DESTCONTAINER_FULL = -656;

  // Fate cards
  static constexpr std::int32_t HUMAN_HAVE_MINGPAI = -1027;
  // Sits between HUMAN_HAVE_MINGPAI (-1027) and FAMILYWAR_FAIL_INREADY (-1029).
  static constexpr std::int32_t HUMAN_MINGPAI_COUNT_MAX = -1028;

  // Gifts
  static constexpr std::int32_t GIFT_OPERATOR_LEVEL_FAIL = -700;
  static constexpr std::int32_t GIFT_OPERATOR_HAVEGET = -701;
  static constexpr std::int32_t GIFT_OPERATOR_NOINTIME = -702;

  // Pet duel
  static constexpr std::int32_t PET_DANTIAO_PET_ALIVE = -750;
  // A result code, not to be mixed up with reply 751, which is a message that carries such codes.
  static constexpr std::int32_t PET_DANTIAO_PET_STATUS_NOTALLOW = -751;
  static constexpr std::int32_t PET_DANTIAO_SPELL_ALIVE = -752;
  static constexpr std::int32_t PET_DANTIAO_CONTINUE = -753;
  static constexpr std::int32_t PET_DANTIAO_PET_EMPTY = -754;
  // Last code of the pet duel. The tower climb goes on at -756 with its own cooldown code, so
  // waiting on one does not cover the other.
  static constexpr std::int32_t PET_DANTIAO_COOLDOWN = -755;

  // Tower climb
  static constexpr std::int32_t PATA_COOLDOWN = -756;
  static constexpr std::int32_t PATA_HAVE_AUTO = -757;
  static constexpr std::int32_t PATA_LAYER_ERROR = -758;
  static constexpr std::int32_t PATA_LAYER_MAX = -759;

  // Player services (buying action points, reputation award, money drawing, practice, busy states,
  // caps, queues)
  static constexpr std::int32_t DRAW_MONEY_OK = 469;
  // A lone small number; the other practice codes of this group are -1010 to -1012 and -1015.
  static constexpr std::int32_t SIT_ONLINE_TWO_HOURS = -62;
  // Same value as PET_OPERATOR_FAIL_INVALID, with one shared callback list.
  static constexpr std::int32_t BUY_ACTION_POINT_FINISH_VIP_TIMES = -1002;
  static constexpr std::int32_t BUY_ACTION_POINT_CURRENT_AP_LIMIT = -1003;
  static constexpr std::int32_t BUY_ACTION_POINT_LACK_GOLD = -1004;
  static constexpr std::int32_t RECEIVE_REPUTATION_AWARD_LACK_SPACE = -1005;
  static constexpr std::int32_t DRAW_MONEY_FINISH_VIP_TIMES = -1006;
  static constexpr std::int32_t DRAW_MONEY_LACK_GOLD = -1007;
  // The numbers jump from -1007 to -1010; no constant stands for -1008 or -1009.
  static constexpr std::int32_t FAST_FINISH_SIT_LACK_GOLD = -1010;
  static constexpr std::int32_t DOUBLE_SIT_LACK_GOLD = -1011;
  // Negative like its neighbours, though its name speaks of experience added and not of a failure.
  static constexpr std::int32_t SIT_UNIT_TIME_ADD_EXP = -1012;
  // Codes -1013 to -1016 tell what the player is busy with. GAME_OPERATOR_FAIL_BUSY (-300) is a
  // separate code without that detail.
  static constexpr std::int32_t BUSY_SAODANG = -1013;
  static constexpr std::int32_t BUSY_PATA = -1014;
  static constexpr std::int32_t BUSY_SIT = -1015;
  static constexpr std::int32_t BUSY_DANTIAO = -1016;
  static constexpr std::int32_t HUMAN_LEVEL_FAIL = -1017;
  // Begins the caps -1019 to -1024, one code for each thing that can be full. The number before,
  // -1018, is the life pool's.
  static constexpr std::int32_t EXPERIENCE_POOL_FULL = -1019;
  static constexpr std::int32_t MONEY_FULL = -1020;
  static constexpr std::int32_t RESOURCE_FULL = -1021;
  static constexpr std::int32_t GOLD_FULL = -1022;
  static constexpr std::int32_t HUNLI_FULL = -1023;
  static constexpr std::int32_t XINGDONGLI_FULL = -1024;
  // Far from the caps above in number: it comes after ANSWER_QUEST_SUCCESS (-1043) and before
  // PACK_FULL (-1045).
  static constexpr std::int32_t QUEUE_COOLING = -1044;

  // Formation
  static constexpr std::int32_t MATRIX_USE_OK = 10;
  // Comes right after the player caps, while the success code of the same group is 10.
  static constexpr std::int32_t MATRIX_MAX_PET = -1026;

  // Family
  static constexpr std::int32_t FAMILY_LEVELUPGUARD_SUCCESS = 79;
  // Positive although it is a refusal: of the four guard codes 79 to 82 only 79 is a success.
  static constexpr std::int32_t FAMILY_LEVELUPGUARD_NOAUTHORITY = 80;
  static constexpr std::int32_t FAMILY_LEVELUPGUARD_FAIL = 81;
  static constexpr std::int32_t FAMILY_LEVELUPGUARD_LEVELFAIL = 82;
  // Same value as FAMILYWAR_FAIL_INFIGHT, so excute(-1030) runs the callbacks of prayer and family
  // war alike.
  static constexpr std::int32_t FAMILY_PARY_MAX = -1030;
  // Same value as FAMILYWAR_FAIL_TARGETINFIGHT; both names lead to the list of -1031.
  static constexpr std::int32_t FAMILY_PARY_NOT_ENOUGH_CONTRIBUTION = -1031;
  // A success with a negative value, so a general rule that treats negative codes as errors would
  // report it wrongly.
  static constexpr std::int32_t FAMILY_PARY_SUCCESS = -1040;
  static constexpr std::int32_t FAMILY_PARY = -1041;
  static constexpr std::int32_t FAMILY_Contribution_LACK = -1042;

  // Family war
  static constexpr std::int32_t FAMILYWAR_FAIL_INREADY = -1029;
  // Shares -1030 with FAMILY_PARY_MAX. Adding both as cases of one switch does not compile, since
  // case labels must differ.
  static constexpr std::int32_t FAMILYWAR_FAIL_INFIGHT = -1030;
  // Shares -1031 with FAMILY_PARY_NOT_ENOUGH_CONTRIBUTION, and the same limit on switch cases
  // holds.
  static constexpr std::int32_t FAMILYWAR_FAIL_TARGETINFIGHT = -1031;
  static constexpr std::int32_t FAMILYWAR_FAIL_DEAD = -1032;
  static constexpr std::int32_t FAMILYWAR_FAIL_TARGETDEAD = -1033;
  static constexpr std::int32_t FAMILYWAR_GUESS_FULL = -1034;
  // Again a negative success, next to the failure -1034 of the same guess.
  static constexpr std::int32_t FAMILYWAR_GUESS_SUCCEED = -1035;

  // Quiz
  static constexpr std::int32_t ANSWER_QUEST_SUCCESS = -1043;

  // Mail
  static constexpr std::int32_t MAIL_Send_Sucess = 470;

  // Nightmare tower
  static constexpr std::int32_t MENG_YAN_RESULT = 30;
  static constexpr std::int32_t MENG_YAN_CAN_ENTER_RESULT = 31;

  // Dice board
  static constexpr std::int32_t CHESS_ACTION_NOT_ENOUGH = -1057;
  static constexpr std::int32_t CHESS_BUY_ACTION_FINISH_IMES = -1058;
  static constexpr std::int32_t CHESS_BUY_ACTION_LACK_GOLD = -1059;
  static constexpr std::int32_t CHESS_GMAE_OVER = -1060;
  // The dice board runs from -1057 to -1060 and then skips to this value; no constant stands for
  // -1061.
  static constexpr std::int32_t CHESS_refresh = -1062;

  // Goal chain
  static constexpr std::int32_t HELUO_UPDATE = -1048;

  // Gold tree
  static constexpr std::int32_t TREE_GAIN_SUCCESS = -1049;
  // Both gold tree codes are negative successes, and they are not neighbours: -1050 to -1052 lie
  // between, of which -1051 is PET_BAG_FULL.
  static constexpr std::int32_t TREE_WATHER_SUCCESS = -1053;

  // Character creation
  static constexpr std::int32_t CREATEROLE_UNKNOWN_ERROR = 286;
  // All four codes of this group, 286 to 289, are refusals despite being positive.
  static constexpr std::int32_t CREATEROLE_TOPLIMIT = 287;
  static constexpr std::int32_t CREATEROLE_SAME_NAME = 288;
  static constexpr std::int32_t CREATEROLE_ILLEGAL_NAME = 289;

  // Home base (opening, type change, levels, buildings and their pets, resources)
  static constexpr std::int32_t CAVE_RESULT_NORMAL = 298;
  static constexpr std::int32_t CAVE_RESULT_FAIL = 299;
  static constexpr std::int32_t CAVE_OPEN_SUCCESS = 300;
  static constexpr std::int32_t CAVE_OPEN_FAILED = 301;
  // From here to 306 are the refusals of a type change, with the success following as 307. The
  // level-up codes are laid out the same way: 308 to 312 refuse, 313 succeeds.
  static constexpr std::int32_t CHANGE_TYPE_THE_SAME_TYPE = 302;
  static constexpr std::int32_t CHANGE_TYPE_BUILDING_QUEUE_FULL = 303;
  static constexpr std::int32_t CHANGE_TYPE_FARM_HAS_CROP = 304;
  static constexpr std::int32_t CHANGE_TYPE_GOLD_NOT_ENOUGH = 305;
  static constexpr std::int32_t CHANGE_TYPE_NOT_COOL_DOWN = 306;
  static constexpr std::int32_t CHANGE_TYPE_SUCCESS = 307;
  static constexpr std::int32_t CAVE_LEVEL_UP_LACK_PROSPERITY = 308;
  static constexpr std::int32_t CAVE_LEVEL_UP_LACK_MIN_BUILDING_LEVEL = 309;
  static constexpr std::int32_t CAVE_LEVEL_UP_LACK_HUMAN_LEVEL = 310;
  static constexpr std::int32_t CAVE_LEVEL_UP_LACK_MONEY = 311;
  static constexpr std::int32_t CAVE_LEVEL_UP_LACK_LINGZHU = 312;
  static constexpr std::int32_t CAVE_LEVEL_UP_SUCCESS = 313;
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_LACK_CAVE_LEVEL = 314;
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_LACK_MONEY = 315;
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_LACK_LINGZHU = 316;
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_BEGIN = 317;
  // Second name of 317. A callback patched under both names is kept once and runs once.
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_PERMIT = 317;
  // Separate from 317, which is sent for the beginning: a window that waits for the finished
  // building must patch 318.
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_SUCCESS = 318;
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_SPEED_UP_LACK_GOLD = 319;
  static constexpr std::int32_t CAVE_BUILDING_LEVEL_UP_BUSY = 320;
  // The home base numbers jump from 320 to 378, because farm, forge, market and research fill 321
  // to 377.
  static constexpr std::int32_t CAVE_PET_OPER_FAILED = 378;
  static constexpr std::int32_t PET_SOLT_EMPTY = 379;
  static constexpr std::int32_t PET_WRONG_STATUS = 380;
  // A success in the midst of failures, so 378 to 387 cannot be handled as one block of errors.
  static constexpr std::int32_t CAVE_PET_OPER_SUCCESS = 381;
  static constexpr std::int32_t PET_CONTAINER_FULL = 382;
  static constexpr std::int32_t PET_STORAGE_FULL = 383;
  static constexpr std::int32_t CAVE_BUILDING_HAVE_ALIVE = 384;
  static constexpr std::int32_t CAVE_LEVEL_NOT_ENOUGH = 385;
  static constexpr std::int32_t CULTIVATION_CENTER_LEVEL_MAX = 386;
  static constexpr std::int32_t CAVE_BUILDING_IN_CD = 387;
  // No constant stands for 388 or 389, and the next number, 391, already belongs to research.
  static constexpr std::int32_t ENTER_CAVE_BUILDING_SUCCESS = 390;
  // Codes 450 to 454 name the kind that is lacking, whereas 312 and 316 report a lack without
  // telling the kind.
  static constexpr std::int32_t CAVE_TULINGZHU_NOENOUGH = 450;
  static constexpr std::int32_t CAVE_HUOLINGZHU_NOENOUGH = 451;
  static constexpr std::int32_t CAVE_SHUILINGZHU_NOENOUGH = 452;
  static constexpr std::int32_t CAVE_MULINGZHU_NOENOUGH = 453;
  static constexpr std::int32_t CAVE_JINLINGZHU_NOENOUGH = 454;
  static constexpr std::int32_t CAVE_ACTION_POINT_FAIL = 455;
  static constexpr std::int32_t CAVE_LEVEL_FAIL = 456;
  static constexpr std::int32_t CAVE_BUILDINGLEVEL_FAIL = 457;
  static constexpr std::int32_t CAVE_GOLD_NOENOUGH = 458;
  static constexpr std::int32_t CAVE_MONEY_NOENOUGH = 459;
  static constexpr std::int32_t CAVE_BUILDING_QUEUE_FULL = 460;
  static constexpr std::int32_t CAVE_BUILDING_INLEVELUP = 461;
  // The exact opposite of 461: that one refuses because a level-up is running, this one because
  // none is.
  static constexpr std::int32_t CAVE_BUILDING_IS_NOTINLEVELUP = 462;
  static constexpr std::int32_t CAVE_LEVEL_MAX = 463;
  static constexpr std::int32_t CAVE_BUILDING_LACK_RES = 464;
  // Cut off from 464 by CROP_NOT_REAP (465) and two research codes (466 and 467).
  static constexpr std::int32_t ZOO_LEVEL_FAIL = 468;

  // Farm
  static constexpr std::int32_t FARM_EARTH_GOD_NOT_COOL_DOWN = 321;
  static constexpr std::int32_t FARM_EARTH_GOD_SUCCESS = 322;
  static constexpr std::int32_t FARM_STEAL_SINGLE_CROP_CANNOT = 323;
  static constexpr std::int32_t FARM_STEAL_CROP_NOTHING = 324;
  // Lies between refusals: 323 and 324 before it, 326 and 327 after it.
  static constexpr std::int32_t FARM_STEAL_ALL_CROP_SUCCESS = 325;
  static constexpr std::int32_t FARM_STEAL_LACK_ACTION_POINT = 326;
  static constexpr std::int32_t FARM_FIELD_IN_STEAL = 327;
  static constexpr std::int32_t PLANT_CROP_HAS_CROP = 328;
  static constexpr std::int32_t PLANT_CROP_TYPE_WRONG = 329;
  static constexpr std::int32_t PLANT_CROP_FAILED = 330;
  static constexpr std::int32_t PLANT_CROP_SUCCESS = 331;
  static constexpr std::int32_t PLOUGH_CANNOT = 332;
  static constexpr std::int32_t PLOUGH_SUCCESS = 333;
  static constexpr std::int32_t CLEAR_EXCEPTION_SUCCESS = 334;
  static constexpr std::int32_t REAP_SINGLE_CANNOT = 335;
  static constexpr std::int32_t REAP_SINGLE_SUCCESS = 336;
  static constexpr std::int32_t REAP_NOTHING = 337;
  static constexpr std::int32_t REAP_ALL_SUCCESS = 338;
  static constexpr std::int32_t FORCE_REAP_CANNOT = 339;
  // Second name of 339; patching under either reaches the same list.
  static constexpr std::int32_t FORCE_REAP_CANNO = 339;
  static constexpr std::int32_t FORCE_REAP_SINGLE_SUCCESS = 340;
  // Second name of 340, so the code does not tell a single forced reaping from any other.
  static constexpr std::int32_t FORCE_REAP_SUCCESS = 340;
  static constexpr std::int32_t UNLOCK_FIELD_LACK_FARM_LEVEL = 341;
  static constexpr std::int32_t UNLOCK_FIELD_LACK_GOLD = 342;
  static constexpr std::int32_t UNLOCK_FIELD_SUCCESS = 343;
  static constexpr std::int32_t FARM_STEAL_SINGLE_CROP_SUCCESS = 344;
  // Second name of 344. Stealing everything has its own success code, 325, and needs its own
  // patch.
  static constexpr std::int32_t FARM_STEAL_CROP_SUCCESS = 344;
  static constexpr std::int32_t ENTER_FARM_SUCCESS = 351;
  static constexpr std::int32_t ENTER_FARM_FAILED = 352;
  static constexpr std::int32_t CROP_NOT_REAP = 465;
  // This and -1056 are the farm's only negative codes, and they form opposites: mature and not
  // mature.
  static constexpr std::int32_t FARM_CROP_MATURE = -1055;
  static constexpr std::int32_t FARM_CROP_NOT_MATURE = -1056;

  // Forge
  static constexpr std::int32_t STRENGTHEN_EQUIP_STAR_LIMIT = 345;
  static constexpr std::int32_t STRENGTHEN_EQUIP_LACK_BLACK_SMITH_LEVEL = 346;
  static constexpr std::int32_t STRENGTHEN_EQUIP_LACK_EUIP_LEVEL = 347;
  static constexpr std::int32_t STRENGTHEN_EQUIP_LACK_MONEY = 348;
  static constexpr std::int32_t STRENGTHEN_EQUIP_RANDOM_FAILED = 349;
  // Closes its run: strengthening fails with 345 to 349 and succeeds with 350. Making (353 to 358)
  // and levelling (359 to 363) also end on their success code; 351 and 352 between them are the
  // farm's.
  static constexpr std::int32_t STRENGTHEN_EQUIP_SUCCESS = 350;
  static constexpr std::int32_t MAKE_EQUIP_LEVEL_LIMIT = 353;
  static constexpr std::int32_t MAKE_EQUIP_LACK_BLACK_SMITH_LEVEL = 354;
  static constexpr std::int32_t MAKE_EQUIP_LACK_CONSUME_EQUIP = 355;
  static constexpr std::int32_t MAKE_EQUIP_LACK_MONEY = 356;
  static constexpr std::int32_t MAKE_EQUIP_LACK_ITEM = 357;
  static constexpr std::int32_t MAKE_EQUIP_SUCCESS = 358;
  static constexpr std::int32_t LEVELUP_EQUIP_LACK_BLACK_SMITH_LEVEL = 359;
  static constexpr std::int32_t LEVELUP_EQUIP_LACK_CONSUME_EQUIP = 360;
  static constexpr std::int32_t LEVELUP_EQUIP_LACK_MONEY = 361;
  static constexpr std::int32_t LEVELUP_EQUIP_LACK_ITEM = 362;
  static constexpr std::int32_t LEVELUP_EQUIP_SUCCESS = 363;

  // Market
  static constexpr std::int32_t MARKET_TRADE_SUCCESS = 364;
  // Here the success, 364, comes before the refusals, unlike in the forge.
  static constexpr std::int32_t MARKET_TRADE_THE_SAME_TYPE = 365;
  static constexpr std::int32_t MARKET_TRADE_LIMIT_TRADE = 366;
  static constexpr std::int32_t REFRESH_TIME_PRICE_INFO = 367;

  // Research (technologies and formations)
  static constexpr std::int32_t TECH_LEVEL_UP_SUCCESS = 368;
  // Beginning and success are two codes, and the success has the lower number, 368. Formations
  // repeat this with 373 and 374.
  static constexpr std::int32_t TECH_LEVEL_UP_BEGIN = 369;
  static constexpr std::int32_t TECH_LEVEL_UP_FULL_QUEQUE = 370;
  static constexpr std::int32_t TECH_LEVEL_UP_LACK_LINGZHU = 371;
  static constexpr std::int32_t TECH_LEVEL_UP_LACK_BUILDING_LEVEL = 372;
  static constexpr std::int32_t MATRIX_LEVEL_UP_SUCCESS = 373;
  static constexpr std::int32_t MATRIX_LEVEL_UP_BEGIN = 374;
  static constexpr std::int32_t MATRIX_LEVEL_UP_FULL_QUEQUE = 375;
  static constexpr std::int32_t MATRIX_LEVEL_UP_LACK_MONEY = 376;
  static constexpr std::int32_t MATRIX_LEVEL_UP_LEVEL_LIMIT = 377;
  // Continues the formation codes after a gap, as 378 to 390 hold home base codes.
  static constexpr std::int32_t MATRIX_LEVEL_UP_LEVEL_MAX = 391;
  static constexpr std::int32_t MATRIX_LEVEL_UP_TIME = 392;
  static constexpr std::int32_t MATRIX_LEVEL_UP_NOMATRIX = 393;
  static constexpr std::int32_t TECH_LEVEL_UP_MAXLEVEL = 394;
  static constexpr std::int32_t TECH_IN_LEVEL_UP = 395;
  static constexpr std::int32_t TECH_LEVEL_NOT_ENOUGH = 396;
  static constexpr std::int32_t REQUIRE_BUILDING_LEVEL = 397;
  static constexpr std::int32_t BUILDING_REQUIRE_HUMANLEVEL = 398;
  // With 467 the last of the research codes, placed between the farm's 465 and the zoo's 468.
  static constexpr std::int32_t TECH_LEVEL_UP_LACK_PLAYERLEVEL = 466;
  static constexpr std::int32_t MATRIX_LEVEL_UP_LEVEL_PLAYERLEVEL = 467;

 private:
  // Returns the live registry by reference, so changes through it take effect at once; the public
  // methods above are the way in for windows.
  static std::map<std::int32_t, std::vector<Callback>>& _OperationList();
};

}  // namespace core
