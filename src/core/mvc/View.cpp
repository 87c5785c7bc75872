/*
 * Gives access to the one view root, typed getters for the feature views, and the name lists that
 * the window rules match against. A View makes itself current in its constructor, whoever builds
 * it, but only one built by getInstance is owned here. Construction also fills the asset table
 * from the library configuration, so asset names resolve before init runs.
 */
#include "core/mvc/View.h"

#include <stdexcept>

#include "chat/FriendListView.h"
#include "chat/MailView.h"
#include "commerce/RankView.h"
#include "commerce/VipView.h"
#include "core/mvc/SubView.h"
#include "formation/DeployView.h"
#include "hud/ToolbarView.h"
#include "items/PackageView.h"
#include "launcher/AssetsConfig.h"
#include "launcher/Cookie.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "progress/QiShuView.h"
#include "shell/AlertView.h"
#include "shell/DelayMessageView.h"
#include "shell/DramaRegisterView.h"
#include "shell/NoticeView.h"
#include "shell/ProcessTipsView.h"
#include "shell/RegisterView.h"
#include "shell/SendBugView.h"
#include "shell/SettingView.h"
#include "shell/SystemView.h"
#include "shell/Tip2View.h"
#include "shell/TipView.h"
#include "town/TownMapView.h"

namespace core {

namespace {

// Points at the view in use without owning it, so a View built directly is found by getInstance as
// well.
View*& current() {
  static View* view = nullptr;
  return view;
}

// Holds only a View made by getInstance; destroyInstance does not touch one that other code built.
std::unique_ptr<View>& owned() {
  static std::unique_ptr<View> view;
  return view;
}

std::vector<ViewClass> named(std::initializer_list<const char*> names) {
  std::vector<ViewClass> list;
  list.reserve(names.size());
  for (const char* name : names) list.push_back(ViewClass::named(name));
  return list;
}

}  // namespace

View::View(platform::Stage* stage) : ViewBase(stage) {
  // A second View built while one is current does not take its place, and the matching test in the
  // destructor keeps it from clearing the first one's entry.
  if (current() == nullptr) current() = this;
  initAddAssets();
}

View::~View() {
  removeEvent();
  // Zero marks that no activate listener was added.
  if (m_activateListener != 0) _stage->removeEventListener(m_activateListener);
  if (current() == this) current() = nullptr;
}

View& View::getInstance(platform::Stage* stage) {
  // The stage matters only when no view is current; otherwise the argument is ignored.
  if (current() == nullptr) owned() = std::make_unique<View>(stage);
  return *current();
}

bool View::hasInstance() { return current() != nullptr; }

void View::destroyInstance() { owned().reset(); }

View& View::getInstance() {
  // Without a stage nothing can be built here, so a call before the view exists throws.
  if (current() == nullptr) throw std::logic_error("View is not created yet");
  return *current();
}

void View::initAddAssets() {
  const auto libs = launcher::AssetsConfig::Libs().root();
  for (const auto& lib : platform::Xml::rows(libs, "lib")) {
    // addAssets throws on a name it already has, so the lib names in the configuration must be
    // unique.
    addAssets(platform::Xml::attribute(lib, "name"), platform::Xml::attribute(lib, "url"));
  }
}

// The getters differ only in the type they ask for. Objects are handed the controller and data
// roots, which init sets, so call init before using them.
std::shared_ptr<shell::AlertView> View::alert() { return createObject<shell::AlertView>(); }
std::shared_ptr<shell::TipView> View::tipV() { return createObject<shell::TipView>(); }
std::shared_ptr<shell::Tip2View> View::tip2V() { return createObject<shell::Tip2View>(); }
std::shared_ptr<shell::NoticeView> View::notice() { return createObject<shell::NoticeView>(); }
std::shared_ptr<shell::DelayMessageView> View::delayMessage() {
  return createObject<shell::DelayMessageView>();
}
std::shared_ptr<shell::ProcessTipsView> View::processTips() {
  return createObject<shell::ProcessTipsView>();
}
std::shared_ptr<shell::RegisterView> View::registerView() {
  return createObject<shell::RegisterView>();
}
std::shared_ptr<shell::DramaRegisterView> View::dramaRegister() {
  return createObject<shell::DramaRegisterView>();
}
std::shared_ptr<shell::SettingView> View::setting() { return createObject<shell::SettingView>(); }
std::shared_ptr<shell::SystemView> View::system() { return createObject<shell::SystemView>(); }
std::shared_ptr<shell::SendBugView> View::sendBug() { return createObject<shell::SendBugView>(); }
std::shared_ptr<hud::ToolbarView> View::toolbar() { return createObject<hud::ToolbarView>(); }
std::shared_ptr<town::TownMapView> View::townMap() { return createObject<town::TownMapView>(); }
std::shared_ptr<chat::MailView> View::mail() { return createObject<chat::MailView>(); }
std::shared_ptr<chat::FriendListView> View::friendList() {
  return createObject<chat::FriendListView>();
}
std::shared_ptr<items::PackageView> View::pack() { return createObject<items::PackageView>(); }
std::shared_ptr<formation::DeployView> View::deploy() {
  return createObject<formation::DeployView>();
}
std::shared_ptr<progress::QiShuView> View::qishu() { return createObject<progress::QiShuView>(); }
std::shared_ptr<commerce::RankView> View::rank() { return createObject<commerce::RankView>(); }
std::shared_ptr<commerce::VipView> View::vip() { return createObject<commerce::VipView>(); }

// The rule lists match windows by class name (ViewClass::named).
std::vector<ViewClass> View::superViews() const {
  // Names are plain strings the compiler does not check: renaming a window class without changing
  // its entry here silently takes it out of the rule.
  return named({"FunctionLinkWinView", "ChessView", "MengYanView", "RegisterView", "WarView",
                "SuperSportView", "SuperSportWarView", "SuperWarView", "MingPaiRoomView",
                "DragonView", "DragonKingView", "FamilyWarBettingView"});
}

std::vector<ViewClass> View::freeViews() const {
  // No name here is also in superViews, though some look alike: MengYanWarView is listed here,
  // MengYanView there. A name may still appear in other lists, as ActivitiesGiftWinView does in
  // coexistViews.
  return named({"DramaLevelTenView",
                "MingHunUpLevelView",
                "MingPaiSelectView",
                "FamilyInviteView",
                "ActivitiesWinView",
                "AnswerView",
                "TowerExtView",
                "MsgWinView",
                "ActivitiesGiftWinView",
                "VipView",
                "ChatView",
                "PanelLoadingView",
                "OtherHeadView",
                "FriendMessageView",
                "TakeBibleRoadView",
                "TakeBibleReadyView",
                "DanTiaoView",
                "SaoDangView",
                "SaoDangHeroView",
                "TowerWarView",
                "SelectDialogView",
                "FunctionOpenView",
                "MengYanWarView"});
}

std::vector<ViewClassPair> View::coexistViews() const {
  // The rule holds per pair and does not chain: RoleView and ShopView are each paired with
  // PackageView, but not with one another.
  static const std::pair<const char*, const char*> pairs[] = {
      {"MailView", "MailReadView"},
      {"RoleView", "PackageView"},
      {"ShopView", "PackageView"},
      {"NPCDialogView", "PackageView"},
      {"WareHouseView", "PackageView"},
      {"FriendListView", "OtherPlayerView"},
      {"FriendChatView", "FriendListView"},
      {"MingPaiDuiHuanView", "MingPaiRoomView"},
      {"ActivitiesGiftWinView", "CalendarView"},
      {"FamilyEventView", "MyFamilyView"},
      {"FamilyKTView", "MyFamilyView"},
      {"FamilyNameView", "MyFamilyView"},
      {"FamilySignSelectView", "FamilyCreateView"},
      {"FamilySignSelectView", "MyFamilyView"},
      {"FamilyShopView", "PackageView"},
  };
  std::vector<ViewClassPair> list;
  for (const auto& [first, second] : pairs) {
    // Each pair is listed in one order only, so a symmetric match has to try both.
    list.push_back({ViewClass::named(first), ViewClass::named(second)});
  }
  return list;
}

std::vector<ViewClass> View::exclusiveViews() const { return named({"InitLoadingView"}); }

std::vector<ViewClass> View::inTownViews() const { return named({"ChooseMissionView"}); }

std::vector<ViewClass> View::InterruptAutoWayViews() const {
  // Apart from DragonHelpView, these names also appear in superViews or freeViews, so a renamed
  // window must be changed in both places.
  return named({"TowerExtView", "DanTiaoView", "SuperSportView", "TakeBibleReadyView",
                "TakeBibleRoadView", "MingPaiRoomView", "DragonHelpView", "DragonKingView",
                "DragonView"});
}

}  // namespace core
