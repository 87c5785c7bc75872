/*
 * Fills one row with a reward's text and icon, making a new icon only when the url differs from
 * the one in place.
 */
#include "challenge/tower/Record.h"

#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace challenge::tower {

Record::Record() { setSpriteInstance("Record", ASSET); }
Record::~Record() = default;

void Record::configBaseUI() {
  _txt = ui::requirePart<platform::TextField>(*this, "_txt");
  _spriteInstance->setMouseEnabled(false);
  _spriteInstance->setMouseChildren(false);
}

void Record::setData(const RewardEntry& entry) {
  // A count of 5 gives the name followed by "×5".
  _txt->setHtmlText(entry.itemNum == 0 ? entry.itemName
                                       : entry.itemName + "×" + std::to_string(entry.itemNum));
  if (!entry.icon) {
    if (m_icon) _spriteInstance->removeChild(m_icon);
    m_icon.reset();
    return;
  }
  // An unchanged url keeps its picture; otherwise the old one is removed first, so the row holds
  // one icon at most.
  if (m_icon && m_icon->url == entry.icon) return;
  if (m_icon) _spriteInstance->removeChild(m_icon);
  m_icon = ui::Image::create(*entry.icon);
  _spriteInstance->addChildAt(m_icon, 0);  // behind the text
}

}  // namespace challenge::tower
