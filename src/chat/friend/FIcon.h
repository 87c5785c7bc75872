#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace ui {
class Image;
}  // namespace ui

namespace chat {

// A head picture (symbol "IconBase" of the friend movie): the picture of the given address
// in `_Icon`, sized iconWidth × iconHeight.
class FIcon : public core::BaseSpritePane, public core::IContent {
 public:
  FIcon();

  // None clears the picture; an address of one character or none shows nothing.
  void getUrl(const std::optional<std::string>& url);
  void setIconWidth(double width);
  void setIconHeight(double height);
  const std::shared_ptr<ui::Image>& image() const { return m_image; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void configBaseUI() override;

 private:
  void fit();

  platform::DisplayObjectContainerPtr m_icon;
  std::shared_ptr<ui::Image> m_image;
  double m_iconWidth = 50;
  double m_iconHeight = 50;
};

}  // namespace chat
