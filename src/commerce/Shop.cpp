/*
 * Turns the movie symbol into a working window body: it finds the named parts, swaps the
 * placeholders for live cells, and reports clicks, swipes and closing through callbacks its owner
 * sets. It holds no goods and loads no page itself; a marker or swipe reports the wanted page, and
 * the owner answers by calling initPage again. Pages count from 0 in initPage and _currPage, but
 * from 1 in the page callback. Separate listener scopes match three lifetimes: the window, the
 * markers in use and one drag. configBaseUI must run before tabs, pages or balance are set,
 * because those methods use the parts without null checks.
 */
#include "commerce/Shop.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "commerce/MCShopBox.h"
#include "commerce/ShopEnum.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/DialogBox.h"
#include "ui/SymbolParts.h"

namespace commerce {

namespace {

constexpr int kSelected = 2;
constexpr int kUnselected = 1;
const char* const kBuyLabel = "购买";
const char* const kBuyBackLabel = "回购";

// The balance label of each kind the line shows.
const std::map<int, std::string>& balanceLabels() {
  // Built on the first call and shared after it, so the iterators visblePrestige compares from two
  // calls belong to the same map.
  static const std::map<int, std::string> labels{
      {ShopEnum::EM_SHOP_MONEY_SHENGWANG, "我的声望:"},
      {ShopEnum::EM_SHOP_MONEY_FAMILY_VALUE, "我的家族贡献:"},
      {ShopEnum::EM_SHOP_MONEY_HUNLI, "我的牌魂:"}};
  return labels;
}

}  // namespace

Shop::Shop() { setSpriteInstance("Shop", ASSET); }

// The listeners capture this, so they go before the members they use are destroyed.
Shop::~Shop() {
  m_swipe.clear();
  m_markerClicks.clear();
  m_listeners.clear();
}

void Shop::configBaseUI() {
  TitleWindow::configBaseUI();
  m_dlg = ui::requirePart<ui::DialogBox>(*this, "_dlg");
  m_trade = ui::requirePart<platform::MovieClip>(*this, "_Trade");
  m_repurchase = ui::requirePart<platform::MovieClip>(*this, "_Repurchase");
  m_balanceLabel = ui::requirePart<platform::TextField>(*this, "_shengwangLabel");
  m_balance = ui::requirePart<platform::TextField>(*this, "_shengwang");
  for (const auto& tab : {m_trade, m_repurchase}) {
    tab->setButtonMode(true);
    tab->setUseHandCursor(true);
    // With mouse children off, the tab itself is the target of a click, not a part drawn inside
    // it.
    tab->setMouseChildren(false);
    m_listeners.listen(*tab, platform::MouseEvent::CLICK,
                       [this, tab](platform::Event&) { onTab(tab); });
  }
  // One layer holds all the cells, so a swipe can be followed from a single listener target
  // wherever it starts among them.
  _girdLayer = std::make_shared<platform::Sprite>();
  for (int i = 1; i <= CELLS; ++i) {
    const auto placeholder = ui::requirePart(*this, "_Grid" + std::to_string(i));
    _spriteInstance->removeChild(placeholder);
    auto cell = std::make_shared<MCShopBox>();
    // The cell takes over the placeholder's name and position, so the layout stays under the
    // control of the movie.
    cell->content()->setName(placeholder->name());
    cell->content()->setX(placeholder->x());
    cell->content()->setY(placeholder->y());
    _girdLayer->addChild(cell->content());
    // Both lists hold the same cells in the same order, once as the interface and once as the
    // concrete type. The copy must come before the move below, which empties the local pointer.
    m_boxes.push_back(cell);
    _grids.push_back(std::move(cell));
  }
  _spriteInstance->addChild(_girdLayer);
  for (int i = 1; i <= MARKERS; ++i) {
    _pages[static_cast<std::size_t>(i - 1)] =
        ui::requirePart<platform::MovieClip>(*this, "_Page" + std::to_string(i));
  }
  m_listeners.listen<platform::MouseEvent>(*_girdLayer, platform::MouseEvent::MOUSE_DOWN,
                                           [this](platform::MouseEvent& e) { onPress(e); });
}

platform::DisplayObjectContainerPtr Shop::content() const {
  // The wrapper is made on the first request, with the sprite's size at that moment cut to whole
  // numbers, and the same one is returned afterwards.
  if (!m_content) {
    m_content = core::DisplayObjectWrapper::create(_spriteInstance,
                                                   static_cast<int>(_spriteInstance->width()),
                                                   static_cast<int>(_spriteInstance->height()));
  }
  return m_content;
}

void Shop::initPage(int totalPages, int currentPage) {
  _currPage = currentPage;
  // The old click listeners carry positions in the previous _pageUsed, so they are dropped before
  // that list is rebuilt.
  m_markerClicks.clear();
  for (const auto& marker : _pages) {
    if (marker->parent()) marker->parent()->removeChild(marker);
  }
  _pageUsed.clear();
  const int n = std::clamp(totalPages, 0, MARKERS);
  for (int k = 1; k <= n; ++k) {
    // Fills from the end of the marker row: with 3 pages, k = 1 to 3 picks indexes 3 to 5, which
    // are _Page4 to _Page6, numbered 1 to 3.
    const auto& marker = _pages[static_cast<std::size_t>(MARKERS - n + k - 1)];
    _spriteInstance->addChild(marker);
    if (const auto number =
            std::dynamic_pointer_cast<platform::TextField>(marker->getChildByName("tx_num"))) {
      number->setText(std::to_string(k));
      number->setVisible(false);
    }
    marker->gotoAndStop(kUnselected);
    marker->setUseHandCursor(false);
    const std::size_t used = _pageUsed.size();
    m_markerClicks.listen(*marker, platform::MouseEvent::CLICK,
                          [this, used](platform::Event&) { onMarker(used); });
    _pageUsed.push_back(marker);
  }
  // A page outside the markers in use selects none of them, though _currPage still records it.
  if (currentPage >= 0 && currentPage < n) {
    _pageUsed[static_cast<std::size_t>(currentPage)]->gotoAndStop(kSelected);
  }
}

void Shop::onMarker(std::size_t used) {
  if (used >= _pageUsed.size()) return;
  for (const auto& marker : _pageUsed) marker->gotoAndStop(kUnselected);
  _pageUsed[used]->gotoAndStop(kSelected);
  // The callback comes last and from a copy: it can lead back into initPage, which replaces the
  // marker listeners and _pageUsed.
  if (const auto callback = _onPageClick) callback(static_cast<int>(used) + 1);
}

void Shop::setTab(int tab) {
  const bool buy = tab == 0;
  m_trade->gotoAndStop(buy ? kSelected : kUnselected);
  m_repurchase->gotoAndStop(buy ? kUnselected : kSelected);
  for (const auto& cell : _grids) cell->setShowType(buy ? kBuyLabel : kBuyBackLabel);
}

// The frame of the trade tab is the only record of the open tab; no separate field has to be kept
// in step.
int Shop::tab() const { return m_trade->currentFrame() == kSelected ? 0 : 1; }

void Shop::onTab(const std::shared_ptr<platform::MovieClip>& clicked) {
  const int tab = clicked == m_repurchase ? 1 : 0;
  // The tab switches before the owner hears of it, since the owner may ask tab() and may relabel
  // the cells that setTab has just labelled.
  setTab(tab);
  if (const auto callback = _onTabClick) callback(tab);
}

double Shop::pointerX(const platform::MouseEvent& event) const {
  return _girdLayer->globalToLocal({event.stageX, event.stageY}).x;
}

void Shop::onPress(platform::MouseEvent& event) {
  const auto at = _girdLayer->globalToLocal({event.stageX, event.stageY});
  _mouseX = at.x;
  _mouseY = at.y;
  // Drops what is left of an earlier gesture, so one press never has two sets of move listeners.
  m_swipe.clear();
  m_swipe.listen<platform::MouseEvent>(*_girdLayer, platform::MouseEvent::MOUSE_MOVE,
                                       [this](platform::MouseEvent& e) { onMove(e); });
  m_swipe.listen(*_girdLayer, platform::MouseEvent::MOUSE_UP, [this](platform::Event&) {
    _bitmapDir = 0;
    m_swipe.clear();
  });
}

void Shop::onMove(platform::MouseEvent& event) {
  // Measured from the press point in layer coordinates, not from the last move. A press at x 100
  // and a move to 130 gives 30, which passes the threshold.
  const double dx = pointerX(event) - _mouseX;
  if (std::abs(dx) < SWIPE_DISTANCE) return;
  const int dir = dx > 0 ? 1 : -1;
  // One direction turns one page per gesture however far the drag goes on; dragging back past the
  // press point by the full distance turns the other way.
  if (dir == _bitmapDir) return;
  _bitmapDir = dir;
  const auto callback = _onPageClick;
  if (!callback) return;
  // Dragging right goes back, dragging left goes forward. On _currPage 2, the third page, the
  // callback gets 2 for the page before and 4 for the one after; at either end nothing is called.
  if (dir > 0 && _currPage > 0) {
    callback(_currPage);
  } else if (dir < 0 && _currPage < static_cast<int>(_pageUsed.size()) - 1) {
    callback(_currPage + 2);
  }
}

void Shop::visblePrestige(int kind, std::int64_t amount) {
  const auto label = balanceLabels().find(kind);
  const bool shown = label != balanceLabels().end();
  m_balanceLabel->setVisible(shown);
  m_balance->setVisible(shown);
  // A kind without a label hides both fields and leaves their old texts in place.
  if (!shown) return;
  m_balanceLabel->setText(label->second);
  m_balance->setText(std::to_string(amount));
}

void Shop::setTitle(const std::string& title) { m_dlg->setText(title); }

void Shop::setHelpTip(const std::string&, const std::optional<std::string>& text) {
  // Only whether a text was given counts; the tip and the wording are not used, and leaving the
  // text out hides the help.
  m_help = text.has_value();
  m_dlg->setShowHelp(m_help);
}

void Shop::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The copy keeps the function alive while it runs, even if closing releases this window and its
  // members.
  if (const auto callback = _onClose) callback();
}

void Shop::clear() {
  m_swipe.clear();
  m_markerClicks.clear();
  m_listeners.clear();
  baseClear();
  _grids.clear();
  m_boxes.clear();
  _pageUsed.clear();
  // Leaves null pointers in the marker array, so initPage must not be called after this.
  _pages = {};
}

}  // namespace commerce
