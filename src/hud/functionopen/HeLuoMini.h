#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace progress {
struct HeLuoInfo;
}
namespace shell {
class ITip;
class MovieEffect;
}  // namespace shell

namespace hud {

// The goal chain's small foldable panel over the symbol `HeLuo` of the movie "ToolBar": the
// current goal's title and text in the goal box `_mc`, coloured by its status, with a looping
// highlight while it can be claimed; `_Btn` folds the box and `_Arrow` shows which way.
class HeLuoMini : public core::BaseSpritePane, public core::IContent {
 public:
  // The highlight's place and scale in the box.
  static constexpr double FLASH_X = 100;
  static constexpr double FLASH_Y = 8;
  static constexpr double FLASH_SCALE_X = 2.6;
  static constexpr double FLASH_SCALE_Y = 0.6;

  HeLuoMini();
  ~HeLuoMini() override;

  // Shows the goal; once every goal is claimed the whole panel hides.
  void update(const progress::HeLuoInfo& info);
  // Called when the goal box is tapped.
  void onShow(std::function<void()> callback) { m_onShow = std::move(callback); }
  // Sets the hover-tip service and the hover texts.
  void tip(shell::ITip* tip);
  void flashBtn(bool on);

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  const std::shared_ptr<shell::MovieEffect>& flash() const { return m_flash; }

 protected:
  void configBaseUI() override;

 private:
  void toggle();
  void updateButtonTip();

  platform::SpritePtr m_box;
  platform::MovieClipPtr m_arrow;
  platform::DisplayObjectPtr m_btn;
  std::function<void()> m_onShow;
  shell::ITip* m_tip = nullptr;  // the run's hover-tip service, not owned
  std::shared_ptr<shell::MovieEffect> m_flash;
  platform::ListenerScope m_listeners;
};

}  // namespace hud
