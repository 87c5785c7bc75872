#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "fatecard/hand/MingPaiController.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace items {
class MCPageBox;
}

namespace fatecard {

class MaJiang;

// The soul level-up window's body: symbol "Win" of its movie. The soul's tile and its
// attribute lines now and after the level-up, the soul power held against the need, one cost
// box (the bag's slot widget) in the place of each `_NeedObj` placeholder, and the button.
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
  // Run with the last cost shown when the button is pressed.
  void onUpLevel(std::function<void(const MingPaiController::UpLevelCost&)> callback) {
    m_onUpLevel = std::move(callback);
  }
  void updateCurr(const MingPaiController::MingHunAttr& soul) { showSoul(soul, false); }
  void updateNext(const MingPaiController::MingHunAttr& soul) { showSoul(soul, true); }
  void updateCost(const MingPaiController::UpLevelCost& cost);
  // The top level: no button, the notice, every cost box locked and "--" as the need.
  void isTopLevel(bool top);

  const std::vector<std::shared_ptr<items::MCPageBox>>& costBoxes() const { return m_boxes; }
  const platform::SpritePtr& lines() const { return m_lines; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void showSoul(const MingPaiController::MingHunAttr& soul, bool next);
  void emptyBox(items::MCPageBox& box);

  std::vector<std::shared_ptr<items::MCPageBox>> m_boxes;
  std::vector<platform::DisplayObjectContainerPtr> m_lineClips;
  platform::SpritePtr m_lines;
  platform::SpritePtr m_holders[2];
  std::shared_ptr<MaJiang> m_tiles[2];
  MingPaiController::UpLevelCost m_cost;
  std::function<void()> m_onClose;
  std::function<void(const MingPaiController::UpLevelCost&)> m_onUpLevel;
  platform::ListenerScope m_listeners;
};

}  // namespace fatecard
