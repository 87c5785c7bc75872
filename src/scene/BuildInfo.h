#pragma once

#include <string>

namespace scene {

// A building of a town as the scene configuration gives it (design units); toX, toY is the
// point the player walks to.
struct BuildInfo {
  int id = 0;
  int x = 0;
  int y = 0;
  int nx = 0;
  int ny = 0;
  int toX = 0;
  int toY = 0;
  // The picture's address with its version query; "" when the configuration named a refused one.
  std::string url;
  bool defaultVisible = true;
  bool hasMouse = true;
};

}  // namespace scene
