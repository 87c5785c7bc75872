/*
 * Shows one page of a list of display objects in a grid and draws the controls to turn pages. The
 * list is either m_items, filled by addChild, or an item source asked by index. Changes to the
 * list or the page index end in render, which refills m_itemLayer, redraws its background and then
 * lets renderNumbered or renderSingle update the buttons. Clicks and swipes come back through
 * setPageIndex, nextPage or prevPage and so render again.
 */
#include "shell/paging/PageContainer.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "ui/Button.h"
#include "ui/CustomComponent.h"
#include "ui/TxtComponent.h"

namespace shell {

namespace {

const char* const kNextPage = "下一页";
const char* const kPrevPage = "上一页";

}  // namespace

// m_swipe is built from m_itemLayer, so the header must keep declaring the layer before the swipe.
PageContainer::PageContainer(int rowSize, int colSize, int gapX, int gapY)
    : m_lines(rowSize),
      m_perLine(colSize),
      m_gapX(gapX),
      m_gapY(gapY),
      m_itemLayer(std::make_shared<platform::Sprite>()),
      m_btnLayer(std::make_shared<platform::Sprite>()),
      m_swipe(
          *m_itemLayer, [this] { prevPage(); }, [this] { nextPage(); }) {
  // The type already has this value; the setter is called because it also turns the swipe on.
  setPageBtnType(PAGE_BTN_TYPE_MULTIPLE);
}

// The layers join once the container is owned, so that they know it as their parent.
std::shared_ptr<PageContainer> PageContainer::create(int rowSize, int colSize, int gapX, int gapY) {
  std::shared_ptr<PageContainer> container(new PageContainer(rowSize, colSize, gapX, gapY));
  container->DisplayObjectContainer::addChild(container->m_itemLayer);
  container->DisplayObjectContainer::addChild(container->m_btnLayer);
  return container;
}

PageContainer::~PageContainer() = default;

platform::DisplayObjectPtr PageContainer::addChild(platform::DisplayObjectPtr object) {
  // The same object is entered once, but each call renders, even for a duplicate.
  if (std::find(m_items.begin(), m_items.end(), object) == m_items.end()) m_items.push_back(object);
  render();
  return object;
}

platform::DisplayObjectPtr PageContainer::removeChild(const platform::DisplayObjectPtr& object) {
  const auto found = std::find(m_items.begin(), m_items.end(), object);
  if (found != m_items.end()) m_items.erase(found);
  // With 3 to a page, going from 7 items to 6 while on page 2 leaves two pages and moves to page
  // 1. An empty list has no pages, and max keeps the index at 0 rather than -1.
  if (m_page >= pageCount()) m_page = std::max(0, pageCount() - 1);
  render();
  return object;
}

void PageContainer::setItemSource(std::size_t count, ItemAt itemAt) {
  // itemAt is tested before the next line moves it away. The clamp below needs both members set,
  // since pageCount reads them through itemCount.
  m_sourceCount = itemAt ? count : 0;
  m_itemAt = std::move(itemAt);
  if (m_page >= pageCount()) m_page = std::max(0, pageCount() - 1);
  render();
}

platform::DisplayObjectPtr PageContainer::baseAddChild(platform::DisplayObjectPtr object) {
  return DisplayObjectContainer::addChild(std::move(object));
}

platform::DisplayObjectPtr PageContainer::baseRemoveChild(
    const platform::DisplayObjectPtr& object) {
  return DisplayObjectContainer::removeChild(object);
}

void PageContainer::setPageIndex(int index) {
  m_page = index;
  render();
}

void PageContainer::nextPage() {
  if (hasNextPage()) setPageIndex(m_page + 1);
}

void PageContainer::prevPage() {
  if (hasPrevPage()) setPageIndex(m_page - 1);
}

int PageContainer::pageCount() const { return PageButtons::pageCount(itemCount(), pageSize()); }

void PageContainer::setPageBtnType(int type) {
  m_pageBtnType = type;
  m_swipe.setEnabled(type != PAGE_BTN_TYPE_ONE);
}

const PageButtons::Class& PageContainer::pageBtnClass() {
  // The class is chosen on the first read and then kept, so a later change of type doesn't choose
  // again.
  if (!m_pageBtnClass) {
    if (m_pageBtnType == PAGE_BTN_TYPE_ONE) {
      m_pageBtnClass = [] { return ui::CustomComponent::create<ui::Button>(); };
    } else {
      m_pageBtnClass = PageButtons::defaultClass();
    }
  }
  return m_pageBtnClass;
}

platform::DisplayObjectPtr PageContainer::pageBtn() {
  if (m_pageBtnType != PAGE_BTN_TYPE_ONE) {
    return PageButtons::make(pageBtnClass(), [this](int page) { onPageButton(page); });
  }
  if (!m_singleBtn) {
    // setPageBtn also attaches the click listener. A class that makes nothing leaves m_singleBtn
    // null, and the next call tries again.
    setPageBtn(pageBtnClass()());
    if (m_singleBtn) baseAddChild(m_singleBtn);
  }
  return m_singleBtn;
}

void PageContainer::setPageBtn(platform::DisplayObjectPtr button) {
  // Stops hearing the old button before it is let go.
  m_singleBtnListener.clear();
  m_singleBtn = std::move(button);
  if (!m_singleBtn) return;
  m_singleBtnListener.listen(*m_singleBtn, platform::MouseEvent::CLICK,
                             [this](platform::Event&) { onSingleButton(); });
}

void PageContainer::clear() {
  m_swipe.setEnabled(false);
  m_itemLayer->graphics().clear();
  m_btnLayer->removeChildren();
  m_singleBtnListener.clear();
}

void PageContainer::render() {
  m_itemLayer->removeChildren();
  const int size = pageSize();
  // A page before the first, like one past the end, is empty.
  const std::size_t count = itemCount();
  const std::size_t first = m_page < 0 ? count : static_cast<std::size_t>(m_page) * size;
  // With 7 items and 3 to a page, page 2 covers index 6 only; page 3 would start at 9 with end at
  // 7, so the loop doesn't run.
  const std::size_t end = std::min(count, first + size);
  for (std::size_t at = first; at < end; ++at) {
    const platform::DisplayObjectPtr item = m_itemAt ? m_itemAt(at) : m_items[at];
    if (!item) continue;
    // The cell follows from the index, so a null item leaves its cell empty instead of pulling the
    // next ones forward.
    const int i = static_cast<int>(at - first);
    const double width = m_itemWidth != 0 ? m_itemWidth : item->width();
    const double height = m_itemHeight != 0 ? m_itemHeight : item->height();
    item->setX((i % m_perLine) * (width + m_gapX));
    item->setY((i / m_perLine) * (height + m_gapY));
    // Inserting at index 0 makes the child order the reverse of the item order.
    m_itemLayer->addChildAt(item, 0);
  }
  auto& graphics = m_itemLayer->graphics();
  // The old rectangle is cleared before the layer is measured, so that the sizes below come from
  // the items.
  graphics.clear();
  if (m_itemLayer->height() > m_bgHeight) {
    // A fixed item height reserves the whole page: 2 lines of 50 with a gap of 5 give 105, even
    // when the page is half full. Width and height only ever grow here, so a short last page keeps
    // the area of a fuller one.
    m_bgHeight =
        m_itemHeight == 0 ? m_itemLayer->height() : m_itemHeight * m_lines + (m_lines - 1) * m_gapY;
  }
  m_bgWidth = std::max(m_bgWidth, m_itemLayer->width());
  // The fill is transparent; it also covers the gaps between items in the layer that m_swipe was
  // given.
  graphics.beginFill(0, 0);
  graphics.drawRect(0, 0, m_bgWidth, m_bgHeight);
  graphics.endFill();
  if (m_pageBtnType == PAGE_BTN_TYPE_MULTIPLE) {
    renderNumbered();
  } else if (m_pageBtnType == PAGE_BTN_TYPE_ONE) {
    renderSingle();
  }
}

void PageContainer::renderNumbered() {
  m_btnLayer->removeChildren();
  const int count = pageCount();
  // A single page needs no buttons; the layer has already been emptied above.
  if (count == 1) return;
  for (int p = 0; p < count; ++p) {
    auto button = pageBtn();
    if (!button) break;
    // Buttons are taken to be equally wide: at 20 pixels and a gap of 5, page 2 stands at x = 50.
    button->setX((button->width() + PAGE_BTN_GAP) * p);
    PageButtons::label(*button, p, p == m_page);
    m_btnLayer->addChild(button);
  }
  if (m_pageBtnXY) {
    m_btnLayer->setX(m_pageBtnXY->x);
    m_btnLayer->setY(m_pageBtnXY->y);
    return;
  }
  m_btnLayer->setX(static_cast<int>(m_itemLayer->width() * 0.5 - m_btnLayer->width() / 2));
  // With a fixed item height the row stays put on a partly filled page: 2 lines of 50 and a gap of
  // 5 give y = 105 + 5 = 110.
  m_btnLayer->setY(m_itemHeight == 0 ? m_itemLayer->height() + m_gapY
                                     : m_itemHeight * m_lines + (m_lines - 1) * m_gapY + m_gapY);
}

void PageContainer::renderSingle() {
  const auto button = pageBtn();
  if (!button) return;
  if (m_pageBtnXY) {
    button->setX(m_pageBtnXY->x);
    button->setY(m_pageBtnXY->y);
  } else {
    button->setX(m_itemLayer->width() * 0.5 - button->width() * 0.5);
    button->setY(m_itemLayer->height() + m_gapY);
  }
  // Hidden rather than removed, so it can return when a second page appears.
  if (pageCount() <= 1) {
    button->setVisible(false);
    return;
  }
  button->setVisible(true);
  auto* labelled = dynamic_cast<ui::TxtComponent*>(button.get());
  if (labelled == nullptr) return;
  // The caption matches what onSingleButton does: forward from page 0, back from page 1. On later
  // pages the caption is left as it is and a click does nothing.
  if (m_page == 0) labelled->setText(kNextPage);
  if (m_page == 1) labelled->setText(kPrevPage);
}

void PageContainer::onPageButton(int page) {
  // A click on the page already shown is ignored, which saves a render.
  if (page != m_page) setPageIndex(page);
}

void PageContainer::onSingleButton() {
  if (m_page == 0) {
    nextPage();
  } else if (m_page == 1) {
    prevPage();
  }
}

}  // namespace shell
