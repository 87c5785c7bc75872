#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace launcher {

// The start-up loading screen's layout: the symbol "InitLoading" of the movie "InitLoading",
// with a hint line, a progress text, a bar with a ball at its end and the resource version.
class InitLoading : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr double LOAD_TEXT_SHIFT = 20;
  static constexpr const char* VERSION_PREFIX = "当前资源版本号：";

  InitLoading();

  platform::DisplayObjectContainerPtr content() const override;
  void setTip(const std::string& text);
  std::string tip() const;
  // Shows the bar, the ball and the progress text on the first call.
  void render(const std::string& text, double percent);

  const platform::TextFieldPtr& loadTxt() const { return _loadTxt; }
  const platform::DisplayObjectPtr& loadBar() const { return _loadBar; }
  const platform::DisplayObjectPtr& loadBall() const { return _loadBall; }
  const platform::TextFieldPtr& txtResVersion() const { return _txtResVersion; }

 protected:
  void configBaseUI() override;

 private:
  platform::TextFieldPtr _tip;
  platform::TextFieldPtr _loadTxt;
  platform::TextFieldPtr _txtResVersion;
  platform::DisplayObjectPtr _loadBar;
  platform::DisplayObjectPtr _loadBall;
  bool m_rendered = false;
};

}  // namespace launcher
