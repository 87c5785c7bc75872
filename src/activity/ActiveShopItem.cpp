/*
 * Shows one good in a shop row and reports its slot and table id when the exchange button is
 * clicked. setData may be called repeatedly on the same row, so it hands back the previous picture
 * and hover tip before taking new ones. The tip object is borrowed, and clearTip is what ends the
 * row's use of it.
 */
#include "activity/ActiveShopItem.h"

#include "activity/ActiveShop.h"
#include "items/BoxIconCache.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "items/ItemType.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace activity {

ActiveShopItem::ActiveShopItem(std::function<void(int, int)> onExchange)
    : m_onExchange(std::move(onExchange)) {
  setSpriteInstance("ItemInfo", ActiveShop::ASSET);
}

ActiveShopItem::~ActiveShopItem() { m_listeners.clear(); }

void ActiveShopItem::configBaseUI() {
  m_icon = ui::requirePart<platform::DisplayObjectContainer>(*this, "_icon");
  m_name = ui::requirePart<platform::TextField>(*this, "_name");
  m_level = ui::requirePart<platform::TextField>(*this, "_level");
  m_cost = ui::requirePart<platform::TextField>(*this, "_costValue");
  m_listeners.listen(*ui::requirePart(*this, "_exchangeBtn"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // The slot is -1 until a good has been set, so clicks before that do
                       // nothing.
                       if (m_slot >= 0 && m_onExchange) m_onExchange(m_slot, m_tableId);
                     });
}

void ActiveShopItem::setData(const items::ItemBase& good, shell::ITip* tip) {
  m_slot = good.vectorPos();
  m_tableId = good.tableId();
  const std::string icon = items::ItemType::field(good.config(), "icon");
  // The old image must be fetched before holdPicture puts another in its place; it goes back to
  // the cache for reuse.
  if (const auto old = ui::heldImage(*m_icon)) items::BoxIconCache::putIn(old);
  const std::string url = launcher::URI::goodsIconFile(icon);
  ui::holdPicture(*m_icon, url.empty() ? nullptr : items::BoxIconCache::getOut(url, false));
  // Name and color are escaped because they are inserted into HTML markup, where a character such
  // as "<" would be read as a tag.
  m_name->setHtmlText("<font color=\"#" + platform::escapeHtml(good.color()) + "\">" +
                      platform::escapeHtml(good.name()) + "</font>");
  const std::string level = items::ItemType::field(good.config(), "levelUser");
  m_level->setText(level.empty() || level == "-1" ? NO_LEVEL : level);
  m_cost->setText(good.getShopSaleDes() + ":" + std::to_string(good.ShopSaleValue()));
  // Must come before m_tip is overwritten, since the row has to be removed from the tip object it
  // was registered with.
  clearTip();
  m_tip = tip;
  if (m_tip == nullptr) return;
  items::ItemInfo preview;
  preview.parseSee(m_tableId);
  m_tip->addTarget(_spriteInstance, platform::DisplayObjectPtr(preview.getTipsSprite1("", "")));
}

void ActiveShopItem::clearTip() {
  if (m_tip != nullptr) m_tip->removeTarget(_spriteInstance);
  m_tip = nullptr;
}

}  // namespace activity
