// The engine's start-up: the one place that wires the launcher's addresses and loading
// screens and the shell's message boxes and tips into the three roots.
#include <stdexcept>

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "chat/friend/FriendListView.h"
#include "core/Engine.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/CliendAnd.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "launcher/LoadView.h"
#include "launcher/PanelLoadingView.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "scene/FramePool.h"
#include "scene/MapKey.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip2View.h"
#include "town/map/MapViewBase.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"

namespace core {

namespace {

// The start-up chain's screens behind the view root's loading services, and the scenes' keys.
View::Services startupServices() {
  View::Services services;
  services.showLoad = [] { Engine::view()->getView<launcher::LoadView>()->show(); };
  services.showLoading = [](const std::string& text, int percent, int current, int total) {
    Engine::view()->getView<launcher::PanelLoadingView>()->updatePanelLoading(text, percent,
                                                                              current, total);
  };
  services.hideLoading = [] { Engine::view()->getView<launcher::PanelLoadingView>()->close(); };
  services.createLoadingPanel = [] {
    Engine::view()->getView<launcher::PanelLoadingView>()->show();
  };
  services.showTip = [](const std::string& title, const std::optional<std::string>& content,
                        int type) { Engine::view()->tip2V()->showTip(title, content, type); };
  services.hideTip = [] { Engine::view()->tip2V()->hideTip(); };
  services.showScreen = [] { Engine::view()->screen()->show(); };
  // The first steps of every scene switch: the start-up loading screen goes, the scene kind
  // is kept, the per-scene frame cache is emptied and the HUD takes the scene's settings.
  services.sceneEntering = [](int type) {
    Engine::view()->getView<launcher::InitLoadingView>()->close();
    town::MapViewBase::state() = type;
    scene::FramePool::destroyTempCache();
    Engine::view()->toolbar()->sceneEntering(type);
  };
  services.initKey = [] { scene::MapKey::initKey(); };
  services.keyDownHandler = [](platform::KeyboardEvent& event) {
    scene::MapKey::keyDownHandler(event);
  };
  services.keyUpHandler = [](platform::KeyboardEvent& event) {
    scene::MapKey::keyUpHandler(event);
  };
  // The friend lists are asked for at the first scene entry.
  services.sceneEntered = [](int type) {
    Engine::view()->toolbar()->sceneEntered(type);
    Engine::view()->friendList()->init();
  };
  services.playerAmounts = [] {
    const character::PlayerRoleInfo* info = Engine::ctrl()->playerCtrl()->roleInfo();
    if (info == nullptr) return View::PlayerAmounts{};
    return View::PlayerAmounts{static_cast<std::uint32_t>(info->money),
                               static_cast<std::uint32_t>(info->gold),
                               info->resourcesList[4].value_or(0)};
  };
  // Spending is off only for a negative VIP level.
  services.vipLevelEnabled = [] { return Engine::ctrl()->playerCtrl()->vipLevel() >= 0; };
  return services;
}

// What the window layer asks of the tutorial: the tips that wait for a window it opens.
PopUp::Services windowLayerServices() {
  PopUp::Services services;
  // The mission chooser opens only over the town scene.
  services.townInStage = [] { return Engine::view()->townMap()->inStage(); };
  services.showDelayTip = [](IView& window) {
    if (const auto* opened = dynamic_cast<SubView*>(&window)) {
      Engine::view()->guide()->showDelayTip(*opened);
    }
  };
  return services;
}

}  // namespace

void Engine::startup(const platform::DisplayObjectPtr& main, const std::string& name, int,
                     std::optional<platform::StageAlign> align,
                     std::optional<platform::StageScaleMode> scaleMode) {
  platform::Stage* stage = main->stage();
  if (stage == nullptr) throw std::invalid_argument("startup needs a display object on the stage");
  // Asset classes are looked up in the game document's domain; a document that set none
  // gets one of its own.
  if (!launcher::File::globalApplicationDomain()) {
    launcher::File::setGlobalApplicationDomain(platform::ApplicationDomain::create("main"));
  }
  settle(*stage, name);
  stage->setFrameRate(30);
  stage->setAlign(align.value_or(platform::StageAlign::TopLeft));
  stage->setScaleMode(scaleMode.value_or(platform::StageScaleMode::NoScale));

  launcher::URI::setTest(false);
  // URI re-reads the launch parameters the launcher gave it; the login's values, "ip" among
  // them, are Config's.
  launcher::URI::analyze(launcher::URI::parameters());
  const auto ip = launcher::Config::Parameters().find("ip");
  if (ip != launcher::Config::Parameters().end()) {
    const std::string host = hostFromIpParameter(ip->second);
    if (!host.empty()) launcher::URI::setDomain(host);
  }

  initializeMVC();
  startClocks(character::Mod_Player::Server_Tick);
}

void Engine::initializeMVC() {
  createRoots();
  Data& data = *Engine::data();
  View& view = *Engine::view();
  Controller& ctrl = *Engine::ctrl();
  data.onConnect([] { Engine::view()->show(); });
  data.onMessageBox([](const std::string& text, const DataBase::Hook& onOk) {
    View& shown = *Engine::view();
    if (!shown.hasResource("Alert")) return false;
    // The box with an answer to run is the connection notice: final, so its exit still runs.
    if (onOk) {
      shown.alert()->socketClosed(text, "", [onOk](unsigned) { onOk(); });
    } else {
      shown.alert()->confirm(text);
    }
    return true;
  });
  data.onExit([] { Engine::stage()->loop().quit(0); });
  // A failed or lost connection before the message box can show goes back to the game
  // document's login screen in its error state.
  data.onShowLogin([] {
    if (auto* document = launcher::CliendAnd::instance()) document->showLogin(true);
  });
  view.setServices(startupServices());
  view.init(&data, &ctrl);
  view.structure()->popupLayer()->setServices(windowLayerServices());
  ctrl.init(&data);
  data.init(&view, &ctrl);
  view.initCookie();
}

std::string Engine::hostFromIpParameter(const std::string& ip) {
  if (ip.empty()) return {};
  if (ip.size() > 3) return ip;
  return launcher::URI::lanPrefix() + ip;
}

}  // namespace core
