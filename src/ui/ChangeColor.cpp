/*
 * Redraws one text field on a timer so that a changed value blinks before it settles. The first
 * call binds the field and shows its text in the normal colour; a change stores the new text and
 * colours, refills the step counter and starts the timer. Each tick draws the old text in one of
 * the two colours until the counter reaches zero, when the new text takes its place and the timer
 * stops. The field stays the one bound first, and a field passed later is ignored.
 */
#include "ui/ChangeColor.h"

#include <cmath>
#include <cstdio>

#include "core/utils/HtmlFormat.h"
#include "platform/core/Timer.h"
#include "platform/text/TextField.h"
#include "ui/ChangeColorLang.h"

namespace ui {

namespace {

std::string wholeText(double v) {
  char buf[64];
  // Floors first so that an amount is not rounded up: 19999 / 10000 = 1.9999 gives "1", where
  // "%.0f" alone would give "2".
  std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
  return buf;
}

}  // namespace

ChangeColor::ChangeColor(platform::Loop& loop)
    : m_timer(std::make_unique<platform::Timer>(loop, 100)) {
  m_timerListener.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { onTimer(); });
}

ChangeColor::~ChangeColor() { clear(); }

std::string ChangeColor::shorten(double value) {
  // The larger unit is tested first because such values pass the second test too. 250000000 gives
  // "2" with the larger unit and 25000 gives "2" with the smaller; values below 10000 are printed
  // unshortened.
  if (value >= 100000000) return wholeText(value / 100000000) + ChangeColorLang::YI();
  if (value >= 10000) return wholeText(value / 10000) + ChangeColorLang::TenThousand();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

void ChangeColor::textColorForCoins(const platform::TextFieldPtr& field, double value,
                                    std::uint32_t blinkColor, std::uint32_t normalColor, int size,
                                    bool bold) {
  textColorForCpom(field, shorten(value), blinkColor, normalColor, size, bold);
}

void ChangeColor::textColorForIngot(const platform::TextFieldPtr& field, double value,
                                    std::uint32_t blinkColor, std::uint32_t normalColor, int size,
                                    bool bold) {
  textColorForCpom(field, shorten(value), blinkColor, normalColor, size, bold);
}

void ChangeColor::textColorForCpom(const platform::TextFieldPtr& field, const std::string& text,
                                   std::uint32_t blinkColor, std::uint32_t normalColor, int size,
                                   bool bold) {
  // There is no earlier text to blink on the first call, so the value is simply shown and
  // remembered.
  if (bind(field)) {
    store(blinkColor, normalColor, size, bold);
    show(text, normalColor);
    m_oldText = text;
    return;
  }
  m_newText = text;
  store(blinkColor, normalColor, size, bold);
  m_counter = m_count;
  // A change during a blink shows the new text at once and makes it the old text, so the running
  // timer blinks the new value for a full m_count steps.
  if (m_playing)
    showEnd();
  else
    startBlinking();
}

void ChangeColor::textColor(const platform::TextFieldPtr& field, int value,
                            std::uint32_t blinkColor, std::uint32_t normalColor, int size,
                            bool bold) {
  const std::string text = std::to_string(value);
  if (bind(field)) {
    store(blinkColor, normalColor, size, bold);
    show(text, normalColor);
    m_oldText = text;
  }
  textColorForCpom(field, text, blinkColor, normalColor, size, bold);
}

void ChangeColor::newTextColor(const platform::TextFieldPtr& field, std::uint32_t blinkColor,
                               std::uint32_t normalColor, int size, bool bold) {
  const bool first = bind(field);
  if (!m_field) return;
  // Old and new text are both what the field already holds, so only the colour changes during this
  // blink.
  m_oldText = m_newText = m_field->text();
  store(blinkColor, normalColor, size, bold);
  if (first) show(m_oldText, normalColor);
  m_counter = m_count;
  if (!m_playing) startBlinking();
}

void ChangeColor::setDownTimer(int count) { m_count = m_counter = count; }

// The listener is released while its timer still exists. A second call finds no timer and only
// resets the rest, so the destructor can run this after an explicit clear.
void ChangeColor::clear() {
  if (m_timer) {
    m_timer->stop();
    m_timerListener.clear();
    m_timer.reset();
  }
  m_field.reset();
  m_playing = false;
}

bool ChangeColor::bind(const platform::TextFieldPtr& field) {
  if (!m_firstCall) return false;
  m_firstCall = false;
  m_field = field;
  return true;
}

void ChangeColor::store(std::uint32_t blinkColor, std::uint32_t normalColor, int size, bool bold) {
  m_blinkColor = blinkColor;
  m_normalColor = normalColor;
  m_size = size;
  m_bold = bold;
}

void ChangeColor::startBlinking() {
  if (!m_timer) return;
  m_timer->start();
  m_playing = true;
}

void ChangeColor::show(const std::string& text, std::uint32_t color) {
  if (m_field) m_field->setHtmlText(core::HtmlFormat::format(text, m_size, color, m_bold));
}

void ChangeColor::showEnd() {
  show(m_newText, m_normalColor);
  m_oldText = m_newText;
}

void ChangeColor::onTimer() {
  if (m_counter == 0) {
    m_timer->stop();
    showEnd();
    m_playing = false;
    return;
  }
  // With the default count of 6, the counter values 6 to 1 alternate between blink colour (even)
  // and normal colour (odd); the seventh tick finds 0 and shows the new text.
  show(m_oldText, m_counter % 2 == 0 ? m_blinkColor : m_normalColor);
  --m_counter;
}

}  // namespace ui
