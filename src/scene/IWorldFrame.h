#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/declarations.h"

namespace character {
struct PlayerInfo;
}

namespace scene {

// A player's figure on a board of town buttons: the world map's marker, the dice board's piece.
class IWorldFrame {
 public:
  virtual ~IWorldFrame() = default;

  // The figure as a display object.
  virtual platform::DisplayObjectPtr content() = 0;
  // Advances the animation and any glide by the elapsed milliseconds.
  virtual void pass(int ms) = 0;
  virtual void move(int x, int y) = 0;
  // Glides to the point; speed 0 takes the figure's own.
  virtual void moveTo(double x, double y, int speed = 0) = 0;
  // 1 faces right, -1 left.
  virtual int direction() const = 0;
  virtual void setDirection(int direction) = 0;
  // Shows that strip action, the current one when none is given.
  virtual void updateBodyUrl(std::optional<std::string> action = std::nullopt,
                             bool cache = true) = 0;
  // Takes name, GUID and sign from the record and stands.
  virtual void playerInfo(std::shared_ptr<character::PlayerInfo> record) = 0;
};

}  // namespace scene
