/*
 * Collects the values of ticked items and decides which items change on a click. Items join and
 * leave through ClickItem::setGroup and pass their clicks to onClick. The group changes them
 * through showState, which does not call back into the group.
 */
#include "ui/ClickGroup.h"

#include <algorithm>

#include "ui/ClickItem.h"

namespace ui {

ClickGroup::ClickGroup(bool oneValue) : m_oneValue(oneValue) { stop(); }

std::any ClickGroup::getValue() const {
  if (m_oneValue) {
    for (const auto& item : m_items)
      if (item->checked()) return item->value();
    return {};
  }
  std::vector<std::any> values;
  for (const auto& item : m_items)
    if (item->checked()) values.push_back(item->value());
  return values;
}

void ClickGroup::addItem(const std::shared_ptr<ClickItem>& item) { m_items.push_back(item); }

void ClickGroup::delItem(const ClickItem* item) {
  auto it = std::find_if(m_items.begin(), m_items.end(),
                         [item](const auto& member) { return member.get() == item; });
  if (it == m_items.end()) return;
  m_items.erase(it);
  if (m_items.empty())
    if (auto p = parent()) p->removeChild(shared_from_this());
}

void ClickGroup::onClick(ClickItem& item) {
  if (!m_oneValue) {
    item.showState(!item.checked());
    return;
  }
  // A click on the ticked item of a radio group leaves it ticked.
  if (item.checked()) return;
  // The loop also clears the clicked item, so that one is ticked afterwards.
  for (const auto& member : m_items) member->showState(false);
  item.showState(true);
}

}  // namespace ui
