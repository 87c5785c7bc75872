/*
 * Finds the dialog's parts when constructed and turns clicks into the two callbacks its owner
 * sets. clear() drops the listeners and both callbacks, and the destructor runs it again.
 */
#include "loot/chess/BuyPoint.h"

#include <string>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace loot {

BuyPoint::BuyPoint() {
  setSpriteInstance("BuyPoint", ASSET);
  m_cost = ui::requirePart<platform::TextField>(*this, "_txtCost");
  m_listeners.listen(*ui::requirePart(*this, "_btnClose"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // The copy keeps the function alive if the handler clears or replaces
                       // m_onClose while it runs.
                       if (const auto fn = m_onClose) fn();
                     });
  // Part names count from 0 while frames and points count from 1: "_McPoint0" stops on frame 1 and
  // reports point 1, "_McPoint5" stops on frame 6 and reports point 6.
  for (int i = 0; i < MAX_POINT_NUM; ++i) {
    const auto face = ui::requirePart<platform::MovieClip>(*this, "_McPoint" + std::to_string(i));
    ui::requirePart(*face, "_McLight")->setVisible(false);
    face->gotoAndStop(i + 1);
    m_listeners.listen(*face, platform::MouseEvent::CLICK, [this, point = i + 1](platform::Event&) {
      if (const auto fn = m_onSelectPoint) fn(point);
    });
  }
}

BuyPoint::~BuyPoint() { clear(); }

platform::DisplayObjectContainerPtr BuyPoint::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void BuyPoint::updateBuyPointCost(int price) {
  m_cost->setText("本次乾坤投掷消耗" + std::to_string(price) + "仙丹");
}

void BuyPoint::clear() {
  m_listeners.clear();
  m_onClose = nullptr;
  m_onSelectPoint = nullptr;
  baseClear();
}

}  // namespace loot
