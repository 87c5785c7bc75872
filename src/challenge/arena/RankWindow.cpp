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
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

void RankWindow::update(const RankList& list) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (_renderList.size() <= i) {
      auto row = std::make_shared<RankRender>();
      m_listeners.listen(*row->content(), platform::MouseEvent::CLICK,
                         [this, row = row.get()](platform::Event&) {
                           if (onShowInfo) onShowInfo(row->playerId());
                         });
      _renderList.push_back(std::move(row));
    }
    _renderList[i]->setData(*list[i]);
    m_list->addChild(_renderList[i]->content());
  }
  // Rows past a shorter list leave the pages.
  for (std::size_t i = list.size(); i < _renderList.size(); ++i) {
    m_list->removeChild(_renderList[i]->content());
  }
}

void RankWindow::clear() {
  for (const auto& row : _renderList) m_list->removeChild(row->content());
  _renderList.clear();
}

}  // namespace challenge::arena
