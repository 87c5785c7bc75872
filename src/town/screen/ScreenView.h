#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace town {

class MapViewBase;

// The root of the game screen: one container with the current scene view's layer at the bottom
// and the HUD's above it. It starts the scene engine and the first town entry, then remembers
// which scene view is current so that features reach the scene on screen.
class ScreenView : public core::SubView {
 public:
  ScreenView();
  ~ScreenView() override;

  const platform::SpritePtr& screenLayer() const { return m_container; }
  const platform::SpritePtr& content() const { return m_container; }
  // The current scene view; none before the first entry.
  const std::shared_ptr<MapViewBase>& currentMap() const { return m_currentMap; }
  // Clears the view that was current (also when it is the one given), makes the given one
  // current and puts its layer at the bottom of the screen.
  void currentMap(const std::shared_ptr<MapViewBase>& view);
  // Stops the own walk in the current scene; nothing before the first entry.
  void stopPlayerRun();

  // Builds the game screen, starts the scene engine and the four scene views and enters the
  // player's town; the game entry calls it once.
  void show() override;
  void close() override {}
  void clear() override {}

 private:
  platform::SpritePtr m_container;
  std::shared_ptr<MapViewBase> m_currentMap;
};

}  // namespace town
