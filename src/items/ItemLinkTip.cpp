/*
 * Reads the link text as an item id, builds its tooltip and opens it after a short delay.
 */
#include "items/ItemLinkTip.h"

#include "core/utils/NumberText.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "shell/tip/ITip.h"

namespace items {

ItemLinkTip::ItemLinkTip() : m_info(std::make_shared<ItemInfo>()) {}

ItemLinkTip::~ItemLinkTip() = default;

void ItemLinkTip::show(platform::Loop& loop, shell::ITip& tip, const std::string& link) {
  m_info->parsePack(core::NumberText::readInt(link), 1, 0);
  const auto sprite = m_info->getTipsSprite1("", "");
  m_delay.clear();
  // The tip is captured by reference, so it must outlive the delay.
  m_delay.delay(
      loop, [&tip, sprite] { tip.clickToOpen(platform::DisplayObjectPtr(sprite)); }, DELAY_MS);
}

}  // namespace items
