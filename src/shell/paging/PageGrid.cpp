/*
 * Shows a page of data records in a fixed set of reusable cells, with numbered buttons and a
 * swipe. render makes cells through the owner's factory as they are needed, places them and hands
 * each its record, or null past the end of the data. setDataProvide and setPageIndex both end in
 * render, so the factory must be set before either is called.
 */
#include "shell/paging/PageGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace shell {

PageGrid::PageGrid(int row, int col, int gapX, int gapY)
    : _row(row),
      _col(col),
      _gapX(gapX),
      _gapY(gapY),
      m_btnLayer(std::make_shared<platform::Sprite>()),
      m_itemLayer(std::make_shared<platform::Sprite>()),
      m_swipe(
          *m_itemLayer, [this] { prevPage(); }, [this] { nextPage(); }) {
  m_swipe.setEnabled(true);
}

// The layers join once the grid is owned, so that they know it as their parent.
std::shared_ptr<PageGrid> PageGrid::create(int row, int col, int gapX, int gapY) {
  std::shared_ptr<PageGrid> grid(new PageGrid(row, col, gapX, gapY));
  grid->DisplayObjectContainer::addChild(grid->m_btnLayer);
  grid->DisplayObjectContainer::addChild(grid->m_itemLayer);
  return grid;
}

PageGrid::~PageGrid() = default;

void PageGrid::setDataProvide(std::vector<Datum> data) {
  // The current page is kept when the data changes; render moves it back if there are now fewer
  // pages.
  m_data = std::move(data);
  render();
}

void PageGrid::setPageIndex(int index) {
  m_page = index;
  render();
  // Called after render, so the callback sees the index already brought into range. A page moved
  // by setDataProvide isn't reported.
  if (m_onPageChange) m_onPageChange();
}

void PageGrid::nextPage() {
  if (hasNextPage()) setPageIndex(m_page + 1);
}

void PageGrid::prevPage() {
  if (hasPrevPage()) setPageIndex(m_page - 1);
}

int PageGrid::pageCount() const { return PageButtons::pageCount(m_data.size(), pageSize()); }

IPageGridItemPtr PageGrid::getItemByData(const Datum& datum) const {
  const auto found =
      std::find_if(m_items.begin(), m_items.end(),
                   [&](const IPageGridItemPtr& item) { return item->data() == datum; });
  return found == m_items.end() ? nullptr : *found;
}

void PageGrid::setPageBtnXY(double x, double y) {
  m_pageBtnXY = platform::Point{x, y};
  m_btnLayer->setX(x);
  m_btnLayer->setY(y);
}

void PageGrid::clear() {
  m_items.clear();
  m_btnLayer->removeChildren();
  m_swipe.setEnabled(false);
}

void PageGrid::render() {
  for (const auto& item : m_items) {
    const auto content = item->content();
    // A cell whose content has been moved to another parent is left there until it is placed again
    // below.
    if (content->parent() == m_itemLayer) m_itemLayer->removeChild(content);
  }
  // The order matters: without data pageCount is 0, which makes the index -1, and the next line
  // lifts it to 0.
  if (m_page >= pageCount()) m_page = pageCount() - 1;
  if (m_page < 0) m_page = 0;
  const int size = pageSize();
  for (int i = 0; i < size; ++i) {
    if (i >= static_cast<int>(m_items.size())) {
      // Thrown only when a cell is missing; once all cells exist the factory is no longer asked.
      if (!m_newItemFunction) throw std::logic_error("PageGrid needs newItemFunction to render");
      auto item = m_newItemFunction();
      item->content()->setName("item" + std::to_string(i));
      // Measured before the cell gets any data. The size of the newest cell then spaces the whole
      // grid, so content that widens a cell later doesn't shift its neighbours.
      m_cellWidth = item->content()->width();
      m_cellHeight = item->content()->height();
      m_items.push_back(std::move(item));
    }
    const auto& item = m_items[i];
    const auto content = item->content();
    // _row is the number of cells per line: with _row 4, cells 50 wide and a gap of 10, i = 5
    // stands in column 1 at x = 60.
    content->setX(static_cast<int>((m_cellWidth + _gapX) * (i % _row)));
    content->setY(static_cast<int>((m_cellHeight + _gapY) * (i / _row)));
    m_itemLayer->addChildAt(content, 0);
    // With a page size of 6, cell 1 of page 2 takes record 13; cells beyond the data get null,
    // which also wipes what they showed before.
    const std::size_t at = static_cast<std::size_t>(m_page) * size + i;
    item->setData(at < m_data.size() ? m_data[at] : nullptr);
  }
  // Leaving here also skips the background, which renderPageButtons draws.
  if (!m_showPageBtn) return;
  renderPageButtons();
}

void PageGrid::renderPageButtons() {
  m_btnLayer->removeChildren();
  // The default class is taken only once there is a page to number.
  if (!m_pageBtnClass && pageCount() > 0) m_pageBtnClass = PageButtons::defaultClass();
  for (int p = 0; p < pageCount(); ++p) {
    auto button = PageButtons::make(m_pageBtnClass, [this](int page) { onPageButton(page); });
    if (!button) break;
    button->setX((button->width() + PAGE_BTN_GAP) * p);
    PageButtons::label(*button, p, p == m_page);
    m_btnLayer->addChild(button);
  }
  if (m_pageBtnXY) {
    m_btnLayer->setX(m_pageBtnXY->x);
    m_btnLayer->setY(m_pageBtnXY->y);
  } else {
    // Centred under the cells: a grid 300 wide and a row 100 wide give x = 150 - 50 = 100.
    m_btnLayer->setX(m_itemLayer->width() / 2 - m_btnLayer->width() / 2);
    m_btnLayer->setY(m_itemLayer->height() + 5);
  }
  // Drawn once, after the cells are in place; each page uses the same cells at the same positions.
  if (m_backgroundDrawn) return;
  m_backgroundDrawn = true;
  const auto area = m_itemLayer->getBounds(m_itemLayer.get());
  auto& graphics = m_itemLayer->graphics();
  graphics.beginFill(0, 0);
  graphics.drawRect(area.x, area.y, area.width, area.height);
  graphics.endFill();
}

void PageGrid::onPageButton(int page) {
  // Without this check a click on the current page would render again and call m_onPageChange.
  if (page != m_page) setPageIndex(page);
}

}  // namespace shell
