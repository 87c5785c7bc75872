/*
 * Shows the event log inside the own family window. The path is show, then loadAssets, then open,
 * which builds the layout once, hands its content to myFamily and refills the rows through update.
 * Closing detaches the content from its parent and drops the layout, so the next show builds a new
 * one.
 */
#include "family/FamilyEventView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "family/FamilyEventViewLang.h"
#include "family/FamilyEvents.h"
#include "family/MyFamilyView.h"
#include "hud/toolbar/ToolbarView.h"

namespace family {

FamilyEventView::FamilyEventView() = default;
FamilyEventView::~FamilyEventView() = default;

void FamilyEventView::show() {
  loadAssets(
      FamilyEvents::ASSET, [this] { open(); }, FamilyEventViewLang::Loading());
}

void FamilyEventView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<FamilyEvents>();
    m_layout->onClose = [this] { close(); };
    m_layout->setOnTextLink(
        [this](const std::string& link) { _view->toolbar()->onTextLink(link); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // Runs on a repeated show too, with the layout that is already there.
  _view->myFamily()->addFamilyEvent(m_layout->content());
  update();
}

void FamilyEventView::update() {
  // Without a layout, before the first open or after clear, this does nothing.
  if (m_layout) m_layout->update();
}

void FamilyEventView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void FamilyEventView::clear() {
  // The log stands inside the own family window's event panel, not on the window layer.
  if (const auto parent = m_layout ? m_layout->content()->parent() : nullptr) {
    parent->removeChild(m_layout->content());
  }
  // The parent is found through m_layout, so the detaching comes before the drop.
  dropLayout(m_layout);
}

}  // namespace family

namespace core {

std::shared_ptr<family::FamilyEventView> View::familyEvent() {
  return createObject<family::FamilyEventView>();
}

}  // namespace core
