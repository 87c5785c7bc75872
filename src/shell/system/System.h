#pragma once

#include <map>
#include <string>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "shell/system/ISystem.h"

namespace shell {

// The system menu: the symbol "Win" of the "System" movie with one button per entry. An entry
// named N is the child "_" + N, and a tap on it runs the callback set for N.
class System : public core::TitleWindow, public ISystem {
 public:
  // The entries in their fixed order.
  static const char* const ENTRIES[5];

  System();

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnRank(Callback callback) override { m_callbacks["Rank"] = std::move(callback); }
  void setOnSendBug(Callback callback) override { m_callbacks["SendBug"] = std::move(callback); }
  void setOnVip(Callback callback) override { m_callbacks["Vip"] = std::move(callback); }
  void setOnSetting(Callback callback) override { m_callbacks["Setting"] = std::move(callback); }
  void setOnExit(Callback callback) override { m_callbacks["Exit"] = std::move(callback); }
  void clear() override { baseClear(); }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void run(const std::string& entry);

  std::map<std::string, Callback> m_callbacks;
  Callback m_onClose;
  platform::ListenerScope m_listeners;
};

}  // namespace shell
