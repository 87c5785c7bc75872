#include "role/OtherHeadView.h"

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerInfoRequestEnum.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "escort/TakeBibleRoadView.h"

namespace role {

void OtherHeadView::show() {
  if (!_playerInfo || _playerInfo->id == _ctrl->playerCtrl()->playerId()) {
    close();
    return;
  }
  if (_view->takeBibleRoad()->inStage()) return;
  PlaceholderView::show();
  _data->call(character::Mod_Player::Get_OtherPlayer_Detail, {},
              {_playerInfo->id, character::PlayerInfoRequestEnum::DEFAULT});
}

}  // namespace role

namespace core {

std::shared_ptr<role::OtherHeadView> View::otherHead() {
  return createObject<role::OtherHeadView>();
}

}  // namespace core
