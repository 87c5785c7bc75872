#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/mvc/window/ViewBase.h"
#include "core/structure/ViewClass.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace challenge {
class SaoDangHeroView;
class SaoDangView;
}  // namespace challenge
namespace launcher {
class Cookie;
}
namespace ui {
class DragView;
}

namespace shell {
class AlertView;
class TipView;
class Tip2View;
class NoticeView;
class DelayMessageView;
class ProcessTipsView;
class RegisterView;
class DramaRegisterView;
class SettingView;
class SystemView;
class SendBugView;
}  // namespace shell
namespace hud {
class FunctionLinkWinView;
class GuideView;
class ToolbarView;
class FunctionOpenView;
}  // namespace hud
namespace town {
class ScreenView;
class TownMapView;
class KeysView;
class NPCDialogView;
class WorldView;
class QuestView;
class QuestPhoneView;
}  // namespace town
namespace mission {
class ChooseMissionView;
class DramaLevelTenView;
class DramView;
class MissionMapView;
class MissionRewardView;
}  // namespace mission
namespace battle {
class WarView;
class WarReportWarView;
class ChessWarView;
class MengYanWarView;
class DanTiaoWarView;
class TowerWarView;
class WorldBossWarView;
class SuperSportWarView;
class FamilyWarView;
class TakeBibleWarView;
}  // namespace battle
namespace timedevent {
class MengYanHelpView;
class MengYanRankView;
class MengYanView;
class WorldBossMapView;
}
namespace familywar {
class CliffordView;
class DonateView;
class FamilyIncenseView;
class FamilyGuardView;
class FamilyWarMapView;
class FamilyWarBettingView;
class FamilyWarGuessView;
}
namespace familywar {
class FamilyFuncListView;
class FamilyTipView;
}  // namespace familywar
namespace chat {
class ChatView;
class ChatWinView;
class MailView;
class MailReadView;
class MailSendView;
class FriendListView;
class FriendChatView;
class FriendMessageView;
class FriendRecommandView;
class FriendAddNotice;
}  // namespace chat
namespace family {
class FamilySearchView;
class FamilyViewInfoView;
class FamilyCreateView;
class FamilySignSelectView;
class FamilyNameView;
class FamilyKTView;
class FamilyEventView;
class FamilyInviteJoinView;
class FamilyInviteView;
class FamilyPersonView;
class FamilyRecruitView;
class MyFamilyView;
}  // namespace family
namespace home {
class ExpPoolView;
class FarmView;
class MsgWinView;
class TreeView;
}  // namespace home
namespace loot {
class ChessView;
class DragonHelpView;
class DragonKingView;
class DragonView;
}  // namespace loot
namespace items {
class PackageView;
class WareHouseView;
}  // namespace items
namespace formation {
class DeployView;
namespace dantiao {
class DanTiaoConfigView;
class DanTiaoView;
}  // namespace dantiao
}  // namespace formation
namespace challenge::arena {
class SuperSportView;
}
namespace progress {
class HeLuoView;
class MiJiView;
class QiShuView;
class ZhaoCaiView;
}
namespace crafting {
class EquipView;
class MixView;
class MosaicView;
class PetStoneView;
class PetRecruitPhoneView;
class PetRecruitView;
}  // namespace crafting
namespace fatecard {
class MingPaiChaKanView;
class MingPaiDuiHuanView;
class MingPaiRoomView;
class MingPaiSelectView;
class MingPaiShengJieView;
class SelectDialogView;
}
namespace challenge::tower {
class TowerExtView;
class TowerView;
}  // namespace challenge::tower
namespace commerce {
class RankView;
class VipView;
class ShopView;
class FamilyShopView;
}  // namespace commerce
namespace commerce {
class MarketNewView;
}  // namespace commerce
namespace escort {
class TakeBibleRoadView;
}
namespace escort::ready {
class TakeBibleReadyView;
}
namespace activity {
class ActiveShopView;
class ActivitiesView;
class ActivitiesGiftWinView;
class ActivitiesWinView;
class CalendarView;
}  // namespace activity
namespace activity {
class LoginGiftView;
class AnswerView;
class FindBackView;
}  // namespace activity
namespace role {
class OtherHeadView;
class OtherPlayerInfoView;
class OtherPlayerView;
class OtherRoleDetailInfoView;
class RoleDetailInfoView;
class RoleInfoView;
class RoleView;
}  // namespace role

namespace core {

// The presentation root: the window getters, the window rule lists, the view services and
// the game flow (game entry, keyboard routing, scene switch, delayed actions).
class View : public ViewBase {
 public:
  // Fills the asset table from AssetsConfig.
  explicit View(platform::Stage* stage);
  ~View() override;

  // The run's view, made on the first call; later calls ignore the argument.
  static View& getInstance(platform::Stage* stage);
  static bool hasInstance();
  static View& getInstance();
  // Destroys the run's view (its windows, then the stage layers); the engine's shutdown.
  static void destroyInstance();

  void initAddAssets();

  // --- Window getters, by subsystem; each is defined with the class it returns
  std::shared_ptr<ui::DragView> dragV();
  std::shared_ptr<shell::AlertView> alert();
  std::shared_ptr<shell::TipView> tipV();
  std::shared_ptr<shell::Tip2View> tip2V();
  std::shared_ptr<shell::NoticeView> notice();
  std::shared_ptr<shell::DelayMessageView> delayMessage();
  std::shared_ptr<shell::ProcessTipsView> processTips();
  std::shared_ptr<shell::RegisterView> registerView();
  std::shared_ptr<shell::DramaRegisterView> dramaRegister();
  std::shared_ptr<shell::SettingView> setting();
  std::shared_ptr<shell::SystemView> system();
  std::shared_ptr<shell::SendBugView> sendBug();
  std::shared_ptr<hud::ToolbarView> toolbar();
  std::shared_ptr<town::TownMapView> townMap();
  std::shared_ptr<town::WorldView> world();
  std::shared_ptr<town::ScreenView> screen();
  std::shared_ptr<mission::MissionMapView> missionMap();
  std::shared_ptr<mission::ChooseMissionView> chooseMission();
  std::shared_ptr<mission::DramaLevelTenView> dramaLevelTen();
  std::shared_ptr<mission::DramView> drama();
  std::shared_ptr<mission::MissionRewardView> missionReward();
  std::shared_ptr<battle::WarView> war();
  std::shared_ptr<battle::WarReportWarView> warReportWar();
  std::shared_ptr<battle::ChessWarView> chessWar();
  std::shared_ptr<battle::MengYanWarView> mengYanWar();
  std::shared_ptr<battle::DanTiaoWarView> danTiaoWar();
  std::shared_ptr<battle::TowerWarView> towerWar();
  std::shared_ptr<challenge::tower::TowerExtView> towerExt();
  std::shared_ptr<challenge::tower::TowerView> tower();
  std::shared_ptr<battle::WorldBossWarView> worldBossWar();
  std::shared_ptr<battle::SuperSportWarView> superSportWar();
  std::shared_ptr<battle::FamilyWarView> familyWar();
  std::shared_ptr<battle::TakeBibleWarView> takeBibleWar();
  std::shared_ptr<timedevent::WorldBossMapView> bossMap();
  std::shared_ptr<timedevent::MengYanView> mengYan();
  std::shared_ptr<timedevent::MengYanRankView> mengYanRank();
  std::shared_ptr<timedevent::MengYanHelpView> mengYanHelp();
  std::shared_ptr<familywar::FamilyWarMapView> familyWarMap();
  std::shared_ptr<familywar::FamilyFuncListView> familyFuncList();
  std::shared_ptr<familywar::FamilyTipView> familyActTip();
  std::shared_ptr<familywar::DonateView> donate();
  std::shared_ptr<familywar::CliffordView> clifford();
  std::shared_ptr<familywar::FamilyIncenseView> familyIncense();
  std::shared_ptr<familywar::FamilyGuardView> familyGuard();
  std::shared_ptr<familywar::FamilyWarBettingView> familyWarBetting();
  std::shared_ptr<familywar::FamilyWarGuessView> familyWarGuess();
  std::shared_ptr<town::KeysView> keys();
  std::shared_ptr<town::NPCDialogView> npcDialog();
  std::shared_ptr<town::QuestView> Quest();
  std::shared_ptr<town::QuestPhoneView> questPhone();
  std::shared_ptr<chat::ChatView> chat();
  std::shared_ptr<chat::ChatWinView> chatWin();
  std::shared_ptr<chat::MailView> mail();
  std::shared_ptr<chat::MailReadView> mailRead();
  std::shared_ptr<chat::MailSendView> mailSend();
  std::shared_ptr<chat::FriendListView> friendList();
  std::shared_ptr<chat::FriendChatView> friendChat();
  std::shared_ptr<chat::FriendMessageView> friendMessage();
  std::shared_ptr<chat::FriendRecommandView> friendRecommand();
  std::shared_ptr<chat::FriendAddNotice> friendAddNotice();
  std::shared_ptr<family::MyFamilyView> myFamily();
  std::shared_ptr<family::FamilyEventView> familyEvent();
  std::shared_ptr<family::FamilySearchView> familysearch();
  std::shared_ptr<family::FamilyViewInfoView> familyinfoview();
  std::shared_ptr<family::FamilyCreateView> familycreate();
  std::shared_ptr<family::FamilySignSelectView> familysign();
  std::shared_ptr<family::FamilyNameView> familyName();
  std::shared_ptr<family::FamilyKTView> familyKT();
  std::shared_ptr<family::FamilyPersonView> familyPerson();
  std::shared_ptr<family::FamilyRecruitView> familyRecruit();
  std::shared_ptr<family::FamilyInviteView> familyInvite();
  std::shared_ptr<family::FamilyInviteJoinView> familyinvitejoin();
  std::shared_ptr<home::ExpPoolView> expPool();
  std::shared_ptr<home::FarmView> farm();
  std::shared_ptr<home::MsgWinView> msgWin();
  std::shared_ptr<home::TreeView> tree();
  std::shared_ptr<loot::ChessView> chess();
  std::shared_ptr<loot::DragonView> dragon();
  std::shared_ptr<loot::DragonKingView> dragonKing();
  std::shared_ptr<loot::DragonHelpView> dragonHelp();
  std::shared_ptr<items::PackageView> pack();
  std::shared_ptr<items::WareHouseView> wareHouse();
  std::shared_ptr<commerce::ShopView> shop();
  std::shared_ptr<commerce::FamilyShopView> familyshop();
  std::shared_ptr<activity::ActiveShopView> activeshop();
  std::shared_ptr<hud::GuideView> guide();
  std::shared_ptr<hud::FunctionLinkWinView> functionLinkWin();
  std::shared_ptr<formation::DeployView> deploy();
  std::shared_ptr<formation::dantiao::DanTiaoView> dantiao();
  std::shared_ptr<formation::dantiao::DanTiaoConfigView> dantiaoConfig();
  std::shared_ptr<progress::QiShuView> qishu();
  std::shared_ptr<progress::ZhaoCaiView> ZhaoCai();
  std::shared_ptr<progress::HeLuoView> heLuo();
  std::shared_ptr<progress::MiJiView> miji();
  std::shared_ptr<crafting::EquipView> equip();
  std::shared_ptr<crafting::PetStoneView> petStone();
  std::shared_ptr<crafting::MosaicView> mosaic();
  std::shared_ptr<crafting::MixView> mix();
  std::shared_ptr<crafting::PetRecruitPhoneView> petRecruitPhone();
  std::shared_ptr<crafting::PetRecruitView> petRecruit();
  std::shared_ptr<challenge::SaoDangView> saoDang();
  std::shared_ptr<challenge::SaoDangHeroView> saoDangHero();
  std::shared_ptr<fatecard::MingPaiChaKanView> mingpaichakan();
  std::shared_ptr<fatecard::MingPaiRoomView> mingpairoom();
  std::shared_ptr<fatecard::SelectDialogView> selectdialog();
  std::shared_ptr<fatecard::MingPaiSelectView> mingpaiSelect();
  std::shared_ptr<fatecard::MingPaiShengJieView> mingpaistar();
  std::shared_ptr<fatecard::MingPaiDuiHuanView> mingpaiexchage();
  std::shared_ptr<commerce::RankView> rank();
  std::shared_ptr<commerce::VipView> vip();
  std::shared_ptr<escort::TakeBibleRoadView> takeBibleRoad();
  std::shared_ptr<escort::ready::TakeBibleReadyView> takeBibleReady();
  std::shared_ptr<activity::ActivitiesView> activities();
  std::shared_ptr<activity::ActivitiesGiftWinView> activitiesGiftWin();
  std::shared_ptr<activity::LoginGiftView> loginGift();
  std::shared_ptr<activity::AnswerView> answer();
  std::shared_ptr<activity::FindBackView> findBack();
  std::shared_ptr<activity::ActivitiesWinView> activitiesWin();
  std::shared_ptr<activity::CalendarView> calendar();
  std::shared_ptr<hud::FunctionOpenView> functionOpen();
  std::shared_ptr<role::OtherHeadView> otherHead();
  std::shared_ptr<role::OtherRoleDetailInfoView> otherRoleDetailInfo();
  std::shared_ptr<role::RoleDetailInfoView> roleDetailInfo();
  std::shared_ptr<role::RoleView> role();
  std::shared_ptr<role::RoleInfoView> roleinfo();
  std::shared_ptr<role::OtherPlayerView> otherPlayer();
  std::shared_ptr<role::OtherPlayerInfoView> otherPlayerInfo();
  std::shared_ptr<challenge::arena::SuperSportView> superSport();
  std::shared_ptr<commerce::MarketNewView> market();
  // Any sub-view class of the view root's registry.
  template <class T>
  std::shared_ptr<T> getView() {
    return createObject<T>();
  }

  // --- Window rule lists, read by the window layer when it is created
  virtual std::vector<ViewClass> superViews() const;
  virtual std::vector<ViewClass> freeViews() const;
  virtual std::vector<ViewClassPair> coexistViews() const;
  virtual std::vector<ViewClass> exclusiveViews() const;
  virtual std::vector<ViewClass> inTownViews() const;
  virtual std::vector<ViewClass> InterruptAutoWayViews() const;

  // --- View services (ViewServices.cpp)
  struct PlayerAmounts {
    std::uint32_t money = 0;      // coins
    std::uint32_t gold = 0;       // ingots
    std::int64_t earthBeads = 0;  // the fifth spirit bead count
  };
  // Services that other windows and engines provide; each runs when set.
  struct Services {
    std::function<void()> showLoad;
    std::function<void(const std::string& text, int percent, int current, int total)> showLoading;
    std::function<void()> hideLoading;
    std::function<void(const std::string& title, const std::optional<std::string>& content,
                       int type)>
        showTip;
    std::function<void()> hideTip;
    // Game entry: the loading panel, then the game screen with its toolbar and town.
    std::function<void()> createLoadingPanel;
    std::function<void()> showScreen;
    // The scene's movement keys.
    std::function<void()> initKey;
    std::function<void(platform::KeyboardEvent&)> keyDownHandler;
    std::function<void(platform::KeyboardEvent&)> keyUpHandler;
    // Scene switch: the start-up loading window's close, the scene state and the toolbar
    // set-up before the town's delayed actions are released, and the rest after them.
    std::function<void(int type)> sceneEntering;
    std::function<void(int type)> sceneEntered;
    // The own player's amounts and the VIP spending switch, for the spending checks.
    std::function<PlayerAmounts()> playerAmounts;
    std::function<bool()> vipLevelEnabled;
  };
  void setServices(Services services) { m_services = std::move(services); }

  // Opens the first load step once the connection stands.
  void show();
  void showLoading(const std::string& text, int percent, int current = 1, int total = 1);
  void hideLoading();
  // The pop-up tip: text bold, size 14, colour 0x00AEEF; type as TipType (1 alert). Without a
  // content the tip shows its default content line; an empty one shows an empty line.
  void showTip(const std::string& text, const std::optional<std::string>& content = std::nullopt,
               int type = 1);
  void hideTip();
  void hideLoadingText();
  // Spending checks: an amount equal to the cost is enough; a refusal shows its tip.
  bool coinEnough(std::int64_t cost);
  bool ingotEnough(std::int64_t cost);
  bool tlzEnough(std::int64_t cost);
  // Kinds 0 coins, 1 ingots, 8 earth beads; any other kind refuses silently.
  bool checkCostEnough(std::int64_t cost, int kind);
  bool vipEnabled();
  // A battle window is open (the six battle views that exist are asked).
  bool inWar() const;
  void reposition();
  // --- Local settings: the store "age_", opened again by each call of initCookie.
  void initCookie();
  void setCookie(const std::string& label, const nlohmann::json& data);
  // Null for a label never set.
  nlohmann::json getCookie(const std::string& label) const;
  void firstLogin(bool) {}
  void addToFavorite() {}
  void showViewProcess(const std::string&, int = 0) {}
  void hideViewProcess() {}
  void showDataProcess(const std::string&) {}
  void hideDataProcess() {}
  void resetHost() {}

  // --- Game flow (ViewGame.cpp)
  void removeEvent();
  void openEvent() { _hasEvent = true; }
  void closeEvent() { _hasEvent = false; }
  // Builds the game screen once the configuration is read.
  void enterGame();
  // The scene switch, run when a scene has finished entering (TOWN ... FACTION_WAR).
  void mapSwitched(int type);
  // Turns on keyboard routing: key presses and releases and activation on the stage.
  void addKeyEvents();
  // Gives the scene engine the stage, the tip layer, the asset folders and the version lookup,
  // and the item slots their drag layer and tip service.
  void setSceneStatics();
  bool hasEvent() const { return _hasEvent; }
  bool hasKeyDown() const { return _hasKeyDown; }
  // The last key press was an Escape that closed normal windows: the back key's question to
  // quit is asked only for an Escape that closed none.
  bool escapeClosedWindows() const { return m_escapeClosedWindows; }

  bool hasDelayed(const std::string& type) const { return _delayList.count(type) != 0; }
  // Parks callback under the kind, replacing an action parked there; under OpenFunction it
  // runs after the one parked there instead.
  void delayExecute(const std::string& type, std::function<void()> callback, int delay = 0);
  void removeDelayed(const std::string& type) { _delayList.erase(type); }
  // Releases the parked actions of the kinds, in argument order.
  void triggerDelayed(const std::vector<std::string>& types);

  // Scene kinds as the scene views report them.
  static constexpr int TOWN = 0;
  static constexpr int MISSION = 1;
  static constexpr int WORLD_BOSS = 2;
  static constexpr int FACTION_WAR = 3;

  // Per-frame timing values that the character windows read.
  double time1 = 0;
  double time2 = 0;
  int fcount = 0;

 private:
  std::shared_ptr<launcher::Cookie> m_cookie;
  struct Delayed {
    std::function<void()> action;
    int frames = 0;
  };

  PlayerAmounts amounts() const;
  void onKeyDown(platform::KeyboardEvent& event);
  void onKeyUp(platform::KeyboardEvent& event);
  void onActivate();
  void clearFocus();
  bool inEditableText(const platform::KeyboardEvent& event) const;
  void runDelayed(const std::string& type, Delayed delayed);

  bool _hasEvent = true;
  bool _hasKeyDown = false;
  bool m_escapeClosedWindows = false;
  std::map<std::string, Delayed> _delayList;
  std::shared_ptr<platform::TextField> _info;
  platform::ListenerScope m_keyListeners;
  platform::ListenerScope m_activateListener;
  Services m_services;
};

}  // namespace core
