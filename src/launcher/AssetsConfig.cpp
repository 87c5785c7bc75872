/*
 * Maps asset names to movie files from one constant table and offers it in two forms, an XML list
 * of the whole set and a lookup of a single name. Both join the stem with URI::MOVIE_SUFFIX when
 * they run, so the table holds neither suffix nor folder. An asset added to the table therefore
 * shows up in both without further code.
 */
#include "launcher/AssetsConfig.h"

#include "launcher/URI.h"

namespace launcher {

namespace {

// One row of the table. The pointers refer to string literals, which live as long as the program,
// so nothing has to be owned or freed.
struct Entry {
  // The key callers pass, matched with its exact case: the table has both "ToolBar" and "msg_win".
  const char* name;
  // Cannot be derived from the name: "SuperSport" is stored as "arena". Nor does it lead back to
  // one name, since "Notice" and "WorldNotice" share "notice".
  const char* stem;
};

// Every asset name with the stem of its movie file in the asset folder.
const Entry kEntries[] = {
    {"Lang", "lang"},
    {"Alert", "alert"},
    {"Register", "register"},
    {"ToolBar", "toolbar"},
    {"Map", "map"},
    {"Chat", "chat"},
    {"Tip2", "tip2"},
    {"War", "war"},
    {"World", "world"},
    {"Pack", "pack"},
    {"Role", "role"},
    {"Shop", "shop"},
    {"Deploy", "deploy"},
    {"Quest", "quest"},
    {"MingPaiRoom", "mingpairoom"},
    {"MingPaiView", "mingpaiview"},
    {"Activities", "activities"},
    {"Calendar", "calendar"},
    {"ActiveShop", "activeshop"},
    {"MingPaiShengJie", "mingpaishengjie"},
    {"SelectDialog", "selectdialog"},
    {"Guide", "guide"},
    {"SaoDang", "saodang"},
    {"Tower", "tower"},
    {"FunctionOpen", "functionopen"},
    {"Notice", "notice"},
    {"Vip", "vip"},
    {"ZhaoCai", "zhaocai"},
    {"Keys", "keys"},
    {"MingHunUpLevel", "minghunuplevel"},
    {"MingPaiSelect", "mingpaiselect"},
    {"MingPaiDuiHuan", "mingpaiduihuan"},
    {"Setting", "setting"},
    {"MyFamily", "myfamily"},
    {"FamilySearch", "familysearch"},
    {"FamilyCreate", "familycreate"},
    {"Donate", "donate"},
    {"FamilyName", "familyname"},
    {"FamilyRecruit", "familyrecruit"},
    {"Equip", "equip"},
    {"QiShu", "qishu"},
    {"Farm", "farm"},
    {"Tree", "tree"},
    {"Mail", "mail"},
    {"FamilyView", "familyview"},
    {"Answer", "answer"},
    {"Dragon", "dragon"},
    {"HeLuo", "heluo"},
    {"MiJi", "miji"},
    {"Chess", "chess"},
    {"System", "system"},
    {"Font", "font"},
    {"Post", "post"},
    {"InitLoading", "init_loading"},
    {"PanelLoading", "panel_loading"},
    {"ProcessTips", "process_tips"},
    {"ChooseMission", "choose_mission"},
    {"WarResources", "war_resources"},
    {"WinEffect", "win_effect"},
    {"OtherHead", "other_head"},
    {"FriendList", "friend_list"},
    {"FriendRecommand", "friend_recommand"},
    {"FriendChat", "friend_chat"},
    {"FriendMessage", "friend_message"},
    {"ButtonEffect", "button_effect"},
    {"MissionReward", "mission_reward"},
    {"WorldBossMsg", "world_boss_msg"},
    {"TakeBibleRoad", "take_bible_road"},
    {"TakeBibleReady", "take_bible_ready"},
    {"MaJiang", "ma_jiang"},
    {"ActivitiesGift", "activities_gift"},
    {"MissionRank", "mission_rank"},
    {"DelayMessage", "delay_message"},
    {"WarSportReport", "war_sport_report"},
    {"FamilyEvent", "family_event"},
    {"FamilyIncense", "family_incense"},
    {"PetRecruit", "pet_recruit"},
    {"PetStone", "pet_stone"},
    {"ExpPool", "exp_pool"},
    {"MarketNew", "market_new"},
    {"MailSendRead", "mail_send_read"},
    {"FamilyGuard", "family_guard"},
    {"FamilyWarMsg", "family_war_msg"},
    {"DragonHelp", "dragon_help"},
    {"FamilyWarBetting", "family_war_betting"},
    {"FamilyFuncList", "family_func_list"},
    {"MengYan", "meng_yan"},
    {"MengYanHelp", "meng_yan_help"},
    {"MengYanRank", "meng_yan_rank"},
    {"FunctionLink", "function_link"},
    {"ActivitiesWin", "activities_win"},
    {"QuestPhone", "quest_phone"},
    {"PetRecruitPhone", "pet_recruit_phone"},
    {"ChatWin", "chat_win"},
    {"FamilyPerson", "family_person"},
    {"SendBug", "send_bug"},
    {"FindBack", "find_back"},
    {"LoginGift", "login_gift"},
    {"DramaRegister", "drama_register"},
    {"DramaLevelTen", "drama_level_ten"},
    {"Template", "library"},
    {"WorldNotice", "notice"},
    {"RoleInfo", "pet_attribute"},
    {"NPCDialog", "npc_dialog"},
    {"DanTiao", "chongwudantiao"},
    {"DanTiaoConfig", "chongwudantiaoconfig"},
    {"SuperSport", "arena"},
    {"ItemEffect", "quest_goods"},
    {"Mosaic", "pet_stone_mosaic"},
    {"Mix", "pet_stone_mix"},
    {"TowerExt", "tower_new"},
    {"FamilyInvite", "familyInvite"},
    {"FanilySignSelect", "familyselsign"},
    {"FamilyInviteJoin", "familyInviteJoin"},
    {"Clifford", "familyClifford"},
    {"FamilyWarGuess", "family_guess"},
    {"RankView", "ranking"},
    {"FamilyWarTip", "family_tip"},
    {"SaoDangHero", "saodang_hero"},
    {"msg_win", "farm_msg"},
    {"RoleDetailInfo", "roleinfo"},
    {"FamilyKT", "family_kt"},
};

// Writes the table as XML text, in table order, and parses it. The row of "Pack" becomes a lib
// element with the name Pack and a url of pack plus the suffix. Names and stems go in unescaped,
// so a row must not contain quotes, ampersands or angle brackets.
platform::Xml build() {
  std::string text = "<Libs>";
  for (const Entry& entry : kEntries)
    text += std::string("<lib name=\"") + entry.name + "\" url=\"" + entry.stem +
            URI::MOVIE_SUFFIX + "\"/>";
  text += "</Libs>";
  return platform::Xml::parse(text);
}

}  // namespace

// The list is built at the first call and kept; later calls return the same object, so the
// reference stays good until the program ends.
const platform::Xml& AssetsConfig::Libs() {
  static const platform::Xml libs = build();
  return libs;
}

std::string AssetsConfig::fileOf(const std::string& name) {
  // Compares the text, not the pointers, and stops at the first match, so of two rows with the
  // same name only the upper one would be found. "Pack" gives "pack" plus the suffix, while "pack"
  // matches no row and gives "".
  for (const Entry& entry : kEntries)
    if (name == entry.name) return entry.stem + std::string(URI::MOVIE_SUFFIX);
  return {};
}

}  // namespace launcher
