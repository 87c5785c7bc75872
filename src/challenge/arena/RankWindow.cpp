/*
 * Shows a paged list of ranking records in a window and builds its row displays as the pages need
 * them. update() stores the records and gives the page container a callback; for each index asked
 * for, showRecord() picks a row through rowAt() and fills it. Pages share the rows, so a row holds
 * its record until another one takes the same slot.
 */
#include "challenge/arena/RankWindow.h"

#include "challenge/arena/RankRender.h"
#include "challenge/arena/SuperPerson.h"
#include "platform/display/MouseEvent.h"
#include "shell/paging/PageContainer.h"
#include "ui/SymbolParts.h"

namespace challenge::arena {

namespace {

constexpr int kRows = 5;
constexpr int kGapY = 20;
constexpr double kListX = 20;
constexpr double kListY = 100;

}  // namespace

RankWindow::RankWindow() {
  setSpriteInstance("SuperSportRank", SuperPerson::ASSET);
  _spriteInstance->setScaleX(1);
  _spriteInstance->setScaleY(1);
}

RankWindow::~RankWindow() { m_listeners.clear(); }

void RankWindow::configBaseUI() {
  core::TitleWindow::configBaseUI();
  m_list = shell::PageContainer::create(kRows, 1, 0, kGapY);
  m_list->setX(kListX);
  m_list->setY(kListY);
  _spriteInstance->addChild(m_list);
  m_listeners.listen(*ui::requirePart(*this, "_quit"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { close(); });
}

void RankWindow::onCloseHandler(platform::Event& event) {
  core::TitleWindow::onCloseHandler(event);
  close();
}

void RankWindow::close() {
  // Only detaches the display; rows and records stay for the next showing, and a window without a
  // parent is left as it is.
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

void RankWindow::update(const RankList& list) {
  // The records go in first, because the callback reads m_records when it runs.
  m_records = list;
  m_list->setItemSource(m_records.size(), [this](std::size_t index) { return showRecord(index); });
}

RankRender& RankWindow::rowAt(std::size_t slot) {
  while (_renderList.size() <= slot) {
    auto row = std::make_shared<RankRender>();
    m_listeners.listen(*row->content(), platform::MouseEvent::CLICK,
                       [this, row = row.get()](platform::Event&) {
                         if (onShowInfo) onShowInfo(row->playerId());
                       });
    _renderList.push_back(std::move(row));
  }
  return *_renderList[slot];
}

platform::DisplayObjectPtr RankWindow::showRecord(std::size_t index) {
  if (index >= m_records.size() || !m_records[index]) return nullptr;
  // With a page size of five, record 7 lands in slot 2, the row record 2 uses on the first page.
  RankRender& row = rowAt(index % static_cast<std::size_t>(m_list->pageSize()));
  row.setData(*m_records[index]);
  return row.content();
}

void RankWindow::clear() {
  m_records.clear();
  m_list->setItemSource(0, nullptr);
  _renderList.clear();
}

}  // namespace challenge::arena
