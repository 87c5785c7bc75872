#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/tween/Tween.h"

namespace launcher {
class File;
}
namespace platform {
class Timer;
}

namespace hud {

// The HUD's row of open feature buttons over the symbol `FunctionBar` of the movie "ToolBar":
// the open buttons stand right-aligned on the slots of the placed buttons, in bar order, and
// a newly opened one flies in (a light to its place, a burst, the row gathering there and
// spreading out with the new button fading in). One animation plays at a time: a show that
// comes while one runs waits for it, in order.
class FunctionBar : public core::BaseSpritePane, public core::IContent {
 public:
  using Names = std::vector<std::string>;
  static constexpr int SLOTS = 12;
  // The effect movie of the light and the burst, below the add-on folder.
  static constexpr const char* EFFECT_MOVIE = "function_bar_effect";

  FunctionBar();
  ~FunctionBar() override;

  // Lays out the shown list; when the new list is longer, animates its added button in and
  // calls onEnd at the end. Equal lists call nothing.
  void show(const Names& shown, const Names& added);
  void onEnd(std::function<void()> callback) { m_onEnd = std::move(callback); }
  // The stage point of (slot x, 47) of the named button as laid out last; (0, 0) when it is
  // not laid out.
  platform::Point getPointByType(const std::string& name) const;

  // The bag-full and crop-mature badges, on top of the bar beside the Pack and Farm buttons.
  void addPackFull();
  void removePackFull();
  void updatePackMsgXY();
  void addCropFull();
  void removeCropFull();
  void updateCropMatureXY();

  platform::DisplayObjectContainerPtr content() const override;
  bool animating() const { return m_animating; }
  // The x of slot k (0: the rightmost).
  double slot(int k) const { return m_placedX[static_cast<std::size_t>(SLOTS - 1 - k)]; }
  const platform::MovieClipPtr& light() const { return m_light; }
  const platform::MovieClipPtr& burst() const { return m_burst; }
  const platform::DisplayObjectPtr& packMsg() const { return m_packMsg; }
  const platform::DisplayObjectPtr& cropMatureMark() const { return m_cropMature; }

 protected:
  void configBaseUI() override;

 private:
  struct Entry {
    std::string name;
    platform::DisplayObjectPtr button;
    double x;
  };

  platform::DisplayObjectPtr button(const std::string& name) const;
  void layOut(const Names& names);
  void withEffect(std::function<void(bool loaded)> next);
  void fly();
  void gather();
  void spread();
  void finish();
  // Shows the added button whole on its slot, for an effect movie that failed to load.
  void finishWithoutEffect();
  void runPending();
  void placeBadge(const std::string& badge, const std::string& beside);

  std::array<double, SLOTS> m_placedX{};  // by bar position
  Names m_btnShow;
  Names m_btnAdd;
  std::vector<Entry> m_btnShowArray;
  platform::DisplayObjectPtr m_newButton;
  double m_strX = 0;
  double m_strY = 0;
  platform::MovieClipPtr m_light;
  platform::MovieClipPtr m_burst;
  std::shared_ptr<launcher::File> m_effectFile;
  bool m_effectFailed = false;
  std::vector<std::function<void(bool)>> m_effectWaiting;
  std::unique_ptr<platform::Timer> m_fadeTimer;
  std::vector<platform::TweenPtr> m_tweens;
  std::function<void()> m_onEnd;
  bool m_animating = false;
  std::deque<std::pair<Names, Names>> m_pending;
  platform::DisplayObjectPtr m_packMsg;
  platform::DisplayObjectPtr m_cropMature;
  platform::ListenerScope m_arrival;
  platform::ListenerScope m_animation;  // the tweens' and the burst's listeners of one play
};

}  // namespace hud
