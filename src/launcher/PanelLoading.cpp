/*
 * Drives the loading panel's symbol: configBaseUI looks up four children by name, and
 * setLoadingProgress writes the texts and moves the bar and ball. Children are tested before use,
 * so a symbol that lacks one still works with the others.
 */
#include "launcher/PanelLoading.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace launcher {

PanelLoading::PanelLoading() { setSpriteInstance("PanelLoading"); }

void PanelLoading::configBaseUI() {
  _LoadingText = std::dynamic_pointer_cast<platform::TextField>(getChild("_LoadingText"));
  _LoadingProgress = std::dynamic_pointer_cast<platform::TextField>(getChild("_LoadingProgress"));
  _LoadingBar = getChild("_LoadingBar");
  _LoadingBall = getChild("_LoadingBall");
}

platform::DisplayObjectContainerPtr PanelLoading::content() const { return _spriteInstance; }

void PanelLoading::setLoadingProgress(const std::string& text, int percent, int current,
                                      int total) {
  percent = std::min(percent, 100);
  if (_LoadingText) _LoadingText->setText(text);
  std::string progress = std::to_string(percent) + "%";
  if (total > 1) progress += std::to_string(current) + "/" + std::to_string(total);
  if (_LoadingProgress) _LoadingProgress->setText(progress);
  if (_LoadingBar) {
    // At 50 percent the bar is 298 * 50 / 100 = 149 wide. The width must be set first, because the
    // ball is placed at the bar's right end.
    _LoadingBar->setWidth(BAR_WIDTH * percent / 100);
    if (_LoadingBall) _LoadingBall->setX(_LoadingBar->x() + _LoadingBar->width());
  }
}

void PanelLoading::init() { setLoadingProgress("", 1); }

void PanelLoading::clear() {
  if (_LoadingBall) _LoadingBall->setX(0);
}

}  // namespace launcher
