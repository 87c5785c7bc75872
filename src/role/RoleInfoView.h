#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/protocols/DataUtils.h"
#include "role/PetOperations.h"
#include "role/PetWindow.h"

namespace scene {
class IFrameSprite;
}

namespace role {

class IRoleInfo;

// The older pet window of the own player: the carried pets as icons over ten slots, the
// selected pet's record, stone holes and standing figure, and the pet operations the character
// panel offers. Its listeners stay for the run, so the layout follows the pushes while closed.
class RoleInfoView : public PetWindow {
 public:
  void hide() { close(); }
  void clear() override {}
  // Opens the equipment window, which takes this window's place.
  void showMainRole();
  // Shows the own pet's record, holes and figure; index 0 also selects the first icon.
  void showRoleInfo(const std::string& guid, int index = -1);
  void openGrid(int index);
  void addPetLink(const std::string& guid);

  const std::shared_ptr<IRoleInfo>& layout() const { return _iroleInfo; }
  const std::shared_ptr<scene::IFrameSprite>& avatar() const { return _avatar; }

  // Set by the equipment window before it shows this one; the window shows the own pets
  // whatever it holds.
  std::string _playerId = core::DataUtils::GUID_INVALID;
  // Takes a chat link's parts to the chat window.
  std::function<void(const std::vector<std::string>& parts)> showMsg;

 private:
  void render() override;
  void build();
  void updateIconList();
  void updateGrowPoint();
  void updateOpenGrids();
  void updateCurrentRole();
  void updateLingShiList();
  void checkLingShiCanUse();
  PetOperations operations() const;

  std::shared_ptr<IRoleInfo> _iroleInfo;
  std::shared_ptr<scene::IFrameSprite> _avatar;
  std::string m_petId;
  core::DataListener m_onPetDelete;
  core::DataListener m_onPlayerDetail;
  core::DataListener m_onPetUpdate;
  core::DataListener m_onNewPet;
  core::DataListener m_onStones;
};

}  // namespace role
