// A window layout's symbol takes the screen's scale from the client configuration.
#include "core/mvc/window/TitleWindow.h"
#include "launcher/Config.h"

namespace core {

void TitleWindow::setSpriteInstance(const std::string& className, const std::string& assetName) {
  BaseSpritePane::setSpriteInstance(className, assetName);
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
}

}  // namespace core
