#pragma once

#include <memory>
#include <optional>

#include "commerce/IMarketNew.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class NumStepper;
}  // namespace shell

namespace ui {
class Button;
}  // namespace ui

namespace commerce {

// The market window, the symbol "Win" of the "MarketNew" movie: the frame `_win`, the buy
// button `_BtnZhaoCai`, the VIP button `_BtnChongZhi`, the information line `_TxtInfo` and the
// group stepper (the movie's "NumStepper") in place of the `_NumStepper` placeholder.
class MarketNew : public core::TitleWindow, public IMarketNew {
 public:
  static constexpr const char* ASSET = "MarketNew";

  MarketNew();
  ~MarketNew() override;

  // --- IMarketNew
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnZhaoCai(std::function<void(std::int32_t)> callback) override {
    m_onZhaoCai = std::move(callback);
  }
  void setOnChongZhi(std::function<void()> callback) override {
    m_onChongZhi = std::move(callback);
  }
  void setOnNumChange(std::function<void(std::int32_t)> callback) override {
    m_onNumChange = std::move(callback);
  }
  void setChongZhiLabel(const std::string& text) override;
  void setInfo(const std::string& html) override;
  void updateLeftTimes(std::int32_t left) override;

  // --- Read by tests
  const std::shared_ptr<shell::NumStepper>& stepper() const { return m_stepper; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  std::shared_ptr<shell::NumStepper> m_stepper;
  std::shared_ptr<ui::Button> m_buy;
  std::shared_ptr<ui::Button> m_vip;
  platform::TextFieldPtr m_info;
  // The last number updateLeftTimes applied; none before its first call.
  std::optional<std::int32_t> m_left;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  std::function<void(std::int32_t)> m_onZhaoCai;
  std::function<void()> m_onChongZhi;
  std::function<void(std::int32_t)> m_onNumChange;
  platform::ListenerScope m_listeners;
};

}  // namespace commerce
