/*
 * Runs the donation window: an amount field, two ranking tabs and a scrolled list of donors.
 * Clicks go out through callbacks that the owner sets, and data comes in through the update
 * methods. updateMyResources() sets the upper limit that onEntryChange() holds the typed amount
 * to, and updatePersonList() rebuilds the rows for the chosen tab. The parts are looked up in
 * configBaseUI(), which must run before the updates.
 */
#include "familywar/Donate.h"

#include <string>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "familywar/DonatePersonBox.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace familywar {

Donate::Donate() { setSpriteInstance("Win", ASSET); }

Donate::~Donate() {
  m_listeners.clear();
  removeRows();
}

platform::DisplayObjectContainerPtr Donate::content() const {
  // Made on first use and then kept, so repeated calls return the same wrapper.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void Donate::configBaseUI() {
  TitleWindow::configBaseUI();
  m_tabs.bind(*this, m_listeners);
  m_entry = ui::requirePart<platform::TextField>(*this, "_TxtDonateResources");
  // Keeps signs and letters out; an empty field, leading zeros and too large amounts are left to
  // onEntryChange().
  m_entry->setRestrict("0-9");
  // At the field itself, so the text is corrected before the change bubbles further.
  m_listeners.listen(*m_entry, platform::Event::CHANGE,
                     [this](platform::Event&) { onEntryChange(); });
  m_today = ui::requirePart<platform::MovieClip>(*this, "_BtnRankingToday");
  m_history = ui::requirePart<platform::MovieClip>(*this, "_BtnRankingHistory");
  // Takes a pointer to the callback member and reads it at the click, so a callback set or removed
  // later counts.
  const auto tap = [this](const platform::DisplayObjectPtr& target,
                          std::function<void()> IDonate::*callback) {
    m_listeners.listen(*target, platform::MouseEvent::CLICK, [this, callback](platform::Event&) {
      // A copy: the callback may release this layout.
      if (const std::function<void()> run = this->*callback) run();
    });
  };
  m_today->setButtonMode(true);
  m_history->setButtonMode(true);
  tap(m_today, &IDonate::onTodayDonate);
  tap(m_history, &IDonate::onHistoryDonate);
  tap(ui::requirePart(*this, "_BtnBuy"), &IDonate::onBuy);
  // Wired apart from the others because this callback takes the amount, read from the field at the
  // click.
  m_listeners.listen(*ui::requirePart(*this, "_BtnDonate"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       if (const auto run = onDonate)
                         run(core::NumberText::readInt(m_entry->text()));
                     });
  // Both parts are placeholders: one gives the position of the rows, the other the size of the
  // visible area. They are read first and then removed.
  const auto place = ui::requirePart(*this, "_McPersonBox");
  const auto area = ui::requirePart(*this, "_mcArea");
  m_rowLayer = std::make_shared<platform::Sprite>();
  m_rowLayer->setX(place->x());
  m_rowLayer->setY(place->y());
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(area->width());
  m_scroll->setShowHeight(area->height());
  m_scroll->setVisibleScrollbar(false);
  _spriteInstance->removeChild(place);
  _spriteInstance->removeChild(area);
  _spriteInstance->addChild(m_rowLayer);
  // Marks the tab only; the rows come with updatePersonList().
  showTab(STATE_TODAY_DONATE);
}

void Donate::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const std::function<void()> callback = onClose) callback();
}

void Donate::showTab(int state) {
  m_state = state;
  // Frame 1 shows the chosen tab and frame 2 the other one.
  m_today->gotoAndStop(state == STATE_TODAY_DONATE ? 1 : 2);
  m_history->gotoAndStop(state == STATE_TODAY_DONATE ? 2 : 1);
}

// Corrects the text in steps: first the limit, then an empty field, then leading zeros. With a
// limit of 50, "73" becomes "50", "" becomes "0" and "007" becomes "7". The caret moves only if
// the text was changed, so typing in the middle of a valid number is not disturbed.
void Donate::onEntryChange() {
  const std::string typed = m_entry->text();
  if (core::NumberText::readInt(typed) > m_max) m_entry->setText(std::to_string(m_max));
  if (m_entry->text().empty()) m_entry->setText("0");
  const std::string normal = std::to_string(core::NumberText::readInt(m_entry->text()));
  if (m_entry->text() != normal) m_entry->setText(normal);
  if (m_entry->text() != typed) caretAtEnd();
}

void Donate::caretAtEnd() {
  const int end = m_entry->length();
  // A lone 0 stands selected, so the next digit typed takes its place.
  m_entry->setSelection(m_entry->text() == "0" ? 0 : end, end);
}

void Donate::updateMyDonate(std::int64_t value) {
  ui::requirePart<platform::TextField>(*this, "_TxtMyDonate")->setText(std::to_string(value));
}

// Each call also resets the typed amount to 0. The focus is set only while the window is on a
// stage.
void Donate::updateMyResources(std::int32_t value) {
  m_max = value;
  ui::requirePart<platform::TextField>(*this, "_TxtMyResources")->setText(std::to_string(value));
  m_entry->setText("0");
  if (platform::Stage* stage = _spriteInstance->stage()) {
    stage->setFocus(m_entry);
    caretAtEnd();
  }
}

void Donate::removeRows() {
  for (const auto& row : m_rows) row->clear();
  m_rows.clear();
}

// The tab changes and the old rows go before the family is checked, so without an own family the
// list is left empty.
void Donate::updatePersonList(bool today) {
  showTab(today ? STATE_TODAY_DONATE : STATE_HISTORY_DONATE);
  removeRows();
  const family::FamilyPtr own = family::Family::SelfFamily();
  if (!own) return;
  for (const family::FamilyDonate& entry : own->getDonateList(today)) {
    auto row = std::make_shared<DonatePersonBox>();
    // The rank follows the order of the list, which is not sorted here. The third entry has index
    // 2, shows rank 3 and sits two row steps down, each step being the row's height plus
    // BOX_GRAY_Y.
    const int rank = static_cast<int>(m_rows.size());
    row->setName(entry.name);
    row->setRank(rank + 1);
    row->setDonate(entry.donate);
    row->setY((BOX_GRAY_Y + row->height()) * rank);
    m_rowLayer->addChild(row->content());
    m_rows.push_back(std::move(row));
  }
  // An empty list leaves the scroll bar's target as it was.
  if (!m_rows.empty()) m_scroll->setTarget(m_rowLayer);
}

// Listeners go first, so no click reaches a half-cleared window. The scroll bar lets go of the row
// layer and the callbacks are dropped before the base is cleared.
void Donate::clear() {
  m_listeners.clear();
  removeRows();
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_tabs.clear();
  onClose = nullptr;
  onBuy = nullptr;
  onDonate = nullptr;
  onTodayDonate = nullptr;
  onHistoryDonate = nullptr;
  baseClear();
}

}  // namespace familywar
