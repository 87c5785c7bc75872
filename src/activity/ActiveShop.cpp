/*
 * Lays out a page of shop goods and forwards clicks on rows, page buttons and the close button to
 * the handlers set by the owner. The row objects and the exchange handler live in the run context
 * rather than in the window, so they outlast it. For that reason clear() must detach the handler,
 * the tips and the row sprites before the window goes.
 */
#include "activity/ActiveShop.h"

#include "activity/ActiveShopItem.h"
#include "core/RunContext.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

constexpr int kNormalFrame = 1;
constexpr int kCurrentFrame = 2;

// The rows shared by every opening of the run, and the exchange handler of the window open.
struct Rows {
  std::array<std::shared_ptr<ActiveShopItem>, ActiveShop::ROW_COUNT> items;
  std::function<void(int, int)> onExchange;
};

Rows& rows() { return core::RunContext::current().get<Rows>(); }

}  // namespace

ActiveShop::ActiveShop(shell::ITip* tip) : m_tip(tip) { setSpriteInstance("ActiveShop", ASSET); }

ActiveShop::~ActiveShop() { m_listeners.clear(); }

// Creates the row on first use. A place outside 0 to 3 makes at() throw.
const std::shared_ptr<ActiveShopItem>& ActiveShop::row(int place) {
  auto& item = rows().items.at(static_cast<std::size_t>(place));
  if (!item) {
    item = std::make_shared<ActiveShopItem>([](int slot, int tableId) {
      // The handler is looked up at click time, not captured, so a row made during an earlier
      // opening reaches the handler of the present one.
      if (const auto handler = rows().onExchange) handler(slot, tableId);
    });
  }
  return item;
}

void ActiveShop::configBaseUI() {
  TitleWindow::configBaseUI();
  m_holder = ui::requirePart<platform::DisplayObjectContainer>(*this, "_itemContiner");
  m_month = ui::requirePart<platform::TextField>(*this, "_monthActiveValue");
  for (int i = 0; i < MAX_PAGE_NUM; ++i) {
    auto& page = m_pages[static_cast<std::size_t>(i)];
    page = ui::requirePart<platform::MovieClip>(*this, "_pageIndex" + std::to_string(i));
    const auto num = ui::requirePart<platform::TextField>(*page, "_num");
    num->setText(std::to_string(i + 1));
    num->setVisible(false);
    page->gotoAndStop(kNormalFrame);
    m_listeners.listen(*page, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      if (const auto handler = m_onPage) handler(i);
    });
  }
}

void ActiveShop::setOnExChange(std::function<void(int, int)> fn) {
  rows().onExchange = std::move(fn);
}

void ActiveShop::setData(const std::vector<items::ItemPtr>& goods) {
  while (m_holder->numChildren() > 0) m_holder->removeChildAt(0);
  double y = 0;
  for (int k = 0; k < ROW_COUNT; ++k) {
    // Empty places are skipped without advancing y, so the rows that follow close the gap.
    if (static_cast<std::size_t>(k) >= goods.size() || !goods[static_cast<std::size_t>(k)]) {
      continue;
    }
    const auto& item = row(k);
    item->setData(*goods[static_cast<std::size_t>(k)], m_tip);
    item->Instance()->setX(0);
    item->Instance()->setY(y);
    y += item->rowHeight();
    m_holder->addChild(item->Instance());
  }
}

void ActiveShop::switchPageStatus(int page) {
  for (int i = 0; i < MAX_PAGE_NUM; ++i) {
    m_pages[static_cast<std::size_t>(i)]->gotoAndStop(i == page ? kCurrentFrame : kNormalFrame);
  }
}

void ActiveShop::activAvalue(int value) { m_month->setText(MONTH_LABEL + std::to_string(value)); }

void ActiveShop::setPagenum(int pages) {
  // With 2 pages, buttons 0 and 1 show and the others hide.
  for (int i = 0; i < MAX_PAGE_NUM; ++i)
    m_pages[static_cast<std::size_t>(i)]->setVisible(i < pages);
}

void ActiveShop::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // Runs a copy, which stays alive even if the callback drops this window and its members.
  if (const auto callback = m_onClose) callback();
}

void ActiveShop::clear() {
  m_listeners.clear();
  rows().onExchange = nullptr;
  for (const auto& item : rows().items) {
    if (item) item->clearTip();
  }
  while (m_holder && m_holder->numChildren() > 0) m_holder->removeChildAt(0);
  baseClear();
}

}  // namespace activity
