#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "shell/paging/IPageGridItem.h"
#include "shell/paging/PageButtons.h"
#include "shell/paging/PageSwipe.h"

namespace shell {

// Shows a list of data one page at a time in a grid of cells that the owner's factory makes
// once and the grid reuses for every page. Numbered page buttons under the grid and a
// horizontal swipe over it turn the pages. Made with create(), so that its layers know it.
class PageGrid : public platform::Sprite {
 public:
  using Datum = IPageGridItem::Datum;
  using ItemFunction = std::function<IPageGridItemPtr()>;

  // row: cells per line; col: lines per page; the gaps in pixels (may be negative).
  static std::shared_ptr<PageGrid> create(int row, int col, int gapX, int gapY);
  ~PageGrid() override;

  // Must be set before the first render.
  void setNewItemFunction(ItemFunction factory) { m_newItemFunction = std::move(factory); }
  const std::vector<Datum>& dataProvide() const { return m_data; }
  // Stores the list and renders.
  void setDataProvide(std::vector<Datum> data);
  int pageIndex() const { return m_page; }
  // Renders (which limits the index to the pages there are), then calls the page change
  // callback, whether the page changed or not.
  void setPageIndex(int index);
  void nextPage();
  void prevPage();
  bool hasNextPage() const { return m_page < pageCount() - 1; }
  bool hasPrevPage() const { return m_page > 0; }
  int pageCount() const;
  int pageSize() const { return _row * _col; }
  // The cells made so far, by position on the page.
  const std::vector<IPageGridItemPtr>& itemList() const { return m_items; }
  // The first cell showing that datum, else null.
  IPageGridItemPtr getItemByData(const Datum& datum) const;
  void setOnPageChange(std::function<void()> callback) { m_onPageChange = std::move(callback); }
  void setShowPageBtnLayer(bool on) { m_showPageBtn = on; }
  void setPageBtnClass(PageButtons::Class buttonClass) { m_pageBtnClass = std::move(buttonClass); }
  // Places the page button layer there now and at every later render.
  void setPageBtnXY(double x, double y);
  // Forgets the cells (without clearing them), removes the page buttons and stops the swipe.
  void clear();

  const platform::SpritePtr& itemLayer() const { return m_itemLayer; }
  const platform::SpritePtr& pageBtnLayer() const { return m_btnLayer; }
  int swipeDirection() const { return m_swipe.lastDirection(); }

  int _row;
  int _col;
  int _gapX;
  int _gapY;
  int PAGE_BTN_GAP = 5;

 private:
  PageGrid(int row, int col, int gapX, int gapY);
  void render();
  void renderPageButtons();
  void onPageButton(int page);

  std::vector<Datum> m_data;
  int m_page = 0;
  std::vector<IPageGridItemPtr> m_items;
  double m_cellWidth = 0;
  double m_cellHeight = 0;
  ItemFunction m_newItemFunction;
  std::function<void()> m_onPageChange;
  bool m_showPageBtn = true;
  PageButtons::Class m_pageBtnClass;
  std::optional<platform::Point> m_pageBtnXY;
  bool m_backgroundDrawn = false;
  platform::SpritePtr m_btnLayer;
  platform::SpritePtr m_itemLayer;
  PageSwipe m_swipe;
};

}  // namespace shell
