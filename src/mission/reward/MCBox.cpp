/*
 * Fills an item cell from a box entry, or empties and hides it when the entry is null. The picture
 * is rebuilt only when its URL changes, while the texts are rewritten on each update.
 */
#include "mission/reward/MCBox.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"

namespace mission {

MCBox::MCBox() {
  setSpriteInstance("MCBox", ASSET);
  _spriteInstance->setMouseEnabled(false);
  _spriteInstance->setMouseChildren(false);
  m_name = std::dynamic_pointer_cast<platform::TextField>(getChild("_itemName"));
  m_num = std::dynamic_pointer_cast<platform::TextField>(getChild("_ItemNum"));
}

MCBox::~MCBox() {
  if (m_icon) m_icon->destroy();
}

void MCBox::update(const MissionData::BoxItem* entry) {
  iconUrl(entry ? entry->icon : std::string());
  if (m_name) m_name->setHtmlText(entry ? entry->itemName : std::string());
  if (m_num) m_num->setText(entry ? std::to_string(entry->itemNum) : std::string());
  setVisible(entry != nullptr);
}

void MCBox::iconUrl(const std::string& url) {
  if (url == m_iconUrl) return;
  m_iconUrl = url;
  if (m_icon) {
    // The old picture leaves its parent before it is destroyed, so the cell never keeps a
    // destroyed child.
    if (const auto parent = m_icon->parent()) parent->removeChild(m_icon);
    m_icon->destroy();
    m_icon.reset();
  }
  if (url.empty()) return;
  m_icon = ui::Image::create(url);
  m_icon->setX(ICON_X);
  m_icon->setY(ICON_Y);
  _spriteInstance->addChild(m_icon);
}

}  // namespace mission
