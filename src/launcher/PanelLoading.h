#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace launcher {

// The loading panel's layout: the symbol "PanelLoading" of the movie "PanelLoading".
class PanelLoading : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr double BAR_WIDTH = 298;  // at 100 %

  PanelLoading();

  platform::DisplayObjectContainerPtr content() const override;
  // A percent above 100 counts as 100; the count shows only for a total above 1.
  void setLoadingProgress(const std::string& text, int percent, int current = 1, int total = 1);
  // An empty text at 1 %.
  void init();
  // The ball back at x 0.
  void clear();

  const platform::TextFieldPtr& loadingText() const { return _LoadingText; }
  const platform::TextFieldPtr& loadingProgress() const { return _LoadingProgress; }
  const platform::DisplayObjectPtr& loadingBar() const { return _LoadingBar; }
  const platform::DisplayObjectPtr& loadingBall() const { return _LoadingBall; }

 protected:
  void configBaseUI() override;

 private:
  platform::TextFieldPtr _LoadingText;
  platform::TextFieldPtr _LoadingProgress;
  platform::DisplayObjectPtr _LoadingBar;
  platform::DisplayObjectPtr _LoadingBall;
};

}  // namespace launcher
