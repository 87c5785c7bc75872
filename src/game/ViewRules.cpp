// The window layer's rule lists: which windows close the others, which stand beside them,
// which may open together, which shut everything else out, and which open only in town.
#include "activity/ActivitiesGiftWinView.h"
#include "activity/ActivitiesWinView.h"
#include "activity/AnswerView.h"
#include "activity/CalendarView.h"
#include "battle/view/MengYanWarView.h"
#include "battle/view/TowerWarView.h"
#include "battle/view/WarView.h"
#include "challenge/SaoDangHeroView.h"
#include "challenge/SaoDangView.h"
#include "challenge/arena/SuperSportView.h"
#include "challenge/tower/TowerExtView.h"
#include "chat/ChatView.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/FriendMessageView.h"
#include "chat/mail/MailReadView.h"
#include "chat/mail/MailView.h"
#include "commerce/FamilyShopView.h"
#include "commerce/ShopView.h"
#include "commerce/VipView.h"
#include "core/mvc/window/View.h"
#include "escort/TakeBibleRoadView.h"
#include "escort/ready/TakeBibleReadyView.h"
#include "family/FamilyCreateView.h"
#include "family/FamilyEventView.h"
#include "family/FamilyInviteView.h"
#include "family/FamilyKTView.h"
#include "family/FamilyNameView.h"
#include "family/FamilySignSelectView.h"
#include "family/MyFamilyView.h"
#include "familywar/FamilyWarBettingView.h"
#include "fatecard/dialogs/SelectDialogView.h"
#include "fatecard/hand/MingPaiSelectView.h"
#include "fatecard/room/MingPaiDuiHuanView.h"
#include "fatecard/room/MingPaiRoomView.h"
#include "formation/dantiao/DanTiaoView.h"
#include "home/MsgWinView.h"
#include "items/PackageView.h"
#include "loot/chess/ChessView.h"
#include "loot/dragon/DragonHelpView.h"
#include "loot/dragon/DragonKingView.h"
#include "loot/dragon/DragonView.h"
#include "mission/ChooseMissionView.h"
#include "mission/drama/DramaLevelTenView.h"
#include "role/OtherHeadView.h"
#include "role/OtherPlayerView.h"
#include "role/RoleView.h"
#include "timedevent/MengYanView.h"

namespace core {

namespace {

// The classes matched by name, then those matched by type.
std::vector<ViewClass> named(std::initializer_list<const char*> names,
                             std::vector<ViewClass> built = {}) {
  // Joins both kinds of match into one list, so that its users need not care how a class was
  // given. Names keep their order and come first.
  std::vector<ViewClass> list;
  // Room for both parts is taken once; superViews, with two names and eight types, reserves ten.
  list.reserve(names.size() + built.size());
  for (const char* name : names) list.push_back(ViewClass::named(name));
  // The loop variable is a non-const reference so that the entries can be moved; built was passed
  // by value, so the caller's list is not touched.
  for (ViewClass& type : built) list.push_back(std::move(type));
  return list;
}

}  // namespace

// The rule lists match windows by class name (ViewClass::named), and the classes built so far
// by type (ViewClass::of): a window belongs to a list when its class or one of its bases is
// listed.
std::vector<ViewClass> View::superViews() const {
  // Names serve for windows whose type is not used here; matching by type needs the window's
  // header above. Because bases count, the WarView entry also covers the battle windows derived
  // from it. The list is built anew on each call and returned by value, so a caller may change its
  // copy without affecting the rules.
  return named({"FunctionLinkWinView", "RegisterView"},
               {ViewClass::of<battle::WarView>("WarView"),
                ViewClass::of<loot::ChessView>("ChessView"),
                ViewClass::of<fatecard::MingPaiRoomView>("MingPaiRoomView"),
                ViewClass::of<loot::DragonView>("DragonView"),
                ViewClass::of<loot::DragonKingView>("DragonKingView"),
                ViewClass::of<challenge::arena::SuperSportView>("SuperSportView"),
                ViewClass::of<familywar::FamilyWarBettingView>("FamilyWarBettingView"),
                ViewClass::of<timedevent::MengYanView>("MengYanView")});
}

// TowerWarView and MengYanWarView are battle windows that also fall under WarView in superViews,
// so they match both lists. Taking either entry out here would leave that window with the WarView
// rule alone. The other battle windows have no entry of their own here.
std::vector<ViewClass> View::freeViews() const {
  return named({"MingHunUpLevelView", "PanelLoadingView", "FunctionOpenView"},
               {ViewClass::of<chat::ChatView>("ChatView"),
                ViewClass::of<escort::TakeBibleRoadView>("TakeBibleRoadView"),
                ViewClass::of<escort::ready::TakeBibleReadyView>("TakeBibleReadyView"),
                ViewClass::of<family::FamilyInviteView>("FamilyInviteView"),
                ViewClass::of<challenge::tower::TowerExtView>("TowerExtView"),
                ViewClass::of<mission::DramaLevelTenView>("DramaLevelTenView"),
                ViewClass::of<challenge::SaoDangView>("SaoDangView"),
                ViewClass::of<challenge::SaoDangHeroView>("SaoDangHeroView"),
                ViewClass::of<battle::TowerWarView>("TowerWarView"),
                ViewClass::of<battle::MengYanWarView>("MengYanWarView"),
                ViewClass::of<formation::dantiao::DanTiaoView>("DanTiaoView"),
                ViewClass::of<role::OtherHeadView>("OtherHeadView"),
                ViewClass::of<chat::FriendMessageView>("FriendMessageView"),
                ViewClass::of<activity::ActivitiesGiftWinView>("ActivitiesGiftWinView"),
                ViewClass::of<commerce::VipView>("VipView"),
                ViewClass::of<activity::AnswerView>("AnswerView"),
                ViewClass::of<activity::ActivitiesWinView>("ActivitiesWinView"),
                ViewClass::of<home::MsgWinView>("MsgWinView"),
                ViewClass::of<fatecard::MingPaiSelectView>("MingPaiSelectView"),
                ViewClass::of<fatecard::SelectDialogView>("SelectDialogView")});
}

// Coexistence is stated pair by pair and does not carry over. RoleView may stand with PackageView
// and so may ShopView, but that does not let RoleView stand with ShopView. Likewise FriendListView
// pairs with both FriendChatView and OtherPlayerView, while those two are not paired with each
// other. A new combination therefore needs an entry of its own.
std::vector<ViewClassPair> View::coexistViews() const {
  // These pairs are matched by name on both sides, so PackageView is named here although the typed
  // pairs below refer to its class.
  static const std::pair<const char*, const char*> pairs[] = {
      {"ShopView", "PackageView"},
      {"NPCDialogView", "PackageView"},
      {"WareHouseView", "PackageView"},
  };
  // A window may be in this list and in another one: MingPaiRoomView is among the superViews, yet
  // it is paired here with MingPaiDuiHuanView, the exchange that opens beside it.
  std::vector<ViewClassPair> list{
      {ViewClass::of<activity::ActivitiesGiftWinView>("ActivitiesGiftWinView"),
       ViewClass::of<activity::CalendarView>("CalendarView")},
      {ViewClass::of<role::RoleView>("RoleView"), ViewClass::of<items::PackageView>("PackageView")},
      {ViewClass::of<chat::MailView>("MailView"),
       ViewClass::of<chat::MailReadView>("MailReadView")},
      {ViewClass::of<chat::FriendListView>("FriendListView"),
       ViewClass::of<role::OtherPlayerView>("OtherPlayerView")},
      {ViewClass::of<chat::FriendChatView>("FriendChatView"),
       ViewClass::of<chat::FriendListView>("FriendListView")},
      {ViewClass::of<commerce::FamilyShopView>("FamilyShopView"),
       ViewClass::of<items::PackageView>("PackageView")},
      {ViewClass::of<commerce::ShopView>("ShopView"),
       ViewClass::of<items::PackageView>("PackageView")},
      {ViewClass::of<family::FamilyEventView>("FamilyEventView"),
       ViewClass::of<family::MyFamilyView>("MyFamilyView")},
      {ViewClass::of<family::FamilyKTView>("FamilyKTView"),
       ViewClass::of<family::MyFamilyView>("MyFamilyView")},
      {ViewClass::of<family::FamilyNameView>("FamilyNameView"),
       ViewClass::of<family::MyFamilyView>("MyFamilyView")},
      {ViewClass::of<family::FamilySignSelectView>("FamilySignSelectView"),
       ViewClass::of<family::MyFamilyView>("MyFamilyView")},
      {ViewClass::of<family::FamilySignSelectView>("FamilySignSelectView"),
       ViewClass::of<family::FamilyCreateView>("FamilyCreateView")},
      {ViewClass::of<fatecard::MingPaiDuiHuanView>("MingPaiDuiHuanView"),
       ViewClass::of<fatecard::MingPaiRoomView>("MingPaiRoomView")}};
  // The named pairs are added after the typed ones, which gives thirteen typed entries followed by
  // three named ones.
  for (const auto& [first, second] : pairs) {
    list.push_back({ViewClass::named(first), ViewClass::named(second)});
  }
  return list;
}

// Matched by name alone, so the rule depends on the class name staying exactly as written here;
// renaming the window would drop it from the list without a compile error.
std::vector<ViewClass> View::exclusiveViews() const { return named({"InitLoadingView"}); }

// A single typed entry needs no help from named, so the list is written directly.
std::vector<ViewClass> View::inTownViews() const {
  return {ViewClass::of<mission::ChooseMissionView>("ChooseMissionView")};
}

// This list is independent of the opening rules. Four of its windows, such as DragonView, are also
// superViews; four, such as TowerExtView, are also freeViews; and DragonHelpView is in none of the
// other lists. Adding a window to one of those lists therefore does not add it here, and a new
// window that should interrupt automatic walking needs its own entry.
std::vector<ViewClass> View::InterruptAutoWayViews() const {
  // The empty first argument means that no window is matched by name, so the result holds just the
  // nine types.
  return named({},
               {ViewClass::of<fatecard::MingPaiRoomView>("MingPaiRoomView"),
                ViewClass::of<escort::TakeBibleRoadView>("TakeBibleRoadView"),
                ViewClass::of<loot::DragonHelpView>("DragonHelpView"),
                ViewClass::of<loot::DragonKingView>("DragonKingView"),
                ViewClass::of<escort::ready::TakeBibleReadyView>("TakeBibleReadyView"),
                ViewClass::of<challenge::tower::TowerExtView>("TowerExtView"),
                ViewClass::of<loot::DragonView>("DragonView"),
                ViewClass::of<formation::dantiao::DanTiaoView>("DanTiaoView"),
                ViewClass::of<challenge::arena::SuperSportView>("SuperSportView")});
}

}  // namespace core
