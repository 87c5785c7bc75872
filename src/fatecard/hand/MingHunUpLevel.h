#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "fatecard/hand/MingPaiController.h"
#include "items/ItemInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class MCPageBox;
}
namespace shell {
class ITip;
class MovieEffect;
}  // namespace shell

namespace fatecard {

class MaJiang;

// The soul level-up window's body: symbol "Win" of its movie. The soul's tile and its
// attribute lines now and after the level-up, the soul power held against the need, one cost
// box (the bag's slot widget) in the place of each `_NeedObj` placeholder, and the button.
// Both souls and every cost box that holds an item show their item tip on hover.
class MingHunUpLevel : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "MingHunUpLevel";
  static constexpr int LINES = 3;
  static constexpr const char* SHORT = "FF0000";
  static constexpr const char* ENOUGH = "4DA24D";

  MingHunUpLevel();
  ~MingHunUpLevel() override;

  platform::DisplayObjectContainerPtr content() const { return _spriteInstance; }
  void onClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  // The hover-tip service for the souls' and the cost items' tips.
  void tip(shell::ITip* service);
  // Run with the last cost shown when the button is pressed.
  void onUpLevel(std::function<void(const MingPaiController::UpLevelCost&)> callback) {
    m_onUpLevel = std::move(callback);
  }
  void updateCurr(const MingPaiController::MingHunAttr& soul) { showSoul(soul, false); }
  void updateNext(const MingPaiController::MingHunAttr& soul) { showSoul(soul, true); }
  void updateCost(const MingPaiController::UpLevelCost& cost);
  // The top level: no button, the notice, every cost box locked and "--" as the need.
  void isTopLevel(bool top);
  // Plays the upgrade effect once over each soul's tile.
  void showUpgradeEffect();

  const std::vector<std::shared_ptr<items::MCPageBox>>& costBoxes() const { return m_boxes; }
  const platform::SpritePtr& lines() const { return m_lines; }
  // The holder of the current (0) or the next (1) soul's tile, and its upgrade effect.
  const platform::SpritePtr& soulHolder(int at) const { return m_holders[at]; }
  const std::shared_ptr<shell::MovieEffect>& upgradeEffect(int at) const { return m_effects[at]; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void showSoul(const MingPaiController::MingHunAttr& soul, bool next);
  void emptyBox(std::size_t at);
  // Registers a tip builder's sprite for the target, when a tip service is set.
  void showTip(const platform::DisplayObjectPtr& target, items::ItemInfo& info);
  void hideTip(const platform::DisplayObjectPtr& target);

  std::vector<std::shared_ptr<items::MCPageBox>> m_boxes;
  std::vector<platform::DisplayObjectContainerPtr> m_lineClips;
  platform::SpritePtr m_lines;
  platform::DisplayObjectContainerPtr m_places[2];  // `_McIcon`, `_McIconNext`
  platform::SpritePtr m_holders[2];
  std::shared_ptr<MaJiang> m_tiles[2];
  items::ItemInfo m_soulTips[2];
  std::vector<std::unique_ptr<items::ItemInfo>> m_boxTips;
  std::shared_ptr<shell::MovieEffect> m_effects[2];
  shell::ITip* m_tip = nullptr;  // the hover-tip service, lives for the run
  MingPaiController::UpLevelCost m_cost;
  std::function<void()> m_onClose;
  std::function<void(const MingPaiController::UpLevelCost&)> m_onUpLevel;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
