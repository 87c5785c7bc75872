#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/PlayerInfoRequestEnum.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace items {
class BoxGrid;
}
namespace scene {
class IFrameSprite;
}

namespace role {

class IRole;

// The older equipment window of another player, read only: the inspected player's attributes,
// head picture, standing figure and worn equipment on an instance of its own of the equipment
// window's layout.
class OtherPlayerView : public core::SubView {
 public:
  // Opens the window, loading its movies first when needed.
  void show() override;
  // Asks for the player and opens the window on the reply that names that player. The own
  // GUID opens the own equipment window; a GUID that is not 16 hex digits, or a purpose outside
  // 0..2, sends nothing.
  void lookup(const std::string& guid, int purpose = character::PlayerInfoRequestEnum::DEFAULT);
  void hide();
  void close() override { hide(); }
  void clear() override {}
  void updateEquips();
  // Opens the inspected player's pet window.
  void ShowRoleAttr();

  const std::shared_ptr<IRole>& layout() const { return m_layout; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& grids() const { return m_grids; }
  const std::shared_ptr<scene::IFrameSprite>& figure() const { return m_figure; }

  // The player asked for.
  std::string _playerId;

 private:
  void onDetail();
  void render();
  void build();

  std::shared_ptr<IRole> m_layout;
  std::shared_ptr<scene::IFrameSprite> m_figure;
  std::vector<std::unique_ptr<items::BoxGrid>> m_grids;
  core::DataListener m_onDetail{[this] { onDetail(); }};
};

}  // namespace role
