#include "core/Engine.h"

#include <stdexcept>

#include "character/Mod_Player.h"
#include "core/mvc/Controller.h"
#include "core/mvc/Data.h"
#include "core/mvc/Layout.h"
#include "core/mvc/View.h"
#include "launcher/CliendAnd.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/LoadView.h"
#include "launcher/PanelLoadingView.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObject.h"
#include "platform/movie/ApplicationDomain.h"
#include "shell/AlertView.h"
#include "shell/Tip2View.h"

namespace core {

namespace {

struct EngineState {
  platform::Stage* stage = nullptr;
  std::string name;
  Data* data = nullptr;
  View* view = nullptr;
  Controller* ctrl = nullptr;
  std::unique_ptr<platform::Timer> secondClock;
  std::unique_ptr<platform::Timer> keepAliveClock;
  platform::ListenerScope frameListener;
};

EngineState& state() {
  static EngineState s;
  return s;
}

void onSecond() {
  state().ctrl->timerProcess();
  state().data->timerProcess();
  state().view->timerProcess();
}

void onFrame() {
  state().ctrl->frameProcess();
  state().data->frameProcess();
  state().view->frameProcess();
}

void startClocks(platform::Loop& loop) {
  EngineState& s = state();
  s.secondClock = std::make_unique<platform::Timer>(loop, Engine::SECOND_MS);
  s.secondClock->addEventListener(platform::Timer::TIMER, [](platform::Event&) { onSecond(); });
  s.secondClock->start();
  s.frameListener.listen(loop.frameEvents(), platform::Event::ENTER_FRAME,
                         [](platform::Event&) { onFrame(); });
  s.keepAliveClock = std::make_unique<platform::Timer>(loop, Engine::KEEP_ALIVE_MS);
  s.keepAliveClock->addEventListener(platform::Timer::TIMER, [](platform::Event&) {
    state().data->call(character::Mod_Player::Server_Tick);
  });
  s.keepAliveClock->start();
}

// The start-up chain's screens behind the view root's loading services.
View::Services startupServices() {
  View::Services services;
  services.showLoad = [] { state().view->getView<launcher::LoadView>()->show(); };
  services.showLoading = [](const std::string& text, int percent, int current, int total) {
    state().view->getView<launcher::PanelLoadingView>()->updatePanelLoading(text, percent, current,
                                                                            total);
  };
  services.hideLoading = [] { state().view->getView<launcher::PanelLoadingView>()->close(); };
  services.createLoadingPanel = [] { state().view->getView<launcher::PanelLoadingView>()->show(); };
  services.showTip = [](const std::string& title, const std::string& content, int type) {
    state().view->tip2V()->showTip(title, content.empty() ? std::nullopt : std::optional(content),
                                   type);
  };
  services.hideTip = [] { state().view->tip2V()->hideTip(); };
  return services;
}

}  // namespace

Engine::Engine() { throw std::logic_error("静态无法实例化"); }

void Engine::startup(const platform::DisplayObjectPtr& main, const std::string& name, int,
                     std::optional<platform::StageAlign> align,
                     std::optional<platform::StageScaleMode> scaleMode) {
  EngineState& s = state();
  s.stage = main->stage();
  if (s.stage == nullptr)
    throw std::invalid_argument("startup needs a display object on the stage");
  // Asset classes are looked up in the game document's domain; a document that set none
  // gets one of its own.
  if (!launcher::File::globalApplicationDomain()) {
    launcher::File::setGlobalApplicationDomain(platform::ApplicationDomain::create("main"));
  }
  s.name = name;
  s.stage->setFrameRate(30);
  s.stage->setAlign(align.value_or(platform::StageAlign::TopLeft));
  s.stage->setScaleMode(scaleMode.value_or(platform::StageScaleMode::NoScale));

  launcher::URI::test = false;
  // URI re-reads the launch parameters the launcher gave it; the login's values, "ip" among
  // them, are Config's.
  launcher::URI::analyze(launcher::URI::parameters());
  const auto ip = launcher::Config::Parameters.find("ip");
  if (ip != launcher::Config::Parameters.end()) {
    const std::string host = hostFromIpParameter(ip->second);
    if (!host.empty()) launcher::URI::setDomain(host);
  }

  initializeMVC();
  startClocks(s.stage->loop());
}

void Engine::initializeMVC() {
  EngineState& s = state();
  s.data = &Data::getInstance(s.stage->loop());
  s.view = &View::getInstance(s.stage);
  s.ctrl = &Controller::getInstance();
  s.data->onConnect([] { state().view->show(); });
  s.data->onMessageBox([](const std::string& text, const DataBase::Hook& onOk) {
    View& view = *state().view;
    if (!view.hasResource("Alert")) return false;
    // The box with an answer to run is the connection notice: final, so its exit still runs.
    if (onOk) {
      view.alert()->socketClosed(text, "", [onOk](unsigned) { onOk(); });
    } else {
      view.alert()->confirm(text);
    }
    return true;
  });
  s.data->onExit([] { state().stage->loop().quit(0); });
  // A failed or lost connection before the message box can show goes back to the game
  // document's login screen in its error state.
  s.data->onShowLogin([] {
    if (auto* document = launcher::CliendAnd::instance()) document->showLogin(true);
  });
  s.view->setServices(startupServices());
  s.view->init(s.data, s.ctrl);
  s.ctrl->init(s.data);
  s.data->init(s.view, s.ctrl);
  s.view->initCookie();
}

void Engine::unsettleAge() {
  EngineState& s = state();
  if (s.secondClock) s.secondClock->reset();
  s.frameListener.clear();
}

void Engine::shutdown() {
  EngineState& s = state();
  if (s.stage == nullptr) return;
  unsettleAge();
  s.secondClock.reset();
  s.keepAliveClock.reset();
  s.data->close();
  // Feature objects may reach any root while they go, so every root stays until all are gone.
  s.ctrl->destroyAllObject();
  s.view->destroyAllObject();
  s.data->destroyAllObject();
  Controller::destroyInstance();
  View::destroyInstance();
  Layout::destroyInstance();
  Data::destroyInstance();
  s = EngineState{};
}

platform::Stage* Engine::stage() { return state().stage; }
Controller* Engine::ctrl() { return state().ctrl; }
Data* Engine::data() { return state().data; }
View* Engine::view() { return state().view; }
const std::string& Engine::applicationName() { return state().name; }

std::string Engine::hostFromIpParameter(const std::string& ip) {
  if (ip.empty()) return {};
  if (ip.size() > 3) return ip;
  return launcher::URI::lanPrefix() + ip;
}

}  // namespace core
