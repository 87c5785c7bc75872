#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace shell {

class INotice;

// The notice banner across the top of the screen, above all six layers: the game server's
// system notices, played one after another.
class NoticeView : public core::SubView {
 public:
  static constexpr int DEFAULT_TIME = 5;
  // While a battle window is shown a notice waits this long before it tries again.
  static constexpr std::int64_t WAR_RETRY_MS = 5000;
  // The banner's width for centring.
  static constexpr int BANNER_WIDTH = 420;
  static constexpr int BANNER_TOP = 100;

  ~NoticeView() override;

  // Shows msg (HTML) in the banner, queued behind any notice that plays.
  void showMessage(const std::string& msg, int time = DEFAULT_TIME);
  const std::shared_ptr<INotice>& notice() const { return _notice; }

  void show() override {}
  // Takes the banner off the stage.
  void close() override;
  void clear() override {}

 private:
  void showNotice(const std::string& msg, int time);

  std::shared_ptr<INotice> _notice;
  std::string _msg;
  int _time = DEFAULT_TIME;
  platform::ListenerScope m_retries;  // the delayed tries while a battle shows
};

}  // namespace shell
