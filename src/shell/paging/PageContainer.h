#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageButtons.h"
#include "shell/paging/PageSwipe.h"

namespace shell {

// Pages display objects that the owner has made: the owner adds and removes them with
// addChild and removeChild, and the container shows one page of them at a time in a grid,
// with numbered page buttons or a single next/previous button, and a horizontal swipe. Made
// with create(), so that its layers know it.
//
// addChild and removeChild hide the container's own: the objects are paged, not made its
// children. baseAddChild and baseRemoveChild reach the real child list.
class PageContainer : public platform::Sprite {
 public:
  static constexpr int PAGE_BTN_TYPE_ONE = 0;
  static constexpr int PAGE_BTN_TYPE_MULTIPLE = 1;

  // rowSize: lines per page; colSize: items per line; the gaps in pixels.
  static std::shared_ptr<PageContainer> create(int rowSize, int colSize, int gapX, int gapY);
  ~PageContainer() override;

  // Pages the object (once), renders and returns it.
  platform::DisplayObjectPtr addChild(platform::DisplayObjectPtr object);
  // Stops paging the object and renders; a current page past the end moves to the last page.
  platform::DisplayObjectPtr removeChild(const platform::DisplayObjectPtr& object);
  platform::DisplayObjectPtr baseAddChild(platform::DisplayObjectPtr object);
  platform::DisplayObjectPtr baseRemoveChild(const platform::DisplayObjectPtr& object);
  const std::vector<platform::DisplayObjectPtr>& items() const { return m_items; }
  // Pages `count` items that the owner gives on demand instead of the added ones: rendering
  // asks itemAt only for the current page's indexes, so a long list needs one page of display
  // objects, which the owner may reuse from page to page. A current page past the end moves
  // to the last page. A null itemAt goes back to the added items.
  using ItemAt = std::function<platform::DisplayObjectPtr(std::size_t index)>;
  void setItemSource(std::size_t count, ItemAt itemAt);

  int pageIndex() const { return m_page; }
  // Stores the index as given and renders; a page past the end is empty.
  void setPageIndex(int index);
  void nextPage();
  void prevPage();
  bool hasNextPage() const { return m_page < pageCount() - 1; }
  bool hasPrevPage() const { return m_page > 0; }
  int pageCount() const;
  int pageSize() const { return m_lines * m_perLine; }

  // PAGE_BTN_TYPE_ONE turns the swipe off, any other type turns it on.
  void setPageBtnType(int type);
  int pageBtnType() const { return m_pageBtnType; }
  void setBUseMouseDragChangePage(bool on) { m_swipe.setEnabled(on); }
  // When none was set, the first read takes "BtnPage" of "ToolBar" for the numbered type
  // and the kit's Button for the one-button type.
  const PageButtons::Class& pageBtnClass();
  void setPageBtnClass(PageButtons::Class buttonClass) { m_pageBtnClass = std::move(buttonClass); }
  // The numbered type: a new numbered button. The one-button type: the single button, made
  // from the page button class and added to the container when there is none. Null when
  // the class makes nothing.
  platform::DisplayObjectPtr pageBtn();
  // The owner's single button (a ui::TxtComponent, whose text is set); it stays where
  // the owner placed it.
  void setPageBtn(platform::DisplayObjectPtr button);
  void setPageBtnXY(double x, double y) { m_pageBtnXY = platform::Point{x, y}; }
  // A fixed cell size; 0 takes each item's own size.
  void setItemWidth(int width) { m_itemWidth = width; }
  void setItemHeight(int height) { m_itemHeight = height; }
  void setVisiblePageBtn(bool on) { m_btnLayer->setVisible(on); }
  // Stops the swipe, clears the background, removes the numbered buttons and stops hearing
  // the single button. The items stay the owner's.
  void clear();

  const platform::SpritePtr& itemLayer() const { return m_itemLayer; }
  const platform::SpritePtr& pageBtnLayer() const { return m_btnLayer; }
  bool swipeEnabled() const { return m_swipe.enabled(); }
  int swipeDirection() const { return m_swipe.lastDirection(); }

  int PAGE_BTN_GAP = 5;

 private:
  PageContainer(int rowSize, int colSize, int gapX, int gapY);
  void render();
  void renderNumbered();
  void renderSingle();
  void onPageButton(int page);
  void onSingleButton();
  std::size_t itemCount() const { return m_itemAt ? m_sourceCount : m_items.size(); }

  int m_lines;
  int m_perLine;
  int m_gapX;
  int m_gapY;
  std::vector<platform::DisplayObjectPtr> m_items;
  ItemAt m_itemAt;
  std::size_t m_sourceCount = 0;
  int m_page = 0;
  int m_pageBtnType = PAGE_BTN_TYPE_MULTIPLE;
  PageButtons::Class m_pageBtnClass;
  platform::DisplayObjectPtr m_singleBtn;
  platform::ListenerScope m_singleBtnListener;
  std::optional<platform::Point> m_pageBtnXY;
  int m_itemWidth = 0;
  int m_itemHeight = 0;
  double m_bgWidth = 0;
  double m_bgHeight = 0;
  platform::SpritePtr m_itemLayer;
  platform::SpritePtr m_btnLayer;
  PageSwipe m_swipe;
};

}  // namespace shell
