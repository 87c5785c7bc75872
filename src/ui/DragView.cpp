/*
 * Lends out the shared drag object and wires its presses to the popup layer on the first call that
 * finds a structure.
 */
#include "ui/DragView.h"

#include <memory>

#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/Drag.h"

namespace ui {

IDrag& DragView::drag() {
  IDrag& drag = Drag::getInstance();
  if (!m_wired && _structure != nullptr) {
    m_wired = true;
    // Held weakly, since the shared drag object may outlive the layer; presses do nothing once it
    // is gone.
    std::weak_ptr<core::PopUp> layer = _structure->popupLayer();
    drag.setOnMouseDown([layer](const platform::DisplayObjectPtr& window) {
      const auto popup = layer.lock();
      const auto content = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window);
      if (popup && content) popup->updateFocusView(content);
    });
  }
  return drag;
}

}  // namespace ui

namespace core {

std::shared_ptr<ui::DragView> View::dragV() { return createObject<ui::DragView>(); }

}  // namespace core
