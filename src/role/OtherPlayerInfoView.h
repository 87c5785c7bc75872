#pragma once

#include <memory>
#include <string>

#include "role/PetWindow.h"

namespace scene {
class IFrameSprite;
}

namespace role {

class IRoleInfo;

// The older pet window of another player, read only: the inspected player's carried pets on an
// instance of its own of the pet window's layout, with the selected pet's record, holes and
// standing figure.
class OtherPlayerInfoView : public PetWindow {
 public:
  // Shows the inspected pet with that GUID; index 0 also selects the first icon.
  void showRoleInfo(const std::string& guid, int index = -1);
  void clear() override {}

  const std::shared_ptr<IRoleInfo>& layout() const { return m_layout; }
  const std::shared_ptr<scene::IFrameSprite>& figure() const { return m_figure; }
  const std::string& pet() const { return m_pet; }

 private:
  // Draws the inspected data held now.
  void render() override;
  void build();

  std::shared_ptr<IRoleInfo> m_layout;
  std::shared_ptr<scene::IFrameSprite> m_figure;
  std::string m_pet;
};

}  // namespace role
