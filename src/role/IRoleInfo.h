#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formation/DeployData.h"
#include "platform/display/declarations.h"
#include "role/PetInfoExt.h"

namespace character {
struct PlayerRoleInfo;
}
namespace shell {
class ITip;
}

namespace role {

// The pet window as its controllers reach it: the own pet window and the other player's,
// which sets read mode and only the close and selection callbacks.
class IRoleInfo {
 public:
  using Callback = std::function<void()>;
  using PetCallback = std::function<void(const std::string& petId)>;
  using DistributeCallback = std::function<void(const std::string& petId, Callback done)>;
  using IndexCallback = std::function<void(int index)>;
  // One listed pet: its GUID (`id`), pool index, name, head picture (`icon`) and whether it
  // stands in the active formation (`take`).
  using IconEntry = formation::DeployData::TeamEntry;

  virtual ~IRoleInfo() = default;

  virtual platform::DisplayObjectContainerPtr content() const = 0;
  virtual platform::SpritePtr bodyCanvas() const = 0;
  // Keeps the service, registers the record's tips and hands it to the holes.
  virtual void setTip(shell::ITip* tip) = 0;
  // Takes effect at the next updateOpenGridSize.
  virtual void setReadMode(bool on) = 0;
  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnRemove(PetCallback callback) = 0;
  virtual void setOnShow(PetCallback callback) = 0;
  virtual void setOnDistribute(DistributeCallback callback) = 0;
  virtual void setOnBatchDistribute(PointBox::OkCallback callback) = 0;
  virtual void setOnClean(RefreshBox::OkCallback callback) = 0;
  virtual void setOnShowRoleInfo(PetCallback callback) = 0;
  virtual void setOnShowMainRole(Callback callback) = 0;
  virtual void setOnOpenGrid(IndexCallback callback) = 0;
  virtual void focus(int tab) = 0;
  virtual void setGrowPointDistributeVisible(bool on) = 0;
  virtual void updateOpenGridSize(int count) = 0;
  // With selectFirst the first icon is selected first; null shows an empty record.
  virtual void updateRoleInfo(const character::PlayerRoleInfo* info, bool selectFirst = false) = 0;
  // The player's free points become the distribute dialog's maximum.
  virtual void updatGrowPoint(std::int32_t points) = 0;
  // Shows at most ten entries, one over each slot frame; the selection stays.
  virtual void updateRoleIconList(const std::vector<IconEntry>& entries) = 0;
  virtual void setOnUpLevelLingShi(PetInfoExt::UpLevelCallback callback) = 0;
  virtual void updateLingShiList(PetInfoExt::HoleMap holes) = 0;
  // Shows that pet's holes, five locked ones when the lists do not hold it.
  virtual void renderCurrPetLingShi(const std::string& petId) = 0;
  virtual void setOnGotoMosaic(Callback callback) = 0;
  // Whether the holes take the pointer and the mosaic button shows.
  virtual void enabeldHole(bool on) = 0;
};

}  // namespace role
