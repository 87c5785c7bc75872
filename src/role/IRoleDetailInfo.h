#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"
#include "role/PetInfoExt.h"

namespace character {
struct PlayerRoleInfo;
}
namespace items {
class IBox;
}
namespace shell {
class ITip;
}

namespace role {

// One unit of the panel's team strip: kind 0 the player, 1 a pet.
struct RoleTeamEntry {
  int type = 0;
  std::string guid;
  std::string name;
  std::int64_t level = 0;
  bool battlestate = false;
};

// The character panel as its controllers reach it: the own panel and the inspection of
// another player, which leaves the editing callbacks unset.
class IRoleDetailInfo : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using PetCallback = std::function<void(const std::string& petId)>;
  using DistributeCallback = std::function<void(const std::string& petId, Callback done)>;
  using TeamCallback = std::function<void(int type, const std::string& guid)>;
  using IndexCallback = std::function<void(int index)>;

  virtual void setTip(shell::ITip* tip) = 0;
  virtual void setOnClose(Callback callback) = 0;
  virtual void setReadMode(bool on) = 0;
  virtual void setOnRemove(PetCallback callback) = 0;
  virtual void setOnShow(PetCallback callback) = 0;
  virtual void setOnDistribute(DistributeCallback callback) = 0;
  virtual void setOnBatchDistribute(PointBox::OkCallback callback) = 0;
  virtual void setOnClean(RefreshBox::OkCallback callback) = 0;
  virtual void setOnShowRoleInfo(TeamCallback callback) = 0;
  // Set before setOnClickTeamRole, which hands it to the strip items.
  virtual void setOnOpenGrid(IndexCallback callback) = 0;
  virtual void setGrowPointDistributeVisible(bool on) = 0;
  virtual void setOnUpLevelLingShi(PetInfoExt::UpLevelCallback callback) = 0;
  virtual void setOnGotoMosaic(Callback callback) = 0;
  virtual std::vector<std::shared_ptr<items::IBox>> boxList() const = 0;
  virtual platform::SpritePtr bodyCanvas() const = 0;
  virtual void updateOpenGridSize(int count) = 0;
  virtual void updatGrowPoint(std::int32_t points) = 0;
  virtual void updateRoleIconList(const std::vector<RoleTeamEntry>& entries) = 0;
  // The player page (showDefault) or the pet page with the record.
  virtual void updateRoleInfo(const character::PlayerRoleInfo* info, bool showDefault = true) = 0;
  virtual void updateLingShiList(PetInfoExt::HoleMap holes) = 0;
  virtual void renderCurrPetLingShi(const std::string& petId) = 0;
  virtual void enabeldHole(bool on) = 0;
  virtual void visibleBtnMosaic(bool on) = 0;
  virtual void setOnClickTeamRole(TeamCallback callback) = 0;
  // Fills the strip (entry i with picture i) and shows it.
  virtual void updateTeams(const std::vector<platform::DisplayObjectPtr>& pictures,
                           const std::vector<RoleTeamEntry>& entries) = 0;
  virtual void setOnPetFly(PetCallback callback) = 0;
  virtual void updatePetFlyLeftFreeNum(int count) = 0;
  virtual void updatePetFlyLeftNum(int count) = 0;
  virtual void setCanUsePetFly(bool on) = 0;
  virtual void selectIcon(int index, bool withShowInfo = true) = 0;
  // Whether the pet page is what the panel shows.
  virtual bool petPageShown() const = 0;
};

}  // namespace role
