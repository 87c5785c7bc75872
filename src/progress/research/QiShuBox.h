#pragma once

#include <memory>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "progress/research/IQiShu.h"
#include "shell/paging/IPageGridItem.h"

namespace ui {
class Button;
}  // namespace ui

namespace progress {

class QiShuTip;

// One research cell, the symbol "QiShuBox" of the "QiShu" movie: the entry's icon at its frame
// label, its name and level and the action button, which a second button `_btn` repeats. A
// cell without an entry hides; a locked entry greys the cell and its action button takes no taps.
// A running upgrade's button tells the minutes left at the moment the pointer comes over it.
class QiShuBox : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  QiShuBox();
  ~QiShuBox() override;

  platform::DisplayObjectPtr content() const override { return Instance(); }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;

  const QiShuController::Entry* entry() const;
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void setOnClick(IQiShu::EntryCallback callback) { m_onClick = std::move(callback); }
  // The action button active and un-greyed, or idle and greyed.
  void visiableBtn(bool on);
  // The action button as the entry draws it: un-greyed, taking taps only when usable.
  void showBtn();
  void flashBtn(bool) {}

 protected:
  void configBaseUI() override;

 private:
  // The speed-up tip refilled with the minutes left now of the entry's record.
  void refreshSpeedUpTip();

  Datum m_data;
  shell::ITip* m_tip = nullptr;
  std::shared_ptr<ui::Button> m_upgrade;
  platform::MovieClipPtr m_icon;
  std::shared_ptr<QiShuTip> m_speedUpTip;
  IQiShu::EntryCallback m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
