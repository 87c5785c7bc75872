/*
 * Draws one research entry in a grid cell and reports clicks on its two buttons. The grid supplies
 * the entry through setData(), which redraws the cell and registers its tips; entry() gives the
 * handlers whatever the cell holds at that moment. A cell is reused for different entries, so
 * state left by the previous one has to be undone on each change. The speed-up tip is refilled
 * both when data arrives and on hover.
 */
#include "progress/research/QiShuBox.h"

#include "core/mvc/connection/Data.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "progress/QiShuData.h"
#include "progress/research/LeftTime.h"
#include "progress/research/QiShu.h"
#include "progress/research/QiShuBoxLang.h"
#include "progress/research/QiShuLang.h"
#include "progress/research/QiShuTip.h"
#include "progress/research/QiShuViewLang.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace progress {

QiShuBox::QiShuBox() { setSpriteInstance("QiShuBox", QiShu::ASSET); }

QiShuBox::~QiShuBox() { m_listeners.clear(); }

void QiShuBox::configBaseUI() {
  ui::requirePart<platform::TextField>(*this, "_TxtLevel")->setText("");
  m_icon = ui::requirePart<platform::MovieClip>(*this, "_Icon");
  m_icon->gotoAndStop(1);
  m_upgrade = ui::requirePart<ui::Button>(*this, "_BtnUpgrade");
  m_speedUpTip = QiShuTip::create();
  // The box draws on the first pointer move after this, so the minutes are those of now.
  m_listeners.listen(*m_upgrade, platform::MouseEvent::MOUSE_OVER,
                     [this](platform::Event&) { refreshSpeedUpTip(); });
  // Both buttons run the same handler, which looks up the entry at click time and does nothing for
  // an empty cell or without a callback.
  for (const char* name : {"_BtnUpgrade", "_btn"}) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [this](platform::Event&) {
                         const QiShuController::Entry* current = entry();
                         if (const IQiShu::EntryCallback call = m_onClick; current && call) {
                           call(*current);
                         }
                       });
  }
}

const QiShuController::Entry* QiShuBox::entry() const {
  // The cast is unchecked: a datum given to this cell must be a QiShuController::Entry, as
  // QiShu::update() makes them.
  return static_cast<const QiShuController::Entry*>(m_data.get());
}

void QiShuBox::visiableBtn(bool on) {
  m_upgrade->setMouseEnabled(on);
  ui::setGreyed(*m_upgrade, !on);
}

void QiShuBox::showBtn() {
  const QiShuController::Entry* current = entry();
  if (!current) return;
  visiableBtn(true);
  // Must follow visiableBtn(true), which also turns the mouse on; a locked entry's button ends up
  // un-greyed but without taps.
  m_upgrade->setMouseEnabled(current->canUse);
}

void QiShuBox::refreshSpeedUpTip() {
  const QiShuController::Entry* current = entry();
  if (!current || !core::Data::hasInstance()) return;
  // Asks the data for the current time, since the entry's leftTime dates from when the entry was
  // made.
  const int left = core::Data::getInstance().qiShu()->leftTimeOf(current->typeId, current->id);
  // Minutes round up: 60 seconds give 1 and 61 give 2.
  m_speedUpTip->updateTip("", {TipRow::text(QiShuViewLang::SpeedUp(minutesUp(left)))});
}

void QiShuBox::setData(Datum datum) {
  // Stored first, because showBtn() and refreshSpeedUpTip() read the entry back from m_data.
  m_data = std::move(datum);
  const QiShuController::Entry* current = entry();
  setVisible(current != nullptr);
  if (!current) return;
  showBtn();
  ui::setGreyed(*Instance(), !current->canUse);
  ui::requirePart<platform::TextField>(*this, "_TxtName")
      ->setText(current->name + std::to_string(current->level) + QiShuLang::Level());
  // Level 0 means not yet learned, so the button offers learning; a running upgrade replaces
  // either label below.
  m_upgrade->setText(current->level > 0 ? QiShuBoxLang::Upgrade() : QiShuBoxLang::Learn());
  if (m_tip) {
    if (current->tip) m_tip->addTarget(m_icon, platform::DisplayObjectPtr(current->tip));
    // Drops the speed-up tip a previous entry may have left on the button; it is added again just
    // for a running upgrade.
    m_tip->removeTarget(m_upgrade);
  }
  if (current->leftTime > 0) {
    m_upgrade->setText(QiShuBoxLang::Upgrading());
    refreshSpeedUpTip();
    if (m_tip) m_tip->addTarget(m_upgrade, platform::DisplayObjectPtr(m_speedUpTip));
  }
  m_icon->gotoAndStop(current->frame);
}

void QiShuBox::clear() {
  if (m_tip) {
    // The targets are removed while the parts still exist. The parts are null if the cell was
    // never configured.
    if (m_icon) m_tip->removeTarget(m_icon);
    if (m_upgrade) m_tip->removeTarget(m_upgrade);
  }
  if (m_speedUpTip) m_speedUpTip->clear();
  m_listeners.clear();
  m_onClick = nullptr;
  baseClear();
}

}  // namespace progress
