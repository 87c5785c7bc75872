#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class MovieClip;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell

namespace escort::ready {

// The escort preparation window's display (symbol "TakeBibleReady"): the five role pictures
// with the current one lit, the escort's length and reward at the player's level, and the
// refresh, refresh-to-top and start buttons.
class TakeBibleReady : public core::TitleWindow, public core::IContent {
 public:
  static constexpr const char* ASSET = "TakeBibleReady";
  static constexpr int ROLES = 5;

  TakeBibleReady();
  ~TakeBibleReady() override;

  // The level is read anew whenever the pointer enters a picture.
  void tip(shell::ITip* tip, std::function<int()> level);
  void onClose(std::function<void()> fn) { m_onClose = std::move(fn); }
  void init();
  void onRefreshAngel(std::function<void()> fn) { m_onRefreshAngel = std::move(fn); }
  void onStartEscort(std::function<void()> fn) { m_onStartEscort = std::move(fn); }
  void onRefreshTop(std::function<void()> fn) { m_onRefreshTop = std::move(fn); }
  // Shows a role: its pictures lit, its length, reward and name.
  void currentRole(int roleId);
  int currentRole() const { return m_role; }
  // Every picture goes dark, as while a refresh is under way.
  void darkenAll();
  void visiableRefreshBtn(bool shown);
  void clear();

  // The frame each role picture shows, by role id 1 to 5.
  int pictureFrame(int roleId) const;
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void configBaseUI() override;

 private:
  void light(int roleId);
  void setRoleTip(int roleId);

  std::array<std::shared_ptr<platform::MovieClip>, ROLES> m_pictures;
  platform::TextFieldPtr _EscortTime;
  platform::TextFieldPtr _MoneyReward;
  platform::TextFieldPtr _RepReward;
  platform::TextFieldPtr _CurrentRole;
  platform::DisplayObjectPtr _RefreshAngel;
  platform::DisplayObjectPtr _StartEscort;
  platform::DisplayObjectPtr _BtnRefreshTop;
  platform::DisplayObjectPtr m_close;
  int m_role = 1;
  shell::ITip* m_tip = nullptr;  // the hover-tip service, lives for the run
  std::function<int()> m_level;
  std::function<void()> m_onClose;
  std::function<void()> m_onRefreshAngel;
  std::function<void()> m_onStartEscort;
  std::function<void()> m_onRefreshTop;
  platform::ListenerScope m_listeners;
};

}  // namespace escort::ready
