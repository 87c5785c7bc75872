#include "core/mvc/View.h"

#include <stdexcept>

#include "core/mvc/SubView.h"
#include "launcher/AssetsConfig.h"
#include "launcher/Cookie.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "shell/AlertView.h"

namespace core {

namespace {

View*& current() {
  static View* view = nullptr;
  return view;
}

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
  if (current() == nullptr) current() = this;
  initAddAssets();
}

View::~View() {
  removeEvent();
  if (m_activateListener != 0) _stage->removeEventListener(m_activateListener);
  if (current() == this) current() = nullptr;
}

View& View::getInstance(platform::Stage* stage) {
  if (current() == nullptr) owned() = std::make_unique<View>(stage);
  return *current();
}

bool View::hasInstance() { return current() != nullptr; }

View& View::getInstance() {
  if (current() == nullptr) throw std::logic_error("View is not created yet");
  return *current();
}

void View::initAddAssets() {
  const auto libs = launcher::AssetsConfig::Libs().root();
  for (const auto& lib : platform::Xml::rows(libs, "lib")) {
    addAssets(platform::Xml::attribute(lib, "name"), platform::Xml::attribute(lib, "url"));
  }
}

std::shared_ptr<shell::AlertView> View::alert() { return createObject<shell::AlertView>(); }

// Classes not built yet are named; a class takes its type test (ViewClass::of) when it exists.
std::vector<ViewClass> View::superViews() const {
  return named({"FunctionLinkWinView", "ChessView", "MengYanView", "RegisterView", "WarView",
                "SuperSportView", "SuperSportWarView", "SuperWarView", "MingPaiRoomView",
                "DragonView", "DragonKingView", "FamilyWarBettingView"});
}

std::vector<ViewClass> View::freeViews() const {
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
    list.push_back({ViewClass::named(first), ViewClass::named(second)});
  }
  return list;
}

std::vector<ViewClass> View::exclusiveViews() const { return named({"InitLoadingView"}); }

std::vector<ViewClass> View::inTownViews() const { return named({"ChooseMissionView"}); }

std::vector<ViewClass> View::InterruptAutoWayViews() const {
  return named({"TowerExtView", "DanTiaoView", "SuperSportView", "TakeBibleReadyView",
                "TakeBibleRoadView", "MingPaiRoomView", "DragonHelpView", "DragonKingView",
                "DragonView"});
}

}  // namespace core
