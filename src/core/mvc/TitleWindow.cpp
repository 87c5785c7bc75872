/*
 * Scales a window's sprite to the map scale and stops its close event, so close listeners of equal
 * priority added after configBaseUI are not called.
 */
#include "core/mvc/TitleWindow.h"

#include "launcher/Config.h"

namespace core {

void TitleWindow::setSpriteInstance(const std::string& className, const std::string& assetName) {
  BaseSpritePane::setSpriteInstance(className, assetName);
  // The base call has to come first, as it prepares the sprite scaled here.
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
}

void TitleWindow::configBaseUI() {
  addEventListener(platform::Event::CLOSE,
                   [this](platform::Event& event) { onCloseHandler(event); });
}

void TitleWindow::onCloseHandler(platform::Event& event) { event.stopImmediatePropagation(); }

}  // namespace core
