/*
 * Listens for close events on the adopted instance and hands them to onCloseHandler.
 */
#include "core/mvc/window/TitleWindow.h"

namespace core {

void TitleWindow::configBaseUI() {
  addEventListener(platform::Event::CLOSE,
                   [this](platform::Event& event) { onCloseHandler(event); });
}

// Listeners added later to the same instance do not get the event either.
void TitleWindow::onCloseHandler(platform::Event& event) { event.stopImmediatePropagation(); }

}  // namespace core
