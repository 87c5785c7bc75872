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

namespace formation::dantiao {

// An icon of the line-up window: a picture holder over the symbol's children, the frame
// `_border` and `_back`, and the grey of a lock. It shows the hand cursor, takes double
// clicks and keeps its children out of pointer events.
class IconBase : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "DanTiaoConfig";

  explicit IconBase(std::string symbol);
  ~IconBase() override;

  const std::optional<std::string>& iconUrl() const { return _iconUrl; }
  // A new address replaces the picture, none removes it, the same address changes nothing.
  void setIconUrl(const std::optional<std::string>& url);
  bool lock() const { return _lock; }
  // Greys the icon or takes the grey away, on a change only.
  void setLock(bool on);
  void setFrameVisible(bool on);
  bool frameVisible() const;
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  virtual void clear();

 protected:
  void build();
  void configBaseUI() override;
  // The new picture has just gone into the holder.
  virtual void pictureAdded(ui::Image&) {}

  platform::SpritePtr _Icon;
  std::optional<std::string> _iconUrl;
  bool _lock = false;
  platform::DisplayObjectPtr _border;
  platform::DisplayObjectPtr _back;

 private:
  std::string m_symbol;
};

}  // namespace formation::dantiao
