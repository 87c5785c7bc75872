/*
 * Shows a list of families of any length with at most PAGE_ROWS row objects. updata() and
 * updataSearchResult() choose the guids and hand them to list(), which sizes the column, fills the
 * first rows and resets the scroll. From then on a frame listener compares firstInView() with
 * m_first and calls showFrom() when the scroll has reached another row. The rows come from a pool
 * that outlives this layout, so they are given their callbacks at each filling and cleared with
 * the window.
 */
#include "family/FamilySearch.h"

#include <algorithm>

#include "core/RunContext.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "family/Family.h"
#include "family/FamilyItem.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/ClickItem.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

// The list window's rows, shared by every opening for the run.
struct RowPool {
  // Room for a full page, so that filling the pool does not move the vector.
  RowPool() { rows.reserve(FamilySearch::PAGE_ROWS); }
  std::vector<std::shared_ptr<FamilyItem>> rows;
};

std::vector<std::shared_ptr<FamilyItem>>& pool() {
  return core::RunContext::current().get<RowPool>().rows;
}

}  // namespace

FamilySearch::FamilySearch() { setSpriteInstance("FamilySearch", ASSET); }

FamilySearch::~FamilySearch() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr FamilySearch::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilySearch::configBaseUI() {
  TitleWindow::configBaseUI();
  m_searchName = ui::requirePart<platform::TextField>(*this, "_serachName");
  m_checkfree = ui::requirePart<ui::ClickItem>(*this, "_checkfree");
  // The filter works on the family list already held; a click sends no request.
  m_listeners.listen(*m_checkfree, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { updata(); });
  m_listeners.listen(*ui::requirePart(*this, "_searchBtn"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const TextCallback callback = m_search) callback(m_searchName->text());
                     });
  m_listeners.listen(*ui::requirePart(*this, "_createFamilyBtn"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const Callback callback = m_create) callback();
                     });

  const auto area = ui::requirePart(*this, "_mcScrollarea");
  // Kept because scrolling changes the container's y, and the distance scrolled is measured from
  // this starting point.
  m_areaY = area->y();
  m_areaWidth = area->width();
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(area->width());
  m_scroll->setShowHeight(area->height());
  m_scroll->setMoveNum(SCROLL_MOVE_NUM);
  m_scroll->setSpeed(SCROLL_SPEED);
  m_scroll->setVisibleScrollbar(false);
  m_container = std::make_shared<platform::Sprite>();
  ui::placeInstead(*this, "_mcScrollarea", m_container, ui::PlaceDepth::Placeholder);
  // Makes the first pooled row just to measure it. This one height places every row and turns
  // scroll distance into a list position, so rows must be equally high.
  m_rowHeight = getInfoByIndex(0)->height();
  m_listeners.listen(*m_container, platform::Event::ENTER_FRAME, [this](platform::Event&) {
    // Rows are refilled only when the first position changes, not in each frame of a scroll.
    if (const std::size_t first = firstInView(); first != m_first) showFrom(first);
  });
}

void FamilySearch::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const Callback callback = m_onClose) callback();
}

std::shared_ptr<FamilyItem> FamilySearch::getInfoByIndex(std::size_t index) {
  // With PAGE_ROWS at 8, indexes 0 to 7 give a row, made when first asked for, and 8 or more gives
  // null.
  if (index >= PAGE_ROWS) return nullptr;
  auto& rows = pool();
  while (rows.size() <= index) rows.push_back(std::make_shared<FamilyItem>());
  return rows[index];
}

void FamilySearch::removeRows() {
  // Takes the rows off the container only; the pool still holds them for the next filling.
  for (const auto& row : m_shown) m_container->removeChild(row->content());
  m_shown.clear();
}

void FamilySearch::updata() {
  const bool notFullOnly = m_checkfree->checked();
  std::vector<std::string> guids;
  for (const auto& record : Family::getFamilyList()) {
    if (!notFullOnly || record->MemberCount < Family::MAX_MEMBER_NUM) {
      guids.push_back(record->guid);
    }
  }
  list(std::move(guids));
}

void FamilySearch::updataSearchResult(const std::string& guid) {
  std::vector<std::string> guids;
  // A guid without a record gives an empty list, which is how a failed search is shown.
  if (Family::getFamily(guid)) guids.push_back(guid);
  list(std::move(guids));
}

void FamilySearch::list(std::vector<std::string> guids) {
  m_listed = std::move(guids);
  // The column's full height, so that the scroll bar measures the whole list.
  auto& graphics = m_container->graphics();
  graphics.clear();
  if (!m_listed.empty()) {
    // The fill has zero alpha, so it is unseen but still gives the container its height: 20
    // families with rows 30 high make it 600, though only 8 rows exist.
    graphics.beginFill(0, 0);
    graphics.drawRect(ROW_X, 0, m_areaWidth - ROW_X,
                      m_rowHeight * static_cast<double>(m_listed.size()));
    graphics.endFill();
  }
  showFrom(0);
  // The container goes back to its starting y while detached, and the scroll bar then takes it up
  // again at the top with its new height.
  m_scroll->setTarget(nullptr);
  m_container->setY(m_areaY);
  m_scroll->setTarget(m_container);
}

void FamilySearch::showFrom(std::size_t first) {
  removeRows();
  m_first = first;
  // Stops at the end of the list: from position 12 of 20, slots 0 to 7 show families 12 to 19; a
  // list of 3 uses three slots.
  for (std::size_t slot = 0; slot < PAGE_ROWS && first + slot < m_listed.size(); ++slot) {
    const auto row = getInfoByIndex(slot);
    // A pooled row may still carry the callbacks of an earlier window, so they are set anew to
    // point at this one.
    row->setJoinClick([this](const std::string& id) {
      if (const GuidCallback callback = m_joinClick) callback(id);
    });
    row->setViewClick([this](const std::string& id) {
      if (const GuidCallback callback = m_viewClick) callback(id);
    });
    m_container->addChild(row->content());
    row->setData(m_listed[first + slot]);
    row->setX(ROW_X);
    row->setY(m_rowHeight * static_cast<double>(first + slot));
    m_shown.push_back(row);
  }
}

std::size_t FamilySearch::firstInView() const {
  // Keeps the division below from a zero height and the unsigned subtraction from going under
  // zero. A list that fits the pool needs no moving rows.
  if (m_rowHeight <= 0 || m_listed.size() <= PAGE_ROWS) return 0;
  // Scrolling down moves the container up: with the area at 50 and the container at -45, 95 is
  // scrolled, and rows 30 high make position 3 the first in view. A container below its start
  // counts as 0.
  const double scrolled = std::max(0.0, m_areaY - m_container->y());
  const auto row = static_cast<std::size_t>(scrolled / m_rowHeight);
  // The last page begins PAGE_ROWS before the end, so 20 families stop at 12 and the pool stays
  // fully used.
  return std::min(row, m_listed.size() - PAGE_ROWS);
}

void FamilySearch::clear() {
  m_listeners.clear();
  removeRows();
  // Goes through the whole pool, not just the shown rows, since rows used earlier stay there after
  // this layout is gone.
  for (const auto& row : pool()) row->clear();
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_onClose = nullptr;
  m_joinClick = nullptr;
  m_viewClick = nullptr;
  m_search = nullptr;
  m_create = nullptr;
  baseClear();
}

}  // namespace family
