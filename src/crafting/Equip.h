#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/TitleWindow.h"
#include "crafting/IEquip.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class MovieEffect;
}

namespace crafting {

// The forge window, the symbol "Win" of "Equip": the frame `_Win`, the tab buttons
// `_BtnStrengthen1`, `_BtnUpLevel1` and `_BtnLingPo` (frame 2 for the tab shown, frame 1
// otherwise) and a content layer on top that holds the pane of the tab shown.
class Equip : public core::TitleWindow, public IEquip {
 public:
  static constexpr int STATE_STRENGTHEN = 0;
  static constexpr int STATE_UPLEVEL = 1;
  static constexpr int STATE_LINGPO = 2;

  Equip();
  ~Equip() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnStateChange(std::function<void(int)> callback) override {
    m_onStateChange = std::move(callback);
  }
  void setContent(const platform::DisplayObjectPtr& pane) override;
  void setState(int tab) override;
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void clear() override;
  int state() const override { return m_state; }
  void visibleUpLevelBtn(bool on) override;
  void showBtnUplevelEff(bool on) override;
  void visibleLingPoBtn(bool on) override;

  const platform::SpritePtr& contentLayer() const { return m_contentLayer; }
  platform::DisplayObjectPtr tabButton(int tab) const;
  const std::shared_ptr<shell::MovieEffect>& upLevelGlow() const { return m_glow; }
  shell::ITip* tip() const { return m_tip; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  int m_state = STATE_STRENGTHEN;
  platform::SpritePtr m_contentLayer;
  std::shared_ptr<shell::MovieEffect> m_glow;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  std::function<void(int)> m_onStateChange;
  shell::ITip* m_tip = nullptr;  // the hover-tip service, kept for the panes
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
