#pragma once

#include <array>
#include <functional>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}

namespace crafting {

// The spirit-stone window, the symbol "Win" of the "PetStone" movie: the frame `_Win`, the tab
// buttons `_BtnMosaic` and `_BtnMix` (frame 2 for the tab shown) and a content layer above
// them that holds the layout of the tab shown.
class PetStone : public core::TitleWindow, public core::IContent {
 public:
  static constexpr int STATE_MOSAIC = 0;
  static constexpr int STATE_MIX = 1;

  PetStone();
  ~PetStone() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void setOnStateChange(std::function<void(int)> callback) {
    m_onStateChange = std::move(callback);
  }
  int state() const { return m_state; }
  // Marks the tab's button and reports the state, also for the tab shown.
  void setState(int state);
  // Replaces the tab layout in the content layer; none empties it.
  void setContent(const platform::DisplayObjectPtr& layout);
  const platform::SpritePtr& contentLayer() const { return m_layer; }
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void clear();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  int m_state = STATE_MOSAIC;
  std::array<platform::MovieClipPtr, 2> m_tabs;  // mosaic, merge
  platform::SpritePtr m_layer;
  shell::ITip* m_tip = nullptr;  // the run's hover tip, not owned
  std::function<void()> m_onClose;
  std::function<void(int)> m_onStateChange;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
