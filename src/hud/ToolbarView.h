#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace items {
class ItemBase;
class ItemInfo;
}  // namespace items

namespace hud {

class FunctionBar;

// The HUD.
class ToolbarView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  // Asks the server to mute (true) or unmute the player's sound; the local sound follows the
  // server's echo, not this call.
  void soundMute(bool mute);
  // The HUD's display container.
  const platform::SpritePtr& content();
  // The layer of the queue link labels, inside the HUD's container.
  const platform::SpritePtr& functionLinkLayer();
  // Lays out the screen-wide views again for the current stage size.
  void reposition();
  // The practice action: below the practice level a tip; seated, the player stands up;
  // walking, a tip; otherwise the server is asked to start practising.
  void onPractice();
  // The bag-full and crop-ripe marks of the HUD.
  void packageFull(bool value) { m_packageFull = value; }
  bool packageFull() const { return m_packageFull; }
  void cropMature(bool value) { m_cropMature = value; }
  bool cropMature() const { return m_cropMature; }
  // Pins the item's tooltip with the click hint of that grid type (none for -1) and one
  // option button per label.
  void clickToShowItem(const std::shared_ptr<items::ItemBase>& item, int gridType = -1,
                       const std::optional<std::vector<std::string>>& options = std::nullopt,
                       std::function<void(const std::string&)> handler = {});

  // --- Function unlocks (ToolbarViewFunctionOpen.cpp)
  // The first unlock pass, once per run at the first level that is not 0: the bar buttons of
  // the unlocks reached open without animation (Deploy when the next formation list finds a
  // formation), the other unlocks are switched on, and the bar is drawn.
  void updateFunctionOpen(int level);
  // Plays the next queued bar unlock; the bar's end of animation plays the one after.
  void triggerOpenFunction();
  // Lays out the shown names on the function bar and animates the added one in.
  void newFunctionBar(const std::vector<std::string>& shown, const std::vector<std::string>& added);
  // The function bar in the HUD, made once the toolbar movie is loaded; null before.
  const std::shared_ptr<FunctionBar>& functionBar();
  void functionBarVisible(bool visible) { m_functionBarVisible = visible; }
  bool functionBarVisible() const { return m_functionBarVisible; }
  void powerVisible(bool visible) { m_powerVisible = visible; }
  bool powerVisible() const { return m_powerVisible; }
  void lifePoolVisible(bool visible) { m_lifePoolVisible = visible; }

 private:
  platform::SpritePtr m_content;
  platform::SpritePtr m_functionLinkLayer;
  bool m_packageFull = false;
  bool m_cropMature = false;
  std::shared_ptr<items::ItemInfo> m_itemTipInfo;  // the pinned tip's builder
  std::shared_ptr<FunctionBar> m_functionBar;
  bool m_functionOpenSwept = false;
  core::DataListener m_deployListWaiter;  // the unlock pass's one wait for the formation list
  bool m_functionBarVisible = true;
  bool m_powerVisible = false;
  bool m_lifePoolVisible = false;
};

}  // namespace hud
