#pragma once

#include <string>
#include <vector>

#include "launcher/IGameEngineExtension.h"
#include "platform/core/ListenerScope.h"

namespace launcher {

// What both editions' bridges do; they differ only in the extension id they open.
class GameEngineExtension : public platform::EventDispatcher, public IGameEngineExtension {
 public:
  static constexpr const char* INIT_ENGINE = "init_engine";
  static constexpr const char* ALRET = "alert";
  static constexpr const char* NOTIFY = "notify";
  static constexpr const char* GET_USEID = "get_useid";
  static constexpr const char* LOGIN_EVENT = "LOGIN_EVENT";
  static constexpr const char* ALERT_EVENT = "ALERT_EVENT";
  static constexpr const char* EM_ALERT_YSE = "YES";
  static constexpr const char* EM_ALERT_NO = "NO";
  static constexpr std::size_t MAX_INIT_VALUES = 5;

  std::string initGame(const std::vector<ExtensionValue>& values) override;
  // The same defaults as the interface's.
  std::string alert(const std::string& title, const std::string& yesLabel = "确定",
                    const std::string& noLabel = "取消", AlertCallback callback = {}) override;
  std::string notify(const std::string& text) override;
  std::string getUserId() override;
  const ExtensionContextPtr& extContext() const override { return m_context; }

 protected:
  explicit GameEngineExtension(const std::string& extensionId);

 private:
  ExtensionContextPtr m_context;
  platform::ListenerScope m_alertListeners;  // one for each unanswered alert
};

}  // namespace launcher
