/*
 * Floats short texts upwards while they fade, all moved by one shared timer. show takes a field
 * from m_pool or makes one, places it and enters it in m_rising; onTimer moves each entry and
 * returns finished fields to the pool. show starts the timer when it is idle, and the first tick
 * that finds m_rising empty stops it.
 */
#include "shell/effects/TextTip.h"

#include "core/utils/FilterUtils.h"
#include "core/utils/FontUtils.h"
#include "platform/core/Timer.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/text/TextField.h"

namespace shell {

namespace {

constexpr std::uint32_t kColor = 0xFFFF00;

}  // namespace

TextTip::TextTip(platform::Loop& loop)
    : textFilter{core::FilterUtils::dropFilter()},
      m_timer(std::make_unique<platform::Timer>(loop, STEP_MS)) {
  m_timer->addEventListener(platform::Timer::TIMER, [this](platform::Event&) { onTimer(); });
}

TextTip::~TextTip() = default;

void TextTip::show(const std::string& text, double x, double y) {
  platform::TextFieldPtr field;
  if (m_pool.empty()) {
    field = makeField();
  } else {
    field = std::move(m_pool.back());
    m_pool.pop_back();
    // A pooled field still has the alpha at which its last fade ended.
    field->setAlpha(1);
  }
  field->setHtmlText(text);
  field->setX(x);
  field->setY(y);
  addChild(field);
  m_rising.push_back({field, 0});
  if (!m_timer->running()) m_timer->start();
}

platform::TextFieldPtr TextTip::makeField() const {
  auto field = std::make_shared<platform::TextField>();
  field->setAutoSize(platform::TextFieldAutoSize::Left);
  field->setFilters(textFilter);
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.size = Size;
  format.color = kColor;
  format.bold = true;
  field->setDefaultTextFormat(format);
  field->setMouseEnabled(false);
  field->setMouseWheelEnabled(false);
  field->setMultiline(true);
  return field;
}

void TextTip::onTimer() {
  if (m_rising.empty()) {
    m_timer->stop();
    return;
  }
  // Runs backwards so that erasing entry i shifts only entries that this tick has already moved.
  for (std::size_t i = m_rising.size(); i-- > 0;) {
    Rising& text = m_rising[i];
    text.field->setY(text.field->y() - RISE);
    // Uses the distance before this step: alpha is 1 on the first tick and 0 on the 41st, when
    // risen goes from 100 to 102.5 and the field comes off. A field that passes y 0 comes off
    // earlier.
    text.field->setAlpha(1 - text.risen / DISTANCE);
    text.risen += RISE;
    if (text.field->y() < 0 || text.risen > DISTANCE) {
      removeChild(text.field);
      m_pool.push_back(std::move(text.field));
      m_rising.erase(m_rising.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace shell
