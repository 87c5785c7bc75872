#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace town {

class MapViewBase;

// The game screen: one container in the content layer with the current scene view at the
// bottom and the HUD above it.
class ScreenView : public core::SubView {
 public:
  // Builds the game screen once: the container into the content layer, the HUD into it.
  void show() override;
  void close() override {}
  void clear() override {}

  const platform::SpritePtr& content() const { return m_screen; }
  // The current scene view; none before the first entry.
  const std::shared_ptr<MapViewBase>& currentMap() const { return m_currentMap; }
  void currentMap(std::shared_ptr<MapViewBase> map) { m_currentMap = std::move(map); }

 private:
  platform::SpritePtr m_screen;
  std::shared_ptr<MapViewBase> m_currentMap;
};

}  // namespace town
