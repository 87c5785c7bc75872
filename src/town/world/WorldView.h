#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"

namespace scene {
class IWorldFrame;
}

namespace town {

class World;

// The world map: the towns open at the player's level and the player's marker on the current
// one (the last town while in the family city). A tap on another town runs the marker there;
// on arrival the window closes and that town is entered, a world-boss town through the boss
// scene. The marker lives for the run and moves from layout to layout.
class WorldView : public core::SubView {
 public:
  void show() override;
  void close() override;
  void clear() override {}
  // Travels from one town to another without a tap; the family city is entered at once.
  void autoEnterTown(int startTownId, int targetTownId);

  const std::shared_ptr<World>& layout() const { return m_layout; }
  const std::shared_ptr<scene::IWorldFrame>& figure() const { return m_figure; }

 private:
  void build();
  void arrived(const std::string& sign);

  std::shared_ptr<World> m_layout;
  std::shared_ptr<scene::IWorldFrame> m_figure;
  // (from, to) signs of an automatic travel; only the first pair is used.
  std::vector<std::string> m_route;
};

}  // namespace town
