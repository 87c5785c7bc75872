#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "shell/notice/INotice.h"

namespace shell {

// The symbol "Notice" of the "Notice" asset movie: its background clip `_back` and its text
// `_info` fade along a sine, once per queued message, on the frame pulse.
class Notice : public core::BaseSpritePane, public INotice {
 public:
  Notice();
  ~Notice() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOnClose(std::function<void()> callback) override { _onClose = std::move(callback); }
  void show(const std::string& msg, int time) override;

  bool playing() const { return _playing; }
  std::size_t queued() const { return _msgList.size(); }

  // The step of the angle per frame (radians) for a time value; times above 9 count as 9.
  static double speedOf(int time);

 private:
  struct Record {
    std::string message;
    double speed;
  };

  void onFrame();
  void setAlphas(double alpha);

  platform::MovieClipPtr _back;
  platform::TextFieldPtr _info;
  std::function<void()> _onClose;
  std::deque<Record> _msgList;
  bool _playing = false;
  double _speed = 0;
  double _angle = 0;
  double _num = 0;
  double _wait = 2;
  platform::ListenerScope m_frameListener;
};

}  // namespace shell
