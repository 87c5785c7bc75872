/*
 * Fills one shop cell: the setters write straight into the symbol's labels or swap the icon in its
 * holder, and a click on the buy button runs the stored callback. The parts are found in
 * configBaseUI, so the setters that touch them need it to have run.
 */
#include "commerce/MCShopBox.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace commerce {

namespace {

// The holder goes above the symbol's first three children.
constexpr int kIconDepth = 3;

}  // namespace

MCShopBox::MCShopBox() { setSpriteInstance("MCShopBox", ASSET); }

MCShopBox::~MCShopBox() { m_listeners.clear(); }

void MCShopBox::configBaseUI() {
  m_name = ui::requirePart<ui::Label>(*this, "TFName");
  m_price = ui::requirePart<ui::Label>(*this, "TFPrice");
  m_num = ui::requirePart<ui::Label>(*this, "TFNum");
  m_buy = ui::requirePart<ui::Button>(*this, "_btnBuy");
  m_iconHolder = std::make_shared<platform::Sprite>();
  m_iconHolder->setX(ICON_X);
  m_iconHolder->setY(ICON_Y);
  // Clamped to the child count, since a symbol with fewer than three children has no index 3.
  _spriteInstance->addChildAt(m_iconHolder, std::min(kIconDepth, _spriteInstance->numChildren()));
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  m_listeners.listen(*m_buy, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // A copy: the callback may redraw the window that holds this cell.
    if (const auto callback = _onBuy) callback();
  });
}

void MCShopBox::setIcon(const platform::SpritePtr& icon) {
  // The holder carries at most one icon; a null icon just leaves it empty.
  if (m_iconHolder->numChildren() > 0) m_iconHolder->removeChildAt(0);
  if (icon) m_iconHolder->addChild(icon);
}

void MCShopBox::setNum(int count) { m_num->setText(count < 2 ? "" : std::to_string(count)); }

void MCShopBox::setItemName(const std::string& html) { m_name->setHtmlText(html); }

void MCShopBox::setItemPrice(int price) {
  // The text is built here, so the currency name must be set before the price; a later
  // setMoneyType does not redraw it.
  setitemPrice(price <= 0 ? "" : _moneyType + " " + std::to_string(price));
}

void MCShopBox::setPriceVisible(bool on) { m_price->setVisible(on); }

void MCShopBox::setShowType(const std::string& label) { m_buy->setText(label); }

void MCShopBox::setitemPrice(const std::string& text) {
  m_price->setText(text);
  // A new price text also undoes an earlier setPriceVisible(false).
  m_price->setVisible(true);
}

}  // namespace commerce
