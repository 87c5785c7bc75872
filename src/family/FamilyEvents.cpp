#include "family/FamilyEvents.h"

#include "family/EventBox.h"
#include "family/Family.h"
#include "platform/display/Sprite.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace family {

FamilyEvents::FamilyEvents() {
  setSpriteInstance("Win", ASSET);
  _spriteInstance->setScaleX(1);
  _spriteInstance->setScaleY(1);
}

FamilyEvents::~FamilyEvents() { clearRows(); }

void FamilyEvents::configBaseUI() {
  TitleWindow::configBaseUI();
  m_list = ui::requirePart<platform::DisplayObjectContainer>(*this, "_continer");
  m_listY = m_list->y();
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(m_list->width());
  m_scroll->setShowHeight(m_list->height());
  m_scroll->setVisibleScrollbar(false);
  m_list->removeChild(ui::requirePart(*m_list, "_place"));
}

void FamilyEvents::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = onClose) callback();
}

void FamilyEvents::clearRows() {
  for (const auto& row : m_rows) {
    if (m_list) m_list->removeChild(row->content());
    row->clear();
  }
  m_rows.clear();
}

void FamilyEvents::update() {
  clearRows();
  // The bar closes on none and takes its resting y from the log's y at the next assignment:
  // back to the top first, or a log scrolled before the refill would rest where it was.
  m_scroll->setTarget(nullptr);
  m_list->setY(m_listY);
  const FamilyPtr own = Family::SelfFamily();
  if (!own) return;
  for (const FamilyEvent& event : own->EventList) {
    auto row = std::make_shared<EventBox>();
    row->setData(event);
    row->onTextLink = [this](const std::string& link) {
      if (const LinkCallback callback = m_onTextLink) callback(link);
    };
    row->setY(static_cast<double>(m_rows.size()) * row->height());
    m_list->addChild(row->content());
    m_rows.push_back(std::move(row));
  }
  if (!m_rows.empty()) m_scroll->setTarget(m_list);
}

void FamilyEvents::clear() {
  clearRows();
  if (m_scroll) m_scroll->setTarget(nullptr);
  onClose = nullptr;
  m_onTextLink = nullptr;
  baseClear();
}

}  // namespace family
