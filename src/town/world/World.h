#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"

namespace scene {
class IWorldFrame;
}

namespace town {

// The world map's layout: the "World" symbol with one button per town of TownType::TOWN_LIST
// and the player's marker, which runs from button to button. Distances are units of the town
// layer, before the screen scale.
class World : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "World";
  // The marker's step per frame, and the distance below which it has arrived.
  static constexpr double STEP = 5;
  static constexpr double ARRIVED_BELOW = 30;
  // The figure's animation advances this much per frame.
  static constexpr int FRAME_MS = 30;

  World();
  ~World() override;

  platform::SpritePtr content() const { return _spriteInstance; }
  // (sign) when the marker reaches a town, or at once for a tap on the town it stands on.
  void onArrived(std::function<void(const std::string&)> callback) {
    m_onArrived = std::move(callback);
  }
  void onClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  // The town the marker stands on; a sign without a button leaves the marker where it is.
  void defaultTown(const std::string& sign);
  // Shows these towns (and always the first one) with their highlight, plainly.
  void townOpen(const std::vector<std::string>& signs);
  // These towns take taps with a hand cursor and show their open look.
  void townAllowed(const std::vector<std::string>& signs);
  // Travels along a route of (from, to) when the marker stands on its first town.
  void autoTown(const std::vector<std::string>& route);
  // Puts the figure into the marker, standing and facing right, and starts the frame work.
  void updatePlayerPosition(const std::shared_ptr<scene::IWorldFrame>& figure);
  // Ends a travel without arriving.
  void clear() { m_moving = false; }
  // Takes the figure out and drops the handlers; ignored while travelling.
  void close();

  bool isMoving() const { return m_moving; }
  const std::string& currentTown() const { return m_defaultTown; }
  platform::DisplayObjectPtr townButton(const std::string& sign) const;
  platform::DisplayObjectPtr marker() const { return m_marker; }

 protected:
  void configBaseUI() override;

 private:
  void tapped(const std::string& sign);
  void travelTo(const std::string& sign);
  void startFrames();
  void frame();
  void closePressed();

  platform::DisplayObjectContainerPtr m_towns;
  platform::DisplayObjectContainerPtr m_marker;
  std::string m_defaultTown;
  std::string m_endTown;
  bool m_moving = false;
  std::vector<std::shared_ptr<scene::IWorldFrame>> m_figures;
  platform::Point m_previous;
  std::optional<double> m_distance;
  std::function<void(const std::string&)> m_onArrived;
  std::function<void()> m_onClose;
  platform::ListenerScope m_buttons;
  platform::ListenerScope m_frames;
};

}  // namespace town
