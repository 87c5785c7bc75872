/*
 * Shows an icon beside a text and swaps the icon when the item is ticked or unticked. A click goes
 * to the item's group, which decides what changes; without a group the item flips itself. Clicks
 * and setChecked both end in showState, which stores the flag and picks the picture. The group
 * owns its items, while an item refers to its group only weakly.
 */
#include "ui/ClickItem.h"

#include "platform/core/WhileAlive.h"
#include "platform/display/MouseEvent.h"
#include "ui/ClickGroup.h"
#include "ui/DataBus.h"
#include "ui/Skin.h"
#include "ui/SkinUtils.h"

namespace ui {

void ClickItem::init() {
  _txt->setSelectable(false);
  addChild(m_icon);
  addChild(_txt);
  addEventListener(
      platform::MouseEvent::CLICK,
      platform::whileAlive(this, [](ClickItem& self, platform::Event&) { self.onClick(); }));
  TxtComponent::init();
}

void ClickItem::initSkin() {
  showState(m_checked);
  TxtComponent::initSkin();
}

void ClickItem::setSize(double width, double height) {
  _width = width;
  _height = height;
  m_icon->setX(0);
  // Centres the icon on a whole pixel: height 30 and icon height 17 give 13 >> 1 = 6.
  m_icon->setY(static_cast<int>(height - m_icon->height()) >> 1);
  _txt->setX(m_icon->width());
  _txt->setY(SkinUtils::textPosY(height, _fontSize));
  _txt->setHeight(height);
  _txt->setWidth(width - m_icon->width());
}

void ClickItem::setChecked(bool on) {
  auto group = m_group.lock();
  // Only ticking affects the other members; unticking can leave a radio group with no item ticked.
  if (on && group && group->oneValue())
    for (const auto& member : group->items())
      if (member.get() != this) member->showState(false);
  showState(on);
}

void ClickItem::showState(bool on) {
  m_checked = on;
  // The flag is already stored, and initSkin calls this again to draw it.
  if (!_skin) return;
  m_icon->setBitmapData(
      DataBus::findBitmapData(_skin->getClass(on ? m_tickedIcon : m_untickedIcon)));
}

void ClickItem::setGroup(const std::string& name) {
  m_groupName = name;
  if (name.empty()) return;
  auto p = parent();
  // Groups are looked up among the parent's children, so without a parent only the name is kept.
  if (!p) return;
  auto found = std::dynamic_pointer_cast<ClickGroup>(p->getChildByName(name));
  if (!found) {
    found = std::make_shared<ClickGroup>(m_oneValue);
    found->setName(name);
    p->addChild(found);
  }
  auto old = m_group.lock();
  // Joining the same group again would list the item in it twice.
  if (old == found) return;
  if (old) old->delItem(this);
  found->addItem(std::static_pointer_cast<ClickItem>(shared_from_this()));
  m_group = found;
}

void ClickItem::onClick() {
  if (auto group = m_group.lock())
    group->onClick(*this);
  else
    showState(!m_checked);
}

void ClickItem::setDesignerParameter(const std::string& name, const std::string& value) {
  if (name == "checked")
    setChecked(parseBool(value));
  else if (name == "value")
    setValue(value);
  else if (name == "group")
    setGroup(value);
  else
    TxtComponent::setDesignerParameter(name, value);
}

}  // namespace ui
