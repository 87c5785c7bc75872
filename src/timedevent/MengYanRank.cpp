/*
 * Fills the ranking window with one RankItem per entry. The page container takes the place of a
 * placeholder in the movie and shows the rows' contents, while m_rows keeps the row objects
 * themselves, so both must change together.
 */
#include "timedevent/MengYanRank.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "shell/paging/PageContainer.h"
#include "timedevent/RankItem.h"
#include "ui/SymbolParts.h"

namespace timedevent {

MengYanRank::MengYanRank() { setSpriteInstance("Win", ASSET); }

MengYanRank::~MengYanRank() = default;

platform::DisplayObjectContainerPtr MengYanRank::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void MengYanRank::configBaseUI() {
  TitleWindow::configBaseUI();
  ui::requirePart(*this, "_Win");
  // With six rows a page, ten entries take two pages, one of six and one of four.
  m_pages = shell::PageContainer::create(ROWS, 1, 0, ROW_GAP);
  ui::placeInstead(*this, "_McBox", m_pages);
  m_listeners.listen(*ui::requirePart(*this, "_btnClose"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // A copy: the callback releases this layout.
                       if (const auto fn = m_onClose) fn();
                     });
}

void MengYanRank::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto fn = m_onClose) fn();
}

// Takes each content out of the pages before its row is cleared.
void MengYanRank::removeRows() {
  for (const auto& row : m_rows) {
    m_pages->removeChild(row->content());
    row->clear();
  }
  m_rows.clear();
}

void MengYanRank::update(const std::vector<MengYanRankRow>& list) {
  removeRows();
  for (const MengYanRankRow& entry : list) {
    auto row = std::make_shared<RankItem>();
    row->setData(entry);
    m_pages->addChild(row->content());
    m_rows.push_back(std::move(row));
  }
}

void MengYanRank::clear() {
  m_listeners.clear();
  removeRows();
  // m_pages is null until configBaseUI() has run; removeRows() does not touch it then, as there
  // are no rows yet.
  if (m_pages) m_pages->clear();
  m_onClose = nullptr;
  baseClear();
}

}  // namespace timedevent
