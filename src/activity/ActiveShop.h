#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "activity/IActiveShop.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class TextField;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell

namespace activity {

class ActiveShopItem;

// The active-value shop window, the symbol "ActiveShop" of the "ActiveShop" movie: the rows of
// the page in `_itemContiner`, the month's value in `_monthActiveValue` and six page buttons
// `_pageIndex0` to `_pageIndex5` (frame 2 marks the page shown). The four rows are made once
// for the run and reused by every opening.
class ActiveShop : public core::TitleWindow, public IActiveShop {
 public:
  static constexpr const char* ASSET = "ActiveShop";
  static constexpr int MAX_PAGE_NUM = 6;
  static constexpr int ROW_COUNT = 4;
  static constexpr const char* MONTH_LABEL = "当月活跃度     ";

  explicit ActiveShop(shell::ITip* tip = nullptr);
  ~ActiveShop() override;

  // --- IActiveShop
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOnClose(std::function<void()> fn) override { m_onClose = std::move(fn); }
  void setOnExChange(std::function<void(int, int)> fn) override;
  void setOnPage(std::function<void(int)> fn) override { m_onPage = std::move(fn); }
  void setData(const std::vector<items::ItemPtr>& goods) override;
  void switchPageStatus(int page) override;
  void activAvalue(int value) override;
  void setPagenum(int pages) override;
  void clear();

  // --- Read by tests
  const platform::MovieClipPtr& pageButton(int index) const {
    return m_pages.at(static_cast<std::size_t>(index));
  }
  const platform::DisplayObjectContainerPtr& rowHolder() const { return m_holder; }
  // The row object of a place, made on first need.
  static const std::shared_ptr<ActiveShopItem>& row(int place);

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  shell::ITip* m_tip;
  platform::DisplayObjectContainerPtr m_holder;
  std::shared_ptr<platform::TextField> m_month;
  std::array<platform::MovieClipPtr, MAX_PAGE_NUM> m_pages;
  std::function<void()> m_onClose;
  std::function<void(int)> m_onPage;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
