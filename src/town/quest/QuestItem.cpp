/*
 * Shows one quest entry as a row with its texts and two buttons. configBaseUI() binds the buttons
 * once, and setData() can then change the entry freely, because raise() reads the current entry
 * and action at the click.
 */
#include "town/quest/QuestItem.h"

#include "core/utils/FilterUtils.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Button.h"

namespace town {

QuestItem::QuestItem() { setSpriteInstance("QuestItem", "QuestPhone"); }

QuestItem::~QuestItem() { m_listeners.clear(); }

void QuestItem::configBaseUI() {
  // Pointers to members are kept instead of the actions themselves, so an action set after the
  // binding is still found.
  const std::pair<const char*, Action QuestItem::*> buttons[] = {
      {"_btnFindWay", &QuestItem::m_onFindWay}, {"_btnOperate", &QuestItem::m_onOperate}};
  for (const auto& [name, action] : buttons) {
    if (const auto button = getChild(name)) {
      m_listeners.listen(*button, platform::MouseEvent::CLICK,
                         [this, action = action](platform::Event&) { raise(this->*action); });
    }
  }
}

void QuestItem::raise(const Action& action) const {
  // The cast is unchecked: the datum must be an Entry. The local copies keep entry and action
  // alive even if the callback calls setData() or clear().
  const auto entry = std::static_pointer_cast<const Entry>(m_data);
  const Action callback = action;
  if (entry && callback) callback(*entry, entry->need);
}

void QuestItem::setData(Datum datum) {
  m_data = std::move(datum);
  const auto entry = std::static_pointer_cast<const Entry>(m_data);
  // A null datum hides the row and leaves its old texts in place.
  setVisible(entry != nullptr);
  if (!entry) return;
  const std::pair<const char*, const std::string*> fields[] = {
      {"_name", &entry->name}, {"_need", &entry->need}, {"_award", &entry->award}};
  for (const auto& [name, html] : fields) {
    if (const auto text = std::dynamic_pointer_cast<platform::TextField>(getChild(name))) {
      text->setHtmlText(*html);
    }
  }
  // Type 0 offers way-finding and giving up; any other type offers accepting only.
  const bool accepted = entry->type == 0;
  if (const auto findWay = getChild("_btnFindWay")) findWay->setVisible(accepted);
  const auto operate = std::dynamic_pointer_cast<ui::Button>(getChild("_btnOperate"));
  if (!operate) return;
  operate->setText(accepted ? GIVE_UP : ACCEPT);
  const bool enabled = entry->isFuture != 1;
  operate->setMouseEnabled(enabled);
  // The empty list removes the grey left by an earlier entry whose isFuture was 1.
  operate->setFilters(enabled ? std::vector<platform::BitmapFilterPtr>{}
                              : core::FilterUtils::grayFilterArr());
}

void QuestItem::clear() {
  m_listeners.clear();
  m_onFindWay = nullptr;
  m_onOperate = nullptr;
  baseClear();
}

}  // namespace town
