#pragma once

#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Timer.h"
#include "shell/delaymessage/IDelayMessage.h"

namespace shell {

// The corner message stack: the symbol "DelayMessage" of the "DelayMessage" movie. Up to
// MAX_SHOW message buttons stand in a row centred in WIDTH pixels; further ones wait in order.
// A 10 ms timer puts moved buttons in place and lets leaving ones rise and vanish.
class DelayMessage : public core::BaseSpritePane, public IDelayMessage {
 public:
  static constexpr const char* ASSET = "DelayMessage";
  static constexpr int WIDTH = 500;
  static constexpr int MAX_SHOW = 10;
  // From this many shown messages the clear control is offered.
  static constexpr int CLEAR_FROM = 5;
  static constexpr int TIMER_MS = 10;
  static constexpr int LEAVE_Y = -30;
  static constexpr int ENTER_Y = 30;
  static constexpr int TIP_WIDTH = 238;
  // The stack's place in the HUD: centred, not left of MIN_X, BOTTOM_OFFSET above the bottom.
  static constexpr int MIN_X = 185;
  static constexpr int BOTTOM_OFFSET = 180;

  explicit DelayMessage(platform::Stage& stage);
  ~DelayMessage() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setDialog(IAlert* dialog) override { _dialog = dialog; }
  void setTip(ITip* tip) override { _tip = tip; }
  void setSpecialDelayMessage(KindHook hook) override { _specialDelayMessage = std::move(hook); }
  void init() override;
  void addMessage(const DelayMessageRecord& record) override;
  void reposition(double width, double height) override;
  void clearMailMsg() override;

  const std::vector<PlayerMessageBtnPtr>& shown() const { return _aryShowMessage; }
  const std::vector<PlayerMessageBtnPtr>& waiting() const { return _aryHideMessage; }
  const std::vector<PlayerMessageBtnPtr>& leaving() const { return _aryRemoveMessage; }
  const platform::DisplayObjectContainerPtr& container() const { return _Container; }
  const platform::DisplayObjectContainerPtr& clearControl() const { return _ClearCurrentMessage; }
  bool moving() const { return _timer && _timer->running(); }

 private:
  // Appends the button to the row at its entry place (row not laid out).
  void enterRow(const PlayerMessageBtnPtr& button);
  // Appends it entering at x: below its place and transparent.
  void enterAt(const PlayerMessageBtnPtr& button, double x);
  void layoutRow();
  void onTimer();
  void onTap(const PlayerMessageBtnPtr& button);
  // Stops listening to the button and drops its hover tip.
  void release(PlayerMessageBtn& button);
  // Moves a shown button from the row to the leaving list.
  void leaveRow(const PlayerMessageBtnPtr& button);
  void removeMessage(const PlayerMessageBtnPtr& button);
  void clearAll();
  bool hasFriendRequest(const std::string& text) const;
  platform::DisplayObjectPtr tipField(const std::string& html) const;

  platform::Loop& m_loop;  // the stage's loop, which outlives the layout
  platform::DisplayObjectContainerPtr _Container;
  platform::DisplayObjectContainerPtr _ClearCurrentMessage;
  IAlert* _dialog = nullptr;  // the shared message box, lives for the run
  ITip* _tip = nullptr;       // the hover-tip service, lives for the run
  std::vector<PlayerMessageBtnPtr> _aryShowMessage;
  std::vector<PlayerMessageBtnPtr> _aryHideMessage;
  std::vector<PlayerMessageBtnPtr> _aryRemoveMessage;
  int _intBtnSpace = 70;
  std::unique_ptr<platform::Timer> _timer;
  KindHook _specialDelayMessage;
  platform::ListenerScope m_listeners;
};

}  // namespace shell
