// The windows by getter name; a window joins the table with its getter.
#include "core/mvc/window/ViewNames.h"

#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWinView.h"
#include "activity/AnswerView.h"
#include "activity/CalendarView.h"
#include "activity/FindBackView.h"
#include "activity/LoginGiftView.h"
#include "challenge/arena/SuperSportView.h"
#include "challenge/tower/TowerExtView.h"
#include "chat/friend/FriendListView.h"
#include "chat/mail/MailView.h"
#include "commerce/MarketNewView.h"
#include "commerce/RankView.h"
#include "commerce/VipView.h"
#include "core/mvc/window/SubView.h"
#include "core/mvc/window/View.h"
#include "crafting/Equip.h"
#include "escort/ready/TakeBibleReadyView.h"
#include "crafting/EquipView.h"
#include "crafting/PetRecruitView.h"
#include "family/FamilyInviteJoinView.h"
#include "familywar/CliffordView.h"
#include "familywar/FamilyTipView.h"
#include "formation/DeployView.h"
#include "home/pool/ExpPoolView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/PackageView.h"
#include "items/WareHouseView.h"
#include "loot/chess/ChessView.h"
#include "loot/dragon/DragonHelpView.h"
#include "loot/dragon/DragonKingView.h"
#include "loot/dragon/DragonView.h"
#include "progress/QiShuView.h"
#include "progress/guide/MiJiView.h"
#include "progress/zhaocai/ZhaoCaiView.h"
#include "timedevent/MengYanView.h"
#include "role/RoleInfoView.h"
#include "town/quest/QuestPhoneView.h"
#include "town/quest/QuestView.h"

namespace core {

namespace {

// Turns a getter of View into a free function with one common signature. The getter is a template
// argument, so each instance is a separate function whose address can stand in the table, although
// the getters return different window types.
template <auto get>
std::shared_ptr<SubView> window(View& view) {
  // The concrete window pointer converts to the SubView base on return, sharing ownership with the
  // view's own pointer.
  return (view.*get)();
}

// The queue list's forge link opens the forge on its strengthen tab.
std::shared_ptr<SubView> forgeOnStrengthen(View& view) {
  const auto forge = view.equip();
  // The tab is set only while the forge is closed. If the player already has it open on another
  // tab, the link leaves that tab as it is.
  if (!forge->inStage()) forge->currState = crafting::Equip::STATE_STRENGTHEN;
  return forge;
}

}  // namespace

const std::map<std::string, ViewNames::Getter>& ViewNames::table() {
  // Names must match exactly, including case: Quest and ZhaoCai start with a capital, while
  // familyinvitejoin has none. A second entry under an existing name would be dropped silently.
  // Apart from equip, which goes through forgeOnStrengthen, each name leads straight to the getter
  // of the same name. Not every getter is listed; chat and guide, for example, have no entry, so a
  // lookup must allow for a name that is not found.
  static const std::map<std::string, Getter> getters{
      {"activities", &window<&View::activities>},
      {"answer", &window<&View::answer>},
      {"activitiesWin", &window<&View::activitiesWin>},
      {"calendar", &window<&View::calendar>},
      {"clifford", &window<&View::clifford>},
      {"deploy", &window<&View::deploy>},
      {"chess", &window<&View::chess>},
      {"dragon", &window<&View::dragon>},
      {"dragonHelp", &window<&View::dragonHelp>},
      {"dragonKing", &window<&View::dragonKing>},
      {"equip", &forgeOnStrengthen},
      {"expPool", &window<&View::expPool>},
      {"familyActTip", &window<&View::familyActTip>},
      {"familyinvitejoin", &window<&View::familyinvitejoin>},
      {"findBack", &window<&View::findBack>},
      {"friendList", &window<&View::friendList>},
      {"mail", &window<&View::mail>},
      {"market", &window<&View::market>},
      {"miji", &window<&View::miji>},
      {"pack", &window<&View::pack>},
      {"petRecruit", &window<&View::petRecruit>},
      {"Quest", &window<&View::Quest>},
      {"qishu", &window<&View::qishu>},
      {"questPhone", &window<&View::questPhone>},
      {"rank", &window<&View::rank>},
      {"superSport", &window<&View::superSport>},
      {"takeBibleReady", &window<&View::takeBibleReady>},
      {"roleinfo", &window<&View::roleinfo>},
      {"toolbar", &window<&View::toolbar>},
      {"towerExt", &window<&View::towerExt>},
      {"vip", &window<&View::vip>},
      {"wareHouse", &window<&View::wareHouse>},
      {"ZhaoCai", &window<&View::ZhaoCai>},
      {"loginGift", &window<&View::loginGift>},
      {"mengYan", &window<&View::mengYan>},
  };
  // The map is const, so callers must use find or at; the indexing operator, which would insert a
  // missing name, is not available.
  return getters;
}

}  // namespace core
