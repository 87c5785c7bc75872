#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"
#include "role/PetOperations.h"

namespace items {
class BoxGrid;
class IBoxUpdateUI;
}  // namespace items
namespace ui {
class Image;
}

namespace role {

class IRoleDetailInfo;

// The own character panel: the team strip, the player page and the pet page over the models
// the client already holds. It answers the panel's gestures with checks, confirmations and
// requests, and redraws from the server's pushes.
class RoleDetailInfoView : public core::SubView {
 public:
  static constexpr const char* ASSET = "RoleDetailInfo";
  static constexpr int PET_INIT_SIZE = 6;
  // The slot-purchase kind of OpenBox for carried pets.
  static constexpr int PET_BOX_KIND = 6;

  // Opens the panel, or rebuilds it when open.
  void show() override;
  void close() override;
  void clear() override {}
  // With true marks a default pet for the next build; with false chooses it now.
  void selectDefaultPet(bool delay);

  // The price in ingots of the carried-pet slots up to the strip item `index`, with
  // `owned` slots held.
  static int openGridPrice(int index, int owned);
  const std::shared_ptr<IRoleDetailInfo>& layout() const { return m_layout; }
  const std::vector<std::unique_ptr<items::BoxGrid>>& grids() const { return m_grids; }
  const std::string& petId() const { return _petId; }

  bool canUsePetFly = false;
  // Sends a line of parts to the chat, which joins them with "_"; the pet page's show button
  // hands it the pet's link. Unset, the button does nothing.
  std::function<void(const std::vector<std::string>& parts)> showMsg;

 private:
  void render();
  void build();
  void buildGrids();
  void updateTeam();
  void showRoleInfo(const std::string& guid, int index = -1);
  void ClickTeamRole(int type, const std::string& guid);
  void updateCurrentRole();
  void updateEquips();
  // The slot's upgrade button opens the forge's upgrade tab on the slot's item.
  void upgradeInForge(const items::BoxGrid& grid);
  static std::shared_ptr<items::IBoxUpdateUI> upgradeOf(const items::BoxGrid& grid);
  void updateGrowPoint();
  void distribute(const std::string& guid, const std::function<void()>& done);
  void batchDistribute(const std::string& guid, int points);
  void clean(const std::string& guid, int option, const std::string& question);
  void addPetLink(const std::string& guid);
  void updateOpenGrids();
  void openGrid(int index);
  void updatePetFlyInfo();
  void onPetFly(const std::string& guid);
  void sendPetFly(const std::string& guid);
  void afterRelease();
  PetOperations operations() const;

  std::shared_ptr<IRoleDetailInfo> m_layout;
  std::shared_ptr<ui::Image> m_figure;
  std::vector<std::shared_ptr<ui::Image>> m_pictures;
  std::vector<std::unique_ptr<items::BoxGrid>> m_grids;
  std::string _petId;
  bool m_defaultPetPending = false;
  core::DataListener m_onPetDelete;
  core::DataListener m_onPlayerDetail;
  core::DataListener m_onPetUpdate;
  core::DataListener m_onNewPet;
  core::DataListener m_onFlyCount;
  core::DataListener m_equipRefresh;
};

}  // namespace role
