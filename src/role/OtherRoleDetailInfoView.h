#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerInfoRequestEnum.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace items {
class BoxGrid;
}
namespace ui {
class Image;
}

namespace role {

class IRoleDetailInfo;

// The inspection of another player: the character panel in read mode, on its own layout
// instance, over the inspected-player data. It opens on the pets message of the player asked
// for, after that player's detail.
class OtherRoleDetailInfoView : public core::SubView {
 public:
  // Asks for the player and opens the panel when that player's pets arrive. The own GUID
  // opens the own panel; a GUID that is not 16 hex digits, or a purpose outside 0..2, sends
  // nothing.
  void lookup(const std::string& guid, int purpose = character::PlayerInfoRequestEnum::DEFAULT);
  // Opens the panel on the inspected data held now, loading the asset first when needed.
  void show() override;
  void close() override;
  // Stops following the pets message.
  void clear() override;
  // Run at each close; the panel never resets it.
  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }

  // Index -1 shows the player page, any other the page of the inspected pet with the GUID.
  void showRoleInfo(const std::string& guid, int index = -1);
  void ClickTeamRole(int type, const std::string& guid);
  void updateEquips();

  const std::shared_ptr<IRoleDetailInfo>& layout() const { return m_layout; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& grids() const { return m_grids; }
  const std::string& petId() const { return _petId; }

 private:
  void onNewPet();
  void render();
  void build();
  void updateTeam();

  std::shared_ptr<IRoleDetailInfo> m_layout;
  std::shared_ptr<ui::Image> m_figure;
  std::vector<std::shared_ptr<ui::Image>> m_pictures;
  std::vector<std::unique_ptr<items::BoxGrid>> m_grids;
  std::string _petId;
  // The player whose pets open the panel.
  std::string m_asked;
  std::function<void()> m_onClose;
  core::DataListener m_onNewPet{[this] { onNewPet(); }};
};

}  // namespace role
