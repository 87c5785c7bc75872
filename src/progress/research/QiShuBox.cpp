#include "progress/research/QiShuBox.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "progress/research/QiShu.h"
#include "progress/research/QiShuBoxLang.h"
#include "progress/research/QiShuLang.h"
#include "progress/research/QiShuTip.h"
#include "progress/research/QiShuViewLang.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace progress {

namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

QiShuBox::QiShuBox() { setSpriteInstance("QiShuBox", QiShu::ASSET); }

QiShuBox::~QiShuBox() { m_listeners.clear(); }

void QiShuBox::configBaseUI() {
  ui::requirePart<platform::TextField>(*this, "_TxtLevel")->setText("");
  m_icon = ui::requirePart<platform::MovieClip>(*this, "_Icon");
  m_icon->gotoAndStop(1);
  m_upgrade = ui::requirePart<ui::Button>(*this, "_BtnUpgrade");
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
  return static_cast<const QiShuController::Entry*>(m_data.get());
}

void QiShuBox::visiableBtn(bool on) {
  m_upgrade->setMouseEnabled(on);
  ui::setGreyed(*m_upgrade, !on);
}

void QiShuBox::setData(Datum datum) {
  m_data = std::move(datum);
  const QiShuController::Entry* current = entry();
  setVisible(current != nullptr);
  if (!current) return;
  visiableBtn(true);
  ui::setGreyed(*Instance(), !current->canUse);
  m_upgrade->setMouseEnabled(current->canUse);
  ui::requirePart<platform::TextField>(*this, "_TxtName")
      ->setText(current->name + std::to_string(current->level) + QiShuLang::Level());
  m_upgrade->setText(current->level > 0 ? QiShuBoxLang::Upgrade() : QiShuBoxLang::Learn());
  if (m_tip) {
    if (current->tip) m_tip->addTarget(m_icon, platform::DisplayObjectPtr(current->tip));
    m_tip->removeTarget(m_upgrade);
  }
  if (current->leftTime > 0) {
    m_upgrade->setText(QiShuBoxLang::Upgrading());
    const int minutes = (current->leftTime + kSecondsPerMinute - 1) / kSecondsPerMinute;
    if (m_tip) m_tip->addTarget(m_upgrade, QiShuViewLang::SpeedUp(minutes));
  }
  m_icon->gotoAndStop(current->frame);
}

void QiShuBox::clear() {
  if (m_tip) {
    if (m_icon) m_tip->removeTarget(m_icon);
    if (m_upgrade) m_tip->removeTarget(m_upgrade);
  }
  m_listeners.clear();
  m_onClick = nullptr;
  baseClear();
}

}  // namespace progress
