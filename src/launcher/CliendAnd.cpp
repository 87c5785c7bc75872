/*
 * Takes the client from being placed on the stage to a running engine. addedToStage() prepares the
 * stage, the login view and the platform's extension, then checks the app version; an accepted one
 * sets up the extension and reports the phone model. From there the login button or the
 * extension's login status leads to startup(), which lets the engine start once. The user id and
 * the other launch values pass between these steps through Config::Parameters().
 */
#include "launcher/CliendAnd.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "core/Engine.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "launcher/Config.h"
#include "launcher/KuGameEngineExtension.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/PoGameEngineExtension.h"
#include "launcher/StatusEvent.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/display/Stage.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/system/Application.h"

namespace launcher {

namespace {

void startEngine(const platform::DisplayObjectPtr& main) {
  core::Engine::startup(main);
  core::Engine::data()->onShowLogin([] {
    // Goes through the static instance instead of a captured pointer, because the client may be
    // gone when the engine asks for the login again.
    if (CliendAnd::instance() != nullptr) CliendAnd::instance()->showLogin(true);
  });
}

// The hooks tests replace.
struct Hooks {
  CliendAnd::EngineStart engineStart = startEngine;
  CliendAnd::ReportSender reportSender;
};

// Held by the current run context and not by a global, so a replaced hook counts for that context.
Hooks& hooks() { return core::RunContext::current().get<Hooks>(); }
CliendAnd::EngineStart& engineStart() { return hooks().engineStart; }
CliendAnd::ReportSender& reportSender() { return hooks().reportSender; }

bool onWindows() {
  std::string os = platform::Application::osName();
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
  std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
  return os.find("windows") != std::string::npos;
}

// Splits at the dots and reads anything that is not a plain number as 0: "1.2.x" gives 1, 2, 0,
// and an empty text gives a single 0.
std::vector<long long> versionParts(const std::string& version) {
  std::vector<long long> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string part = version.substr(start, dot == std::string::npos ? dot : dot - start);
    // Eighteen digits always fit a long long, so stoll cannot throw on a part that passes.
    const bool numeric = !part.empty() && part.size() <= 18 &&
                         part.find_first_not_of("0123456789") == std::string::npos;
    parts.push_back(numeric ? std::stoll(part) : 0);
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

}  // namespace

CliendAnd* CliendAnd::s_instance = nullptr;

void CliendAnd::setEngineStart(EngineStart start) {
  // An empty function puts the normal engine start back.
  engineStart() = start ? std::move(start) : EngineStart(startEngine);
}

void CliendAnd::setReportSender(ReportSender sender) { reportSender() = std::move(sender); }

std::shared_ptr<CliendAnd> CliendAnd::create(platform::Application& app) {
  // startup() calls shared_from_this(), which needs the object to be owned by a shared_ptr.
  return std::shared_ptr<CliendAnd>(new CliendAnd(app));
}

CliendAnd::CliendAnd(platform::Application& app) : m_app(app) {
  m_addedListener.listen(*this, platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
    // Taken off first, so that being added to a stage again does not repeat the setup.
    m_addedListener.clear();
    addedToStage();
  });
  Config::Parameters()["serverid"] = "4";
}

CliendAnd::~CliendAnd() {
  // Another client may have become the instance since; its pointer must stay.
  if (s_instance == this) s_instance = nullptr;
}

void CliendAnd::setResourceCached(std::set<std::string> paths) {
  NativeOperator::setResourceCached(std::move(paths));
}

// Removes ".debug", six characters, so a debug build gets the edition of its release id. Any id
// other than the Po one counts as Ku.
CliendAnd::Edition CliendAnd::editionOf(const std::string& descriptorId) {
  std::string id = descriptorId;
  if (const auto at = id.find(".debug"); at != std::string::npos) id.erase(at, 6);
  return id == PO_ENGINGE_APP_ID ? Edition::Po : Edition::Ku;
}

bool CliendAnd::appVersionAccepted(const std::string& version) {
  std::vector<long long> have = versionParts(version);
  std::vector<long long> need = versionParts(NeedAppVersion);
  // The shorter list is filled with zeros, which makes "1.2" equal to "1.2.0"; unfilled it would
  // compare as smaller. Parts compare as numbers, so 1.10 is above 1.9.
  const std::size_t size = std::max(have.size(), need.size());
  have.resize(size, 0);
  need.resize(size, 0);
  return have >= need;
}

void CliendAnd::addedToStage() {
  platform::Stage* stage = this->stage();
  stage->setScaleMode(platform::StageScaleMode::NoScale);
  stage->setAlign(platform::StageAlign::TopLeft);
  stage->setQuality(platform::StageQuality::Medium);
  const bool windows = onWindows();
  if (!windows) {
    Config::ScreenRX() = m_app.screenResolutionX();
    Config::ScreenRY() = m_app.screenResolutionY();
  }
  s_instance = this;
  m_app.setKeepAwake(true);
  // The order counts: showLogin() creates the m_login used by showMc(), and initExtension()
  // creates the m_extension that checkVersoin() calls.
  showLogin();
  initExtension();
  if (!windows) m_login->showMc(true);
  checkVersoin();
}

void CliendAnd::initExtension() {
  if (editionOf(platform::Application::descriptorId()) == Edition::Po) {
    m_extension = std::make_unique<PoGameEngineExtension>();
  } else {
    m_extension = std::make_unique<KuGameEngineExtension>();
  }
  // An extension without a context sends no login status; the login button is then the way into
  // startup().
  if (const auto& context = m_extension->extContext()) {
    m_statusListener.listen(*context, StatusEvent::STATUS,
                            [this](platform::Event& event) { onStatusHandler(event); });
  }
}

void CliendAnd::checkVersoin() {
  if (appVersionAccepted(platform::Application::versionNumber())) {
    initGame();
    return;
  }
  // Both answers end in exit; the download page is opened first only on yes.
  m_extension->alert("您需要下载最新的客户端", "下载", "退出", [this](const std::string& answer) {
    if (answer == GameEngineExtension::EM_ALERT_YSE) {
      m_app.openURL(NewAppDownLoadURL.empty() ? Config::settings().resourceUrl + "ClientAndroid.apk"
                                              : NewAppDownLoadURL);
    }
    m_app.exit(0);
  });
}

void CliendAnd::initGame() {
  const Config::Settings& settings = Config::settings();
  // The two extensions take different argument lists, so this choice must match the one in
  // initExtension(). Either returns the phone model.
  if (editionOf(platform::Application::descriptorId()) == Edition::Po) {
    m_phoneModel = m_extension->initGame(
        {settings.poAppKey, settings.poAppSecret, std::string("0.1"), true, std::string("-1")});
  } else {
    m_phoneModel = m_extension->initGame({settings.kuGameId, settings.kuAppKey});
  }
  sendPoneModel();
}

// Runs after initGame() and again after the platform's login, as the user id may still be empty
// the first time.
void CliendAnd::sendPoneModel() {
  platform::URLRequest request("http://" + URI::domain() + PHONE_MODEL_PATH);
  request.setVariable("pogame_uid", Config::Parameters()["pogame_uid"]);
  request.setVariable("phone_model", m_phoneModel);
  request.setVariable("sx", std::to_string(Config::ScreenRX()));
  request.setVariable("sy", std::to_string(Config::ScreenRY()));
  // A sender that was set takes the request in place of the network, even without a stage.
  if (reportSender()) {
    reportSender()(request);
    return;
  }
  if (stage() == nullptr) return;
  // Held in a member so the loader outlives this function while the request is under way.
  m_report = std::make_shared<platform::URLLoader>(stage()->loop());
  m_report->load(request);
}

void CliendAnd::onStatusHandler(platform::Event& event) {
  auto* status = dynamic_cast<StatusEvent*>(&event);
  // Other statuses are passed over and listening goes on; the first login status ends it.
  if (status == nullptr || status->code != GameEngineExtension::LOGIN_EVENT) return;
  m_statusListener.clear();
  const std::string uid = status->level;
  if (m_login) m_login->setUserId(uid);
  // Stored before the two calls below, which read the parameters.
  Config::Parameters()["pogame_uid"] = uid;
  Config::Parameters()["uid"] = uid;
  sendPoneModel();
  startup();
}

void CliendAnd::startup() {
  // The engine may start only once, whichever of the button and the platform's login comes
  // second.
  if (m_engineStarted) return;
  // A login without a signature given at launch is signed with the key of the settings;
  // without one the server could only refuse it.
  const auto mac = Config::Parameters().find("mac");
  // This return leaves m_engineStarted false, so a later login can still start the engine.
  if (Config::KEY().empty() && (mac == Config::Parameters().end() || mac->second.empty())) {
    Log::error(0, "login: the settings give no login_key");
    if (m_login) m_login->showError(NO_LOGIN_KEY);
    return;
  }
  m_engineStarted = true;
  if (platform::Stage* stage = this->stage()) stage->setMouseChildren(false);
  const platform::DisplayObjectContainerPtr holder = parent();
  const platform::DisplayObjectContainer* container = holder.get();
  // typeid matches Sprite itself and no class derived from it. Only such a plain parent is handed
  // to the engine; with another parent or none, the client itself is.
  const bool plainSprite = container && typeid(*container) == typeid(platform::Sprite);
  engineStart()(plainSprite ? platform::DisplayObjectPtr(holder) : shared_from_this());
}

void CliendAnd::showLogin(bool showError) {
  if (!m_login) m_login = Login::create();
  const auto uid = Config::Parameters().find("pogame_uid");
  if (uid != Config::Parameters().end() && !uid->second.empty()) m_login->setUserId(uid->second);
  addChild(m_login);
  // Replaced at each call: at launch the button starts the engine, after an error it reconnects
  // the running one with the new id.
  m_login->onLogin = [this, showError](const std::string& id) {
    Config::Parameters()["uid"] = id;
    if (!showError) {
      startup();
    } else if (core::Engine::data() != nullptr) {
      core::Engine::data()->connect(URI::ip(), URI::port());
    }
  };
  m_login->onExit = [this] { m_app.exit(0); };
  if (showError) {
    m_login->showError();
    // Undoes the mouse block set by startup(), without which the login could not be clicked.
    if (platform::Stage* stage = this->stage()) stage->setMouseChildren(true);
  }
}

void CliendAnd::clearLogin() {
  if (m_login) m_login->clear();
}

}  // namespace launcher
