#include "family/FamilyLang.h"

#include <utility>

#include "core/RunContext.h"
#include "core/utils/LangManager.h"

namespace family {

namespace {

// Result code and text id; 110 and 120 have no text.
constexpr std::pair<std::int32_t, int> kTipIds[] = {
    {0, 4260},    // FAMILY_CREATE_SUCCESS
    {1, 4230},    // FAMILY_CREATE_ALREADY_MEMBER
    {2, 700},     // FAMILY_CREATE_LEVEL_FAIL
    {3, 715},     // FAMILY_CREATE_NOTENOUGH_GOLD
    {4, 4261},    // FAMILY_CREATE_NAMELEN_FAIL
    {5, 4235},    // FAMILY_CREATE_NAME_EXIST
    {6, 4234},    // FAMILY_CREATE_TOPLIMIT
    {7, 4262},    // FAMILY_CREATE_FAIL
    {8, 4263},    // FAMILY_DIMISS_SUCCESS
    {9, 4264},    // FAMILY_DIMISS_NOAUTHORITY
    {10, 4265},   // FAMILY_DIMISS_FAIL
    {11, 4266},   // FAMILY_APPLY_SUCCESS
    {12, 4230},   // FAMILY_APPLY_ALREADY_MEMBER: already in a family
    {13, 700},    // FAMILY_APPLY_LEVEL_FAIL
    {14, 4267},   // FAMILY_APPLY_REFUSE
    {15, 4239},   // FAMILY_APPLY_FULL
    {16, 4251},   // FAMILY_APPLY_ALREADY
    {17, 4268},   // FAMILY_APPLY_TOPLIMIT
    {18, 4269},   // FAMILY_APPLY_TIMES_TOPLIMIT
    {19, 4270},   // FAMILY_APPLY_FAIL
    {20, 4271},   // FAMILY_LEAVE_SUCCESS
    {21, 4272},   // FAMILY_LEAVE_NOT_PERMIT
    {22, 4273},   // FAMILY_LEAVE_FAIL
    {23, 4274},   // FAMILY_RECRUIT_SUCCESS
    {24, 4275},   // FAMILY_RECRUIT_NOAUTHORITY
    {25, 4276},   // FAMILY_RECRUIT_ALREADY
    {26, 4239},   // FAMILY_RECRUIT_TOPLIMIT
    {27, 4277},   // FAMILY_RECRUIT_FAIL
    {28, 4303},   // FAMILY_FIRE_SUCCESS
    {29, 4278},   // FAMILY_FIRE_NOAUTHORITY
    {30, 4279},   // FAMILY_FIRE_FAIL
    {31, 4280},   // FAMILY_APPOINT_ELDER_SUCCESS
    {32, 4281},   // FAMILY_APPOINT_ELDER_NOAUTHORITY
    {33, 4282},   // FAMILY_APPOINT_ELDER_TOPLIMIT
    {34, 4283},   // FAMILY_APPOINT_ELDER_FAIL
    {35, 4284},   // FAMILY_DEMISE_SUCCESS
    {36, 4285},   // FAMILY_DEMISE_NOAUTHORITY
    {37, 4286},   // FAMILY_DEMISE_TIMES_TOPLIMIT
    {38, 4287},   // FAMILY_DEMISE_NOT_SELF
    {39, 4288},   // FAMILY_DEMISE_CANDIDATE_FAIL
    {40, 4289},   // FAMILY_DEMISE_FAIL
    {41, 4290},   // FAMILY_ANNOUNCE_SUCCESS
    {42, 4291},   // FAMILY_ANNOUNCE_NOAUTHORITY
    {43, 4292},   // FAMILY_ANNOUNCE_FAIL
    {44, 4293},   // FAMILY_RENAME_SUCCESS
    {45, 4294},   // FAMILY_RENAME_NOAUTHORITY
    {46, 715},    // FAMILY_RENAME_NOTENOUGH_GOLD
    {47, 4295},   // FAMILY_RENAME_FAIL
    {48, 4296},   // FAMILY_DEPOSE_ELDER_SUCCESS
    {49, 4297},   // FAMILY_DEPOSE_ELDER_NOAUTHORITY
    {50, 4298},   // FAMILY_DEPOSE_ELDER_FAIL
    {51, 4299},   // FAMILY_INVITE_SUCCESS
    {52, 4300},   // FAMILY_INVITE_NOAUTHORITY
    {53, 4301},   // FAMILY_INVITE_OFFLINE
    {54, 4302},   // FAMILY_INVITE_LEVEL_FAIL
    {55, 4239},   // FAMILY_INVITE_FULL
    {56, 4304},   // FAMILY_INVITE_ALREADY_MEMBER
    {57, 4305},   // FAMILY_INVITE_FAIL
    {58, 4306},   // FAMILY_SEARCH_NOT_EXIST
    {59, 4307},   // FAMILY_DONATE_SUCCESS
    {60, 4308},   // FAMILY_DONATE_NOTENOUGH
    {61, 4309},   // FAMILY_DONATE_FAIL
    {62, 4310},   // FAMILY_RECRUIT_REFUSE
    {63, 4311},   // FAMILY_REFUSE
    {64, 4312},   // FAMILY_RECRUITED
    {65, 4313},   // FAMILY_SHIELD_SUCCESS
    {66, 4245},   // FAMILY_SHIELD_NOAUTHORITY
    {67, 4314},   // FAMILY_SHIELD_FAIL
    {68, 4315},   // FAMILY_LEVELUP_SUCCESS
    {69, 4245},   // FAMILY_LEVELUP_NOAUTHORITY
    {70, 4316},   // FAMILY_LEVELUP_FAIL
    {71, 4317},   // FAMILY_FIRED
    {72, 4318},   // FAMILY_KT_SUCCESS
    {73, 4245},   // FAMILY_KT_NOAUTHORITY
    {74, 4319},   // FAMILY_KT_FAIL
    {75, 4320},   // FAMILY_AVATAR_SUCCESS
    {76, 4245},   // FAMILY_AVATAR_NOAUTHORITY
    {77, 4321},   // FAMILY_AVATAR_FAIL
    {78, 4321},   // FAMILY_AVATAR_SAME: a refusal, not the success text
    {79, 4322},   // FAMILY_LEVELUPGUARD_SUCCESS
    {80, 4245},   // FAMILY_LEVELUPGUARD_NOAUTHORITY
    {81, 4316},   // FAMILY_LEVELUPGUARD_FAIL
    {82, 2464},   // FAMILY_LEVELUPGUARD_LEVELFAIL
    {83, 4323},   // FAMILY_LEVELUPGUARD_LEVEL_LIMIT
    {84, 4324},   // FAMILY_RESEARCH_SUCCESS
    {85, 4245},   // FAMILY_RESEARCH_NOAUTHORITY
    {86, 2464},   // FAMILY_RESEARCH_LEVEL_FAIL
    {87, 4316},   // FAMILY_RESEARCH_EXP_NOENOUGH
    {88, 4325},   // FAMILY_RESEARCH_ITEMEXIST
    {89, 4326},   // FAMILY_RESEARCH_FAIL
    {90, 4327},   // FAMILY_JOSSSTICK_SUCCESS
    {91, 4245},   // FAMILY_JOSSSTICK_NOAUTHORITY
    {92, 718},    // FAMILY_JOSSSTICK_MONEY_NOTENOUGH
    {93, 4328},   // FAMILY_JOSSSTICK_TIMES_TOPLIMIT
    {94, 716},    // FAMILY_JOSSSTICK_VIPLEVEL_FAIL
    {95, 4329},   // FAMILY_JOSSSTICK_MODE_FAIL
    {96, 4330},   // FAMILY_JOSSSTICK_FAIL
    {97, 4331},   // FAMILY_BUY_JOSSSTICK_SUCCESS
    {98, 4332},   // FAMILY_BUY_JOSSSTICK_NOAUTHORITY
    {99, 715},    // FAMILY_BUY_JOSSSTICK_MONEY_NOTENOUGH
    {100, 4333},  // FAMILY_BUY_JOSSSTICK_TIMES_TOPLIMIT
    {101, 4334},  // FAMILY_BUY_JOSSSTICK_TIMES_LEFT
    {102, 3464},  // FAMILY_BUY_JOSSSTICK_FAIL
    {103, 4335},  // FAMILY_SIGN_ERROR_NOT_VERIFY
    {104, 4336},  // FAMILY_SIGN_ERROR_LEVEL
    {105, 4316},  // FAMILY_SIGN_ERROR_EXP
    {106, 4337},  // FAMILY_SIGN_ERROR_HASIGNED
    {107, 4338},  // FAMILY_WAR_ERROR_START
    {108, 4339},  // FAMILY_WAR_ERROR_OVER
    {109, 4340},  // FAMILY_WAR_SIGN_SUC
    {111, 4341},  // FAMILY_WAR_ERROR_AUTOWIN
    {112, 4342},  // FAMILY_WAR_ERROR_LOST
    {113, 4343},  // FAMILY_WAR_ERROR_NOTSIGN
    {114, 4344},  // FAMILY_WAR_WIN
    {115, 4345},  // FAMILY_WAR_FAIL
    {116, 4346},  // FAMILY_WAR_HAS_ENTERED
    {121, 4509},  // FAMILY_TARGET_OFFLINE
};

struct FamilyLangState {
  std::map<std::int32_t, std::string> tips;
};

FamilyLangState& state() { return core::RunContext::current().get<FamilyLangState>(); }

std::string text(int id) { return core::LangManager::Text(id); }

}  // namespace

void FamilyLang::intit() {
  auto& tips = state().tips;
  tips.clear();
  for (const auto& [code, textId] : kTipIds) tips[code] = text(textId);
}

const std::map<std::int32_t, std::string>& FamilyLang::Tips() { return state().tips; }

std::string FamilyLang::HASJOINED_FAILED() { return text(4230); }
std::string FamilyLang::LEVEL_FAILED() { return text(4231); }
std::string FamilyLang::GOLD_FAILED() { return text(715); }
std::string FamilyLang::JOIN_LEVEL_FAILED() { return text(4232); }
std::string FamilyLang::NAME_LEGTH_ERROR() { return text(4233); }
std::string FamilyLang::FAMILY_CREATE_COST() { return text(4238); }
std::string FamilyLang::INVITE_JOIN() { return text(4240); }
std::string FamilyLang::FAMILY_INFO() { return text(4241); }
std::string FamilyLang::RENAME_COST() { return text(4243); }
std::string FamilyLang::RENAME_SURE() { return text(4244); }
std::string FamilyLang::NO_PERMISSION() { return text(4245); }
std::string FamilyLang::RELOGO_SURE() { return text(4246); }
std::string FamilyLang::LEADER_EXIT_TIP() { return text(4252); }
std::string FamilyLang::REFUSE_APPLY() { return text(4253); }
std::string FamilyLang::TRANSFER_MUST_ONLINE() { return text(4254); }
std::string FamilyLang::DEVELOP_NEED() { return text(4255); }
std::string FamilyLang::SHOP_ITEM_UNDEVELOP() { return text(4256); }
std::string FamilyLang::FAMILY_INCENSE_CONDITION1() { return text(4257); }
std::string FamilyLang::FAMILY_INCENSE_CONDITION2() { return text(4258); }
std::string FamilyLang::FAMILY_INCENSE_CONDITION3() { return text(4259); }

}  // namespace family
