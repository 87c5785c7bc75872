#pragma once

#include <array>
#include <memory>
#include <string>

#include "commerce/IVip.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/display/declarations.h"

namespace platform {
class MovieClip;
class TextField;
}  // namespace platform

namespace ui {
class ScrollBar;
}  // namespace ui

namespace commerce {

// The VIP window, the symbol "MC" of the "Vip" movie: the frame `_win`, the level clip
// `_TxtVipLevel` (frame level + 1), the bar `_ProgressBar` with its text `_TxtBar`, the cost
// line `_TxtNextVipCost` and the privilege texts of VIP levels 1 to 4 in `_TxtNextVipInfo0`
// to `_TxtNextVipInfo3`, each scrolled inside its own 168 × 114 view.
class Vip : public core::TitleWindow, public IVip {
 public:
  static constexpr const char* ASSET = "Vip";
  // The privilege lists shown.
  static constexpr int LIMIT = 4;
  static constexpr double BAR_WIDTH = 326;
  static constexpr double SHOW_WIDTH = 168;
  static constexpr double SHOW_HEIGHT = 114;

  Vip();
  ~Vip() override;

  // --- IVip
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setNextVipCost(const std::string& text) override;
  void setVipLevel(int level) override;
  void setVipExp(long long exp, long long expMax) override;

  // The bar's width for exp against expMax: within 0 and BAR_WIDTH, full for a maximum of 0
  // or less.
  static double barWidth(long long exp, long long expMax);

  // --- Read by tests
  int selfVip() const { return _selfVip; }
  long long currentVipExp() const { return _currentVipExp; }
  const std::string& levelText() const { return m_levelText; }
  const platform::SpritePtr& privilegeLayer(int n) const;
  const std::shared_ptr<ui::ScrollBar>& privilegeScroll(int n) const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void fillPrivileges();

  int _selfVip = 0;
  long long _currentVipExp = 0;
  std::string m_levelText;
  std::shared_ptr<platform::MovieClip> m_level;
  std::shared_ptr<platform::TextField> m_bar;
  platform::DisplayObjectPtr m_progress;
  std::shared_ptr<platform::TextField> m_cost;
  std::array<std::shared_ptr<platform::TextField>, LIMIT> m_infos;
  std::array<platform::SpritePtr, LIMIT> m_layers;
  std::array<std::shared_ptr<ui::ScrollBar>, LIMIT> m_scrolls;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
};

}  // namespace commerce
