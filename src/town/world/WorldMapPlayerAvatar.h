/*
 * Lets a scene player figure be driven through IWorldFrame. Apart from content(), which hands out
 * the figure itself, the inline overrides forward to MapPlayerAvatar, and playerInfo() fills in
 * the player's record.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "scene/IWorldFrame.h"
#include "scene/MapPlayerAvatar.h"

namespace town {

// The player's marker on the world map: a player figure outside any scene.
class WorldMapPlayerAvatar : public scene::MapPlayerAvatar, public scene::IWorldFrame {
 public:
  WorldMapPlayerAvatar();

  // Needs a shared_ptr that already owns the figure; Map::worldFrame() provides one.
  platform::DisplayObjectPtr content() override { return shared_from_this(); }
  // The base class is named in these forwards because a plain call would find this override again
  // and recurse without end.
  void pass(int ms) override { MapPlayerAvatar::pass(ms); }
  void move(int x, int y) override { MapPlayerAvatar::move(x, y); }
  void moveTo(double x, double y, int speed = 0) override { MapPlayerAvatar::moveTo(x, y, speed); }
  int direction() const override { return MapPlayerAvatar::direction(); }
  void setDirection(int direction) override { MapPlayerAvatar::setDirection(direction); }
  void updateBodyUrl(std::optional<std::string> action = std::nullopt, bool cache = true) override {
    MapPlayerAvatar::updateBodyUrl(std::move(action), cache);
  }
  void playerInfo(std::shared_ptr<character::PlayerInfo> record) override;
};

}  // namespace town
