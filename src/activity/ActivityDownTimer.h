#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace activity {

// A strip button's countdown, the symbol "ActivityDownTimerBase" of the "Activities" movie:
// the time left in `_DownTimer` (minutes and seconds, hours too from an hour up), measured
// against the loop's clock each second, so a late tick shows the true time. At the end it
// reports its key every second and blinks its end text between its two colours.
class ActivityDownTimer : public core::BaseSpritePane {
 public:
  explicit ActivityDownTimer(platform::Loop& loop);
  ~ActivityDownTimer() override;

  bool isShowBtn = false;
  std::uint32_t startTimerColor = 0;
  std::uint32_t endTimerColor = 0;
  std::string endTimerStr;
  std::string mcType;
  std::function<void(const std::string& key)> onDownTimeEnd;

  // Starts the count of that many seconds from now.
  void setDownTimer(std::int64_t seconds);
  std::int64_t downTimer() const { return m_left; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void tick();
  void showState();

  platform::Loop& m_loop;
  platform::TextFieldPtr m_text;
  platform::DisplayObjectPtr m_button;
  std::int64_t m_end = 0;
  std::int64_t m_left = 0;
  bool m_startPhase = true;
  std::unique_ptr<platform::Timer> m_timer;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
