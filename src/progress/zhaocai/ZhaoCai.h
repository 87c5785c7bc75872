#pragma once

#include <memory>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"
#include "progress/zhaocai/IZhaoCai.h"

namespace shell {
class NumStepper;
}  // namespace shell

namespace ui {
class Button;
}  // namespace ui

namespace progress {

// The money-drawing window, the symbol "Win" of the "ZhaoCai" movie: the frame `_win`, the draw
// button `_BtnZhaoCai`, the VIP button `_BtnChongZhi`, the information line `_TxtInfo` and the
// count stepper (the movie's "NumStepper") in place of the `_NumStepper` placeholder.
class ZhaoCai : public core::TitleWindow, public IZhaoCai {
 public:
  static constexpr const char* ASSET = "ZhaoCai";

  ZhaoCai();
  ~ZhaoCai() override;

  // --- IZhaoCai
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnZhaoCai(CountCallback callback) override { m_onZhaoCai = std::move(callback); }
  void setOnNumChange(CountCallback callback) override { m_onNumChange = std::move(callback); }
  void setOnChongZhi(Callback callback) override { m_onChongZhi = std::move(callback); }
  void updateLeftTimes(std::int64_t left) override;
  void setInfo(const std::string& html) override;
  void setChongZhiLabel(const std::string& text) override;

  // --- Read by tests
  const std::shared_ptr<shell::NumStepper>& stepper() const { return m_stepper; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void setCount(std::int32_t value);

  std::shared_ptr<shell::NumStepper> m_stepper;
  std::shared_ptr<ui::Button> m_vip;
  platform::TextFieldPtr m_info;
  mutable platform::DisplayObjectContainerPtr m_content;
  Callback m_onClose;
  CountCallback m_onZhaoCai;
  CountCallback m_onNumChange;
  Callback m_onChongZhi;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
