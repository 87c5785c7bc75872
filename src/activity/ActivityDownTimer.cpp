/*
 * Counts down to a fixed end time: setDownTimer stores it, a one-second timer recomputes what is
 * left, and showState draws it. After the end the timer keeps ticking, so each tick swaps the
 * colour and calls the hook again until clear or a new count.
 */
#include "activity/ActivityDownTimer.h"

#include "activity/Activities.h"
#include "core/utils/HtmlText.h"
#include "core/utils/TimeFormat.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace activity {

namespace {

constexpr std::int64_t kTickMs = 1000;
constexpr std::uint32_t kTextSize = 12;
constexpr std::int64_t kHour = 3600;

}  // namespace

ActivityDownTimer::ActivityDownTimer(platform::Loop& loop) : m_loop(loop) {
  setSpriteInstance("ActivityDownTimerBase", Activities::ASSET);
}

ActivityDownTimer::~ActivityDownTimer() { clear(); }

void ActivityDownTimer::configBaseUI() {
  m_text = ui::requirePart<platform::TextField>(*this, "_DownTimer");
  m_button = ui::requirePart(*this, "_Btn");
}

void ActivityDownTimer::setDownTimer(std::int64_t seconds) {
  // Whole seconds of the loop's clock: at 125400 ms a count of 90 ends at 215, and a tick at
  // 130900 ms finds 215 - 130 = 85 left.
  m_end = m_loop.getTimer() / 1000 + seconds;
  m_left = seconds;
  showState();
  // A running timer is kept; the new end time is enough to restart the count.
  if (m_timer) return;
  m_timer = std::make_unique<platform::Timer>(m_loop, kTickMs);
  m_listeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { tick(); });
  m_timer->start();
}

void ActivityDownTimer::tick() {
  m_left = m_end - m_loop.getTimer() / 1000;
  showState();
}

void ActivityDownTimer::showState() {
  _spriteInstance->setVisible(isShowBtn);
  m_button->setVisible(isShowBtn);
  if (m_left <= 0) {
    // From the end on downTimer() reports -1, however late the tick was.
    m_left = -1;
    m_text->setHtmlText(core::HtmlText::format(endTimerStr, kTextSize,
                                               m_startPhase ? startTimerColor : endTimerColor));
    m_startPhase = !m_startPhase;
    // Last: the hook may set this countdown again or drop it.
    if (const auto hook = onDownTimeEnd) hook(mcType);
    return;
  }
  m_text->setHtmlText(core::HtmlText::format(
      core::TimeFormat::mainTime(m_left, ":", m_left >= kHour), kTextSize, startTimerColor));
}

void ActivityDownTimer::clear() {
  m_listeners.clear();
  if (m_timer) m_timer->stop();
  m_timer.reset();
}

}  // namespace activity
