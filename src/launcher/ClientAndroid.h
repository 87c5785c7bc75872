#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher/CliendAnd.h"
#include "launcher/IGameEngineExtension.h"
#include "platform/core/ByteArray.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/movie/declarations.h"
#include "platform/net/declarations.h"
#include "platform/system/declarations.h"

namespace launcher {

// The installed launcher, the first object on the stage: brings the resource files up to date
// with the resource server's version list and patch lists, asks before updating the game
// movie, reads the game movie's assets and hands over to the game document.
//
// Runs on the resource cache's loop and storage (NativeOperator::setup comes first).
// "version.txt" records a new version only once every patch list has arrived and
// "resource.txt" is saved, so a failed update is tried again at the next start.
class ClientAndroid : public platform::Sprite {
 public:
  using DocumentFactory = std::function<CliendAndPtr()>;

  static constexpr const char* LOCAL_VERSION_FILE_NAME = "version.txt";
  static constexpr const char* LOCAL_RESOURCE_FILE_NAME = "resource.txt";
  static constexpr const char* VERSON_FILE_DIR = "version_1";
  // More patch lists than this between two versions fail the update instead.
  static constexpr std::int64_t MAX_PATCH_LISTS = 1000;
  static constexpr const char* NETWORK_ERROR = "网络异常!";
  static std::string APP_FILE_NAME();
  static std::string LAUNCHER_MOVIE();

  // `webServerUri` is the resource server's base address, ending in "/". The factory makes
  // the game document at the hand-over (default: CliendAnd::create).
  static std::shared_ptr<ClientAndroid> create(platform::Application& app, std::string webServerUri,
                                               DocumentFactory factory = {});
  ~ClientAndroid() override;

  // How the app ends (default: Application::exit(0)).
  void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }
  // How the back key asks whether to quit, run after the key press has gone through the
  // game's own key routing (default: the platform's native alert).
  void setQuitQuestion(std::function<void()> ask) { m_quitQuestion = std::move(ask); }

  const std::string& statusText() const { return m_status; }
  const std::string& currentVersion() const { return m_currentVersion; }
  const std::string& collectedResources() const { return m_collected; }
  // Resource paths of the lists that were refused (absolute, "..", backslash, NUL).
  const std::vector<std::string>& refusedPaths() const { return m_refused; }
  const CliendAndPtr& document() const { return m_document; }
  IGameEngineExtension* extension() const { return m_extension.get(); }

  // --- Rules, public for their tests
  struct VersionList {
    bool ok = false;
    std::string version;
    std::string resources;
  };
  // Not ok for a document that is not well-formed or holds a NUL, raw or as a reference.
  static VersionList readVersionList(const platform::ByteArray& bytes);
  // "version_<n>.xml" for every n strictly between the third parts of the two versions;
  // nothing when they are more than MAX_PATCH_LISTS apart.
  static std::optional<std::vector<std::string>> collectAllResource(const std::string& local,
                                                                    const std::string& remote);
  // The distinct entries of the stored list followed by the new ones, compared as whole
  // entries; empty entries are dropped and refused paths go to `refused`.
  static std::vector<std::string> mergeResources(const std::string& stored,
                                                 const std::string& collected,
                                                 std::vector<std::string>* refused = nullptr);

 private:
  ClientAndroid(platform::Application& app, std::string webServerUri, DocumentFactory factory);

  void initialize();
  void checkVersion();
  void updateFailed(const std::string& why);
  // The next tap anywhere on the stage runs again, once.
  void offerRetry(std::function<void()> again);
  void loadProgressScreen();
  void setStatus(const std::string& text);
  void checkAppVersionAndDownLoad(const platform::ByteArray& bytes);
  void loadNext();
  void cacheResource(const std::string& collected);
  void loadApp();
  void onAppBytes(const platform::ByteArray& bytes);
  void onAppLoaderProgress(std::uint64_t loaded, std::uint64_t total);
  void onAppLoaderComplete();
  void onAppFailed(const std::string& text);
  void handleKeys(platform::Event& event);
  std::string getVersion() const;
  bool setVersion(const std::string& version);
  void fetch(const std::string& path, std::function<void(const platform::ByteArray&)> done,
             std::function<void()> failed);

  platform::Application& m_app;
  std::string m_webServerUri;
  DocumentFactory m_factory;
  std::function<void()> m_exit;
  std::function<void()> m_quitQuestion;
  std::unique_ptr<IGameEngineExtension> m_extension;
  std::string m_status;
  std::string m_currentVersion = "0.0.0";
  std::string m_collected;
  std::deque<std::string> m_patchQueue;
  bool m_patchFailed = false;
  std::vector<std::string> m_refused;
  std::int32_t m_speed = 0;
  std::uint64_t m_lastBytes = 0;
  platform::URLLoaderPtr m_loader;
  platform::MovieLoaderPtr m_screenLoader;
  platform::DisplayObjectContainerPtr m_preloader;
  double m_barWidth = 0;
  platform::MovieLoaderPtr m_appLoader;
  platform::ListenerScope m_appListeners;
  platform::ListenerScope m_retryListener;
  platform::ListenerScope m_keyListener;
  platform::ListenerScope m_addedListener;
  CliendAndPtr m_document;
  // Outlives every callback it guards: late deliveries after destruction do nothing.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

using ClientAndroidPtr = std::shared_ptr<ClientAndroid>;

}  // namespace launcher
