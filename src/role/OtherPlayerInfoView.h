#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"

namespace scene {
class IFrameSprite;
}

namespace role {

class IRoleInfo;

// The older pet window of another player, read only: the inspected player's carried pets on an
// instance of its own of the pet window's layout, with the selected pet's record, holes and
// standing figure.
class OtherPlayerInfoView : public core::SubView {
 public:
  // Opens the window on the inspected data held now, loading its movies first when needed.
  void show() override;
  // Shows the inspected pet with that GUID; index 0 also selects the first icon.
  void showRoleInfo(const std::string& guid, int index = -1);
  void close() override;
  void clear() override {}

  const std::shared_ptr<IRoleInfo>& layout() const { return m_layout; }
  const std::shared_ptr<scene::IFrameSprite>& figure() const { return m_figure; }
  const std::string& pet() const { return m_pet; }

 private:
  void render();
  void build();

  std::shared_ptr<IRoleInfo> m_layout;
  std::shared_ptr<scene::IFrameSprite> m_figure;
  std::string m_pet;
};

}  // namespace role
