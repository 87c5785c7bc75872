#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/IShopUI.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class MouseEvent;
class MovieClip;
class TextField;
}  // namespace platform
namespace ui {
class DialogBox;
}

namespace commerce {

class MCShopBox;

// The shop window body over the "Shop" symbol of the "Shop" movie: the frame `_dlg`, the
// two-frame tabs `_Trade` and `_Repurchase`, the balance fields, six cells where `_Grid1` to
// `_Grid6` stood, and the page markers `_Page1` to `_Page6` (two frames, text `tx_num`).
// Pages k of n use the last n markers; a horizontal swipe of 25 px or more turns one page.
class Shop : public core::TitleWindow, public IShopUI {
 public:
  static constexpr const char* ASSET = "Shop";
  static constexpr int CELLS = 6;
  static constexpr int MARKERS = 6;
  static constexpr double SWIPE_DISTANCE = 25;

  Shop();
  ~Shop() override;

  // --- IShopUI
  platform::DisplayObjectContainerPtr content() const override;
  const std::vector<std::shared_ptr<items::IBox>>& boxList() const override { return m_boxes; }
  void initPage(int totalPages, int currentPage) override;
  void setTab(int tab) override;
  int tab() const override;
  void setOnClose(std::function<void()> callback) override { _onClose = std::move(callback); }
  void setOnPageClick(std::function<void(int)> callback) override {
    _onPageClick = std::move(callback);
  }
  void setOnTabClick(std::function<void(int)> callback) override {
    _onTabClick = std::move(callback);
  }
  void visblePrestige(int kind, std::int64_t amount) override;
  void clear() override;
  void setTitle(const std::string& title) override;
  void setHelpTip(const std::string& tip,
                  const std::optional<std::string>& text = std::nullopt) override;

  // --- Read by the window and by tests
  const std::vector<std::shared_ptr<MCShopBox>>& grids() const { return _grids; }
  const std::array<std::shared_ptr<platform::MovieClip>, MARKERS>& pages() const { return _pages; }
  const std::vector<std::shared_ptr<platform::MovieClip>>& pageUsed() const { return _pageUsed; }
  int currPage() const { return _currPage; }
  const platform::SpritePtr& gridLayer() const { return _girdLayer; }
  bool helpShown() const { return m_help; }
  const std::shared_ptr<ui::DialogBox>& frame() const { return m_dlg; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void onTab(const std::shared_ptr<platform::MovieClip>& clicked);
  void onMarker(std::size_t used);
  void onPress(platform::MouseEvent& event);
  void onMove(platform::MouseEvent& event);
  double pointerX(const platform::MouseEvent& event) const;

  std::shared_ptr<ui::DialogBox> m_dlg;
  std::shared_ptr<platform::MovieClip> m_trade;
  std::shared_ptr<platform::MovieClip> m_repurchase;
  std::shared_ptr<platform::TextField> m_balanceLabel;
  std::shared_ptr<platform::TextField> m_balance;
  std::function<void()> _onClose;
  std::function<void(int)> _onTabClick;
  std::function<void(int)> _onPageClick;
  std::vector<std::shared_ptr<MCShopBox>> _grids;
  std::vector<std::shared_ptr<items::IBox>> m_boxes;
  std::array<std::shared_ptr<platform::MovieClip>, MARKERS> _pages;
  std::vector<std::shared_ptr<platform::MovieClip>> _pageUsed;
  int _currPage = 0;
  platform::SpritePtr _girdLayer;
  double _mouseX = 0;
  double _mouseY = 0;
  int _bitmapDir = 0;
  bool m_help = false;
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;     // tabs and the swipe presses
  platform::ListenerScope m_markerClicks;  // the markers in use
  platform::ListenerScope m_swipe;         // moves and releases of one gesture
};

}  // namespace commerce
