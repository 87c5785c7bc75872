/*
 * Declares the tip window that its owner drives through IFamilyWarTip: the owner sets the
 * callbacks, the state and the seconds left, and gets presses and the close back through the
 * callbacks.
 */
#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/TitleWindow.h"
#include "familywar/IFamilyWarTip.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace familywar {

// The family war tip, the symbol "FamilyWarTip": the message `_tip`, the countdown
// `_timerTip` and the operation button `_op`.
class FamilyWarTip : public core::TitleWindow, public IFamilyWarTip {
 public:
  static constexpr const char* ASSET = "FamilyWarTip";

  FamilyWarTip();
  // Defined in the source file, where Timer's header is included, because deleting m_timer needs
  // the complete type.
  ~FamilyWarTip() override;

  // --- IFamilyWarTip
  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setState(int state) override;
  void setLeftTime(int seconds) override;
  // Replaces the earlier callback; an empty one makes the press do nothing.
  void setOnOperate(std::function<void(int)> callback) override {
    m_onOperate = std::move(callback);
  }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void clear() override;

  int state() const { return m_state; }
  int leftTime() const { return m_leftTime; }
  bool counting() const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void onTick();
  void showTime();
  void stopTimer();
  void onOperate();

  std::shared_ptr<ui::Label> m_tip;
  std::shared_ptr<ui::Label> m_timerTip;
  std::shared_ptr<ui::Button> m_op;
  // Null until configBaseUI, which is why counting and stopTimer test it.
  std::unique_ptr<platform::Timer> m_timer;
  // Declared after the timer and the button, so it is destroyed before they are released.
  platform::ListenerScope m_listeners;
  std::function<void(int)> m_onOperate;
  std::function<void()> m_onClose;
  // Stays -1 until the first setState.
  int m_state = -1;
  int m_leftTime = 0;
};

}  // namespace familywar
