#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace role {

// A square unit tile, the symbol "MCRoleIcon" of a movie ("RoleDetailInfo" by default): a
// picture with the focus ring `_Shine`, the battle mark `_take` and the on-hook mark `_hang`.
// It is tapped as a whole and always reports 56 × 56.
class MCRoleIcon : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr double SIZE = 56;
  static constexpr double ICON_INSET = 3;

  explicit MCRoleIcon(const std::string& assetName = "RoleDetailInfo");
  ~MCRoleIcon() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setFocus(bool on);
  void setTook(bool on);
  void setHang(bool on);
  // Replaces the held picture; none empties the tile.
  void setImage(const platform::DisplayObjectPtr& picture);
  platform::DisplayObjectPtr image() const;
  double width() const { return SIZE; }
  double height() const { return SIZE; }

  std::uint32_t id = 0;
  std::string guid;
  std::string iconName;

 protected:
  void configBaseUI() override;

 private:
  platform::SpritePtr m_holder;
  platform::DisplayObjectPtr m_shine;
  platform::DisplayObjectPtr m_take;
  platform::DisplayObjectPtr m_hang;
};

}  // namespace role
