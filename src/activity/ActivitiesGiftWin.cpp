/*
 * Lays reward rows out under each other in a scrolled layer and reports closing to its owner. Both
 * the frame's close handler and `_BtnGet` end in `closeWindow`, which only runs the callback;
 * taking the window off the screen is left to that callback. `clear` unhooks everything and ends
 * the layout's use.
 */
#include "activity/ActivitiesGiftWin.h"

#include "activity/ActivitiesGiftItem.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/DialogBox.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace activity {

ActivitiesGiftWin::ActivitiesGiftWin() { setSpriteInstance("MC", ASSET); }

ActivitiesGiftWin::~ActivitiesGiftWin() { m_listeners.clear(); }

void ActivitiesGiftWin::configBaseUI() {
  TitleWindow::configBaseUI();
  m_frame = ui::requirePart<ui::DialogBox>(*this, "_Win");
  m_listeners.listen(*ui::requirePart(*this, "_BtnGet"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { closeWindow(); });
  m_rowLayer = std::make_shared<platform::Sprite>();
  ui::placeInstead(*this, "_item0", m_rowLayer);
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(SHOW_WIDTH);
  m_scroll->setShowHeight(SHOW_HEIGHT);
  m_scroll->setVisibleScrollbar(false);
}

platform::DisplayObjectContainerPtr ActivitiesGiftWin::content() const {
  // The wrapper is made at the first request and then reused, so it keeps the sprite's height of
  // that moment.
  if (!m_content) {
    m_content = core::DisplayObjectWrapper::create(_spriteInstance, CONTENT_WIDTH,
                                                   static_cast<int>(_spriteInstance->height()));
  }
  return m_content;
}

void ActivitiesGiftWin::setTitle(const std::string& title) { m_frame->setText(title); }

// Rows are rebuilt from nothing, so a shorter list leaves no old rows behind; an empty list gives
// an empty layer.
void ActivitiesGiftWin::setData(const Rewards& rewards) {
  while (m_rowLayer->numChildren() > 0) m_rowLayer->removeChildAt(0);
  m_rows.clear();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    auto row = std::make_shared<ActivitiesGiftItem>();
    row->setData(rewards[i]);
    row->Instance()->setX(0);
    // A row 43 high gives places 0, 50 and 100.
    row->Instance()->setY((row->rowHeight() + ROW_GAP) * static_cast<double>(i));
    m_rowLayer->addChild(row->Instance());
    m_rows.push_back(std::move(row));
  }
  m_scroll->setTarget(m_rowLayer);
}

void ActivitiesGiftWin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  closeWindow();
}

void ActivitiesGiftWin::closeWindow() {
  // A copy: the callback may release this layout.
  if (const auto callback = m_onClose) callback();
}

void ActivitiesGiftWin::clear() {
  m_listeners.clear();
  // `clear` may run before `configBaseUI` has made the bar, hence the check.
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_rows.clear();
  baseClear();
}

}  // namespace activity
