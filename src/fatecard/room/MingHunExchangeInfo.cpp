/*
 * Fills one pooled exchange row and reports its button clicks. setData stores the price and id
 * that the owner later reads back, both to choose the button's look and to send the exchange. The
 * tip service must be set before setData for the button to get its hover tip, and onRemove undoes
 * that registration.
 */
#include "fatecard/room/MingHunExchangeInfo.h"

#include "core/utils/FilterUtils.h"
#include "platform/display/ColorMatrixFilter.h"
#include "fatecard/room/MingPaiDuiHuan.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"

namespace fatecard {

MingHunExchangeInfo::MingHunExchangeInfo() {
  setSpriteInstance("ExchangeInfo", MingPaiDuiHuan::ASSET);
}

MingHunExchangeInfo::~MingHunExchangeInfo() = default;

void MingHunExchangeInfo::configBaseUI() {
  BaseSpritePane::configBaseUI();
  // Only a click on the exchange button counts.
  if (const auto button = getChild("_exchangeBtn")) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // m_onClick is read at click time, so it may be set after the row is built.
      if (m_onClick) m_onClick(*this);
    });
  }
}

void MingHunExchangeInfo::setData(const std::string& name, const std::string& colour,
                                  const std::string& desc, int num, int id, int position) {
  // Wraps a text in its colour: "A" with "FF0000" becomes <font color='#FF0000'>【A】</font>.
  const auto html = [&colour](const std::string& text) {
    return "<font color='#" + colour + "'>【" + text + "】</font>";
  };
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild("_name"))) {
    field->setHtmlText(html(name));
  }
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild("_desc"))) {
    field->setHtmlText(html(desc));
  }
  _num = num;
  _id = id;
  if (const auto button = getChild("_exchangeBtn"); button && m_tip != nullptr) {
    m_tip->addTarget(button, "兑换需要" + std::to_string(num) + "个碎片");
  }
  // Positions count from 0, so the stripe shows on rows 0, 2, 4 and so on.
  if (const auto back = getChild("_back")) back->setVisible(position % 2 == 0);
}

// Changes only the look and the stored flag; a greyed button still reports clicks, so the price
// must be checked by whoever handles them. Each call replaces the whole filter list, so repeated
// calls do not stack filters.
void MingHunExchangeInfo::updateStatus(bool enabled) {
  m_enabled = enabled;
  const auto button = getChild("_exchangeBtn");
  if (!button) return;
  if (enabled) {
    button->setFilters({});
  } else {
    button->setFilters({core::FilterUtils::filter1()});
  }
}

void MingHunExchangeInfo::onRemove() {
  if (const auto button = getChild("_exchangeBtn"); button && m_tip != nullptr) {
    m_tip->removeTarget(button);
  }
}

}  // namespace fatecard
