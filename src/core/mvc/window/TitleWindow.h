#pragma once

#include <optional>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/Rectangle.h"

namespace core {

// Base of window layouts: the instance is scaled to the screen and close events stop here.
class TitleWindow : public BaseSpritePane {
 public:
  static constexpr int DRAG_HEIGHT = 44;

  const std::optional<platform::Rectangle>& dragRect() const { return m_dragRect; }
  void setDragRect(std::optional<platform::Rectangle> rect) { m_dragRect = std::move(rect); }
  // Windows never move by dragging; these drive nothing.
  void setDragable(bool) {}
  void setUseBound(bool on) { m_useBound = on; }
  bool useBound() const { return m_useBound; }

 protected:
  void setSpriteInstance(const std::string& className, const std::string& assetName = "") override;
  void configBaseUI() override;
  virtual void onCloseHandler(platform::Event& event);

 private:
  std::optional<platform::Rectangle> m_dragRect;
  bool m_useBound = true;
};

}  // namespace core
