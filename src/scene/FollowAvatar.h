#pragma once

#include <optional>
#include <string>

#include "scene/FrameAvatar.h"

namespace scene {

// The partner figure that trails a player: it walks toward the leader in legs, stops short of
// them and waits while it is close.
class FollowAvatar : public FrameAvatar {
 public:
  // Milliseconds of travel per pixel (about 294 pixels a second).
  static constexpr double MS_PER_PIXEL = 3.4;
  // Legs shorter than this many milliseconds are not walked.
  static constexpr int MIN_LEG_MS = 400;
  static constexpr int CLOSE_SQUARED = 3000;
  static constexpr int CLOSE_WAIT_MS = 200;

  void init(const std::string& name, const std::string& sign);
  void gensuiMoveTo(int aimX, int aimY, int leaderX, int leaderY);
  void pass(int ms) override;
  // Sorts as if it stood 5 pixels higher, behind a figure of its own row.
  int d() const override;

  int waitTime = 0;
  struct Aim {
    int x, y;
  };
  std::optional<Aim> moveList;
};

}  // namespace scene
