/*
 * Runs the practice panel: its texts, its two buttons and the countdown. create() builds the
 * content, which stays off the panel until start() adds it. setPraticeTime() stores the end time
 * and refreshes at once, then on each frame until refresh() finds no whole second left and drops
 * the frame listener. Clicks reach the owner through onClose and onSpeed, either of which may be
 * unset.
 */
#include "scene/Practice.h"

#include <algorithm>
#include <string>

#include "core/mvc/window/View.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "platform/core/Loop.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/tip/Tip.h"

namespace scene {

namespace {

constexpr const char* TIME_PREFIX = "今日剩余时间：";
constexpr const char* EXP_PREFIX = "今日累计获得：";
constexpr const char* EXP_SUFFIX = "经验";
// A speed-up unit is a quarter of a minute.
constexpr double UNIT_SECONDS = 15;

platform::TextField* textOf(const platform::SpritePtr& content, const char* name) {
  return dynamic_cast<platform::TextField*>(content->getChildByName(name).get());
}

}  // namespace

std::shared_ptr<Practice> Practice::create() {
  // The constructor is private, which rules out std::make_shared here.
  std::shared_ptr<Practice> panel(new Practice());
  panel->build();
  return panel;
}

Practice::~Practice() {
  if (const auto speed = speed1()) shell::Tip::getInstance().removeTarget(speed);
}

void Practice::build() {
  m_content = std::dynamic_pointer_cast<platform::Sprite>(
      core::View::getInstance().getAssetsObject("Map", "Practice1"));
  if (!m_content) throw std::logic_error("Practice1 is no sprite");
  if (const auto close = m_content->getChildByName("BtnClose")) {
    m_listeners.listen(*close, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (onClose) onClose();
      // Set after onClose has run, so a target given through setToY(), even from within that
      // callback, is replaced by the resting y.
      m_toY = REST_Y;
      play();
    });
  }
  if (const auto speed = speed1()) {
    m_listeners.listen(*speed, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // Cut down to whole units: 100 seconds left give 6, and an end time already past gives 0.
      const auto units = static_cast<int>(double(std::max<std::int64_t>(m_endTime - now(), 0)) *
                                          0.001 / UNIT_SECONDS);
      if (onSpeed) onSpeed(1, units);
    });
    m_hover = std::make_shared<platform::TextField>();
    m_hover->setMultiline(false);
    m_hover->setAutoSize(platform::TextFieldAutoSize::Left);
    shell::Tip::getInstance().addTarget(speed, m_hover);
  }
  setY(REST_Y);
}

platform::DisplayObjectPtr Practice::speed1() const {
  return m_content ? m_content->getChildByName("BtnSpeed1") : nullptr;
}

platform::DisplayObjectPtr Practice::speed24() const {
  return m_content ? m_content->getChildByName("BtnSpeed24") : nullptr;
}

void Practice::start() { addChild(m_content); }

void Practice::end() {
  // Checks the parent first, so end() without a start(), or called twice, changes nothing.
  if (m_content->parent().get() == this) removeChild(m_content);
}

void Practice::setExp(int exp) {
  if (auto* text = textOf(m_content, "TFExp"))
    text->setText(EXP_PREFIX + std::to_string(exp) + EXP_SUFFIX);
}

void Practice::setPraticeTime(std::int64_t endTime) {
  m_endTime = endTime;
  // The order matters: the old listener goes first, and the flag is raised before refresh(), which
  // lowers it again when the time is already up. In that case no frame listener is added at all.
  m_frame.clear();
  m_refreshing = true;
  refresh();
  if (m_refreshing)
    m_frame.listen(*this, platform::Event::ENTER_FRAME, [this](platform::Event&) { refresh(); });
}

void Practice::play() { setY(m_toY); }

std::int64_t Practice::now() const { return core::View::getInstance().stage()->loop().getTimer(); }

// Cuts down to whole seconds, so 999 ms left already count as 0 and end the countdown.
std::int64_t Practice::secondsLeft() const {
  // A refresh that comes late (the app was paused) finds the end behind the clock.
  return std::max<std::int64_t>((m_endTime - now()) / 1000, 0);
}

void Practice::refresh() {
  const std::int64_t seconds = secondsLeft();
  if (auto* text = textOf(m_content, "TFTime"))
    text->setText(TIME_PREFIX + core::TimeFormat::timeFormat1(std::uint32_t(seconds)));
  if (m_hover) {
    // Rounds up to started minutes: 61 seconds give 2, 60 give 1 and 0 gives 0.
    const std::int64_t minutes = (seconds + 59) / 60;
    m_hover->setHtmlText(core::HtmlText::white(core::Lang::sprintf(atOnceFormat(), minutes)));
  }
  if (seconds == 0) {
    m_refreshing = false;
    m_frame.clear();
  }
}

}  // namespace scene
