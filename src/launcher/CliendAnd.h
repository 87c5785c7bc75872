#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "launcher/IGameEngineExtension.h"
#include "launcher/Login.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/net/declarations.h"
#include "platform/system/declarations.h"

namespace launcher {

// The game document: sets up the stage, shows the launcher login screen, picks the edition's
// store-platform bridge, checks the app version, starts the platform's SDK, reports the phone
// model and starts the engine once, on the platform's login or the login button.
class CliendAnd : public platform::Sprite {
 public:
  enum class Edition { Ku, Po };
  using EngineStart = std::function<void(const platform::DisplayObjectPtr& main)>;
  using ReportSender = std::function<void(const platform::URLRequest& request)>;

  static constexpr const char* NeedAppVersion = "0.0.1";
  static constexpr const char* PHONE_MODEL_PATH = "/Mobile/SavePhoneModel.php";
  // The login screen's error when the settings give no login signing key.
  static constexpr const char* NO_LOGIN_KEY = "未设置登录密钥（设置文件的 login_key），无法登录";
  // Settings of the edition's build.
  static inline std::string KU_ENGINGE_APP_ID = "com.vorn.client";
  static inline std::string PO_ENGINGE_APP_ID = "com.vorn.client.po";
  // Empty: the resource server's base address + "ClientAndroid.apk".
  static inline std::string NewAppDownLoadURL;

  static std::shared_ptr<CliendAnd> create(platform::Application& app);
  ~CliendAnd() override;

  static CliendAnd* instance() { return s_instance; }
  // How the engine starts (default: Engine::startup, with the connection's failed-first-connect
  // hook showing the login screen again) and how the phone-model report is sent (default: an
  // HTTP GET whose answer is ignored). Tests put their own in place.
  static void setEngineStart(EngineStart start);
  static void setReportSender(ReportSender sender);

  IGameEngineExtension& extension() const { return *m_extension; }
  platform::Application& application() const { return m_app; }
  std::string CurrResVersion = "v 0.0.0";
  void setResourceCached(std::set<std::string> paths);
  const std::string& phoneModel() const { return m_phoneModel; }
  bool engineStarted() const { return m_engineStarted; }
  const LoginPtr& login() const { return m_login; }

  void showLogin(bool showError = false);
  void clearLogin();

  // --- Rules, public for their tests
  // The descriptor id with its first ".debug" removed, matched against the two settings.
  static Edition editionOf(const std::string& descriptorId);
  // Every dot-separated part compared as a number (missing or non-numeric: 0).
  static bool appVersionAccepted(const std::string& version);

 private:
  explicit CliendAnd(platform::Application& app);

  void addedToStage();
  void initExtension();
  void checkVersoin();
  void initGame();
  void sendPoneModel();
  void onStatusHandler(platform::Event& event);
  void startup();

  static CliendAnd* s_instance;
  platform::Application& m_app;
  std::unique_ptr<IGameEngineExtension> m_extension;
  std::string m_phoneModel = "unKnow";
  LoginPtr m_login;
  platform::ListenerScope m_addedListener;
  platform::ListenerScope m_statusListener;
  bool m_engineStarted = false;
  platform::URLLoaderPtr m_report;
};

using CliendAndPtr = std::shared_ptr<CliendAnd>;

}  // namespace launcher
