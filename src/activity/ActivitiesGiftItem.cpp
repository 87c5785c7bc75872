/*
 * Fills one reward row from a box item. The parts are looked up once in `configBaseUI`, and each
 * `setData` rewrites the texts but rebuilds the picture only when its address changes.
 */
#include "activity/ActivitiesGiftItem.h"

#include "activity/ActivitiesGiftWin.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

constexpr double kIconOffset = 3;

}  // namespace

ActivitiesGiftItem::ActivitiesGiftItem() {
  setSpriteInstance("ActivitiesGiftItem", ActivitiesGiftWin::ASSET);
}

void ActivitiesGiftItem::configBaseUI() {
  m_iconLayer = std::make_shared<platform::Sprite>();
  // The layer takes the place of the symbol's own `_Icon`, so pictures can be swapped inside it
  // without searching for the position again.
  ui::placeInstead(*this, "_Icon", m_iconLayer);
  m_name = ui::requirePart<platform::TextField>(*this, "_TxtName");
  m_num = ui::requirePart<platform::TextField>(*this, "_TxtNum");
  _spriteInstance->setMouseEnabled(false);
  _spriteInstance->setMouseChildren(false);
}

double ActivitiesGiftItem::rowHeight() const { return _spriteInstance->height(); }

void ActivitiesGiftItem::setData(const mission::MissionData::BoxItem& item) {
  m_name->setHtmlText(item.itemName);
  m_num->setHtmlText(std::to_string(item.itemNum));
  // Same address, same picture: the loaded image stays. An empty address gets past this check
  // after a filled one and leaves the layer bare.
  if (item.icon == m_iconUrl) return;
  m_iconUrl = item.icon;
  while (m_iconLayer->numChildren() > 0) m_iconLayer->removeChildAt(0);
  if (m_iconUrl.empty()) return;
  const auto image = ui::Image::create(m_iconUrl);
  image->setX(kIconOffset);
  image->setY(kIconOffset);
  m_iconLayer->addChild(image);
}

platform::DisplayObjectPtr ActivitiesGiftItem::icon() const {
  return m_iconLayer->numChildren() > 0 ? m_iconLayer->getChildAt(0) : nullptr;
}

}  // namespace activity
