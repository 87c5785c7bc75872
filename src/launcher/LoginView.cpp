/*
 * Runs the login once: it loads three movies, sends Connect with a user id, a server id, a time
 * text and a signature, and acts on the reply. A value missing from the start parameters comes
 * from the cookie, the clock or signature(). The reply's logined value picks the path: success
 * asks for the scene info, a first-time player goes to character creation, and the rest end in a
 * message box. firstLogin links the two reply handlers: character creation clears it, and the
 * scene info handler then starts the game instead of loading the tool bar.
 */
#include "launcher/LoginView.h"

#include <algorithm>
#include <cctype>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "launcher/CliendAnd.h"
#include "launcher/Config.h"
#include "launcher/Cookie.h"
#include "launcher/InitLoadingView.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "platform/formats/Md5.h"
#include "shell/alert/AlertView.h"
#include "shell/register/RegisterView.h"

namespace launcher {

namespace {

constexpr std::int64_t kSecondMs = 1000;
constexpr const char* kSettingsStore = "age_";

std::string parameter(const std::string& key) {
  const auto found = Config::Parameters().find(key);
  return found == Config::Parameters().end() ? std::string() : found->second;
}

// A missing or empty parameter gives 0, and so does text that std::stoi cannot parse or that does
// not fit an int.
int serverIdParameter() {
  const std::string text = parameter("serverid");
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::string LoginView::timeText(std::int64_t nowMs) {
  // Integer division drops the milliseconds before the factor is put back, so 1712345678901
  // becomes "1712345678000".
  return std::to_string(nowMs / kSecondMs * kSecondMs);
}

std::string LoginView::signature(const std::string& uid, const std::string& time,
                                 const std::string& key) {
  std::string text = uid + time + key;
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes above 0x7F have where char is signed.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return platform::Md5::hex(text);
}

core::ValueList LoginView::connectValues(const std::string& uid, int serverId,
                                         const std::string& time, const std::string& signature) {
  return {uid,
          serverId,
          GUID_INVALID,
          0,
          core::DataUtils::transStrToByteArray(time, TIME_SIZE),
          core::DataUtils::transStrToByteArray(signature, SIGNATURE_SIZE)};
}

void LoginView::show() {
  if (m_shown) return;
  // Set before the load starts, so a second show() while the movies are still loading cannot send
  // a second Connect.
  m_shown = true;
  _view->loadResources({"Tip2", "InitLoading", "Alert"},
                       std::make_shared<core::LoadResponder>(
                           platform::whileAlive(this, [](LoginView& self) { self.sendLogin(); })));
}

void LoginView::sendLogin() {
  if (CliendAnd::instance() != nullptr) CliendAnd::instance()->clearLogin();
  _view->getView<InitLoadingView>()->show();

  // An empty id logs in as the stored one, and the signature is over the id that is sent.
  std::string uid = parameter("uid");
  Cookie cookie(kSettingsStore);
  // An id from the parameters is also stored, so a later start without one logs in with it. A
  // stored value that is not a string leaves the id empty.
  if (!uid.empty()) {
    cookie.setCookie("uid", uid);
  } else if (const auto stored = cookie.getCookie("uid"); stored.is_string()) {
    uid = stored.get<std::string>();
  }
  // The time is settled before the signature, because signature() must hash the same text that
  // connectValues() sends.
  std::string time = parameter("time");
  if (time.empty()) time = timeText(_view->stage()->loop().wallClock().nowMs());
  std::string mac = parameter("mac");
  if (mac.empty()) mac = signature(uid, time, Config::KEY());

  const int serverId = serverIdParameter();
  cookie.setCookie("serverid", serverId);
  Config::USER_ID() = uid;
  cookie.setCookie("ip", URI::domain());

  // Both listeners are ready before Connect goes out: connectCallback passes the second one to
  // GET_SCENE_INFO and needs the first one to cancel the Connect patch.
  m_connectListener = core::DataListener(
      platform::whileAlive(this, [](LoginView& self) { self.connectCallback(); }));
  m_sceneInfoListener = core::DataListener(
      platform::whileAlive(this, [](LoginView& self) { self.getSceneInfoCallback(); }));
  _data->call(character::Mod_Player::Connect, m_connectListener,
              connectValues(uid, serverId, time, mac), false);
}

void LoginView::connectCallback() {
  const auto player = _data->createObject<character::PlayerData>();
  const auto initLoading = _view->getView<InitLoadingView>();
  switch (player->logined) {
    case character::Mod_Player::SUCCEED:
      _data->call(character::Mod_Player::GET_SCENE_INFO, m_sceneInfoListener, {player->playerId},
                  false);
      initLoading->showInitLoading();
      break;
    case character::Mod_Player::FIRST_TIME:
      firstLogin = false;
      _view->firstLogin(true);
      // A handler that is already set is kept. The new one captures the View pointer instead of
      // this, so it does not depend on the login view when it runs.
      if (!initLoading->openRegister) {
        core::View* view = _view;
        initLoading->openRegister = [view] { view->registerView()->show(); };
      }
      initLoading->loadRegister();
      _data->cancelPatch(character::Mod_Player::Connect, m_connectListener);
      break;
    default:
      loginFailed();
      break;
  }
}

// A login the server neither accepts nor sends to character creation: the loading screen
// goes and a message box says so; its button ends the app, like a lost connection's.
void LoginView::loginFailed() {
  const auto initLoading = _view->getView<InitLoadingView>();
  if (initLoading->inStage()) initLoading->close();
  // The loop is looked up now, so the button's handler needs neither this view nor its stage when
  // it is pressed.
  platform::Loop* loop = &_view->stage()->loop();
  _view->alert()->confirm(LOGIN_FAILED, [loop](unsigned) { loop->quit(0); });
}

void LoginView::getSceneInfoCallback() {
  const auto initLoading = _view->getView<InitLoadingView>();
  initLoading->ready = true;
  // A returning player still has firstLogin set here and gets the tool bar loaded. After character
  // creation it is already false, so the game starts if the tool bar has loaded; otherwise only
  // the ready flag is left behind.
  if (firstLogin) {
    firstLogin = false;
    initLoading->loadToolBar();
  } else if (initLoading->toolbarLoaded()) {
    initLoading->startGame();
  }
}

}  // namespace launcher
