#pragma once

#include <memory>

#include "core/mvc/window/PlaceholderView.h"

namespace character {
struct PlayerInfo;
}

namespace role {

// The head card of another player tapped in the scene: it opens for another player's record
// and asks that player's detail; no record or the own player closes it.
class OtherHeadView : public core::PlaceholderView {
 public:
  // Opens for _playerInfo, except while the escort road is open; closes for no record or the
  // own player.
  void show() override;

  std::shared_ptr<character::PlayerInfo> _playerInfo;
};

}  // namespace role
