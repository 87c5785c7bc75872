#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"

namespace timedevent {

// The nightmare help window (symbol "Win" of "MengYanHelp"): the frame `_Win` around the drawn
// rules.
class MengYanHelp : public core::TitleWindow, public core::IContent {
 public:
  static constexpr const char* ASSET = "MengYanHelp";

  MengYanHelp();
  ~MengYanHelp() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> fn) { m_onClose = std::move(fn); }
  void clear();

 protected:
  void onCloseHandler(platform::Event& event) override;

 private:
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
};

}  // namespace timedevent
