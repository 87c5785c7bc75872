/*
 * Drives one message box sprite that is reused for each question. show() fits the text, applies
 * the stored labels, tips and enabled flags to the buttons, lines up the requested ones and puts
 * the sprite on the parent layer. A click or defaultCloseEvent() goes through answer(), which
 * closes the box and then runs the callback with the button's code. Setters have to run before
 * show(), which resets what they stored, and m_final makes show() and hide() return early until
 * the box is answered.
 */
#include "shell/alert/Alert.h"

#include <algorithm>
#include <cmath>

#include "core/utils/FilterUtils.h"
#include "core/utils/FontUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/ClickItem.h"

namespace shell {

namespace {

// These three tables and m_buttons, m_labels, m_tips and m_enabled share one index: 0 yes, 1 no, 2
// cancel.
constexpr const char* kButtonNames[3] = {"_yes", "_no", "_cancel"};
constexpr const char* kDefaultLabels[3] = {"Yes", "No", "Cancel"};
constexpr unsigned kCodes[3] = {AlertButtonType::Yes, AlertButtonType::No, AlertButtonType::Cancel};

// Shown buttons left to right, by button set; any other set shows Yes alone.
constexpr unsigned kLayouts[8][3] = {
    {AlertButtonType::Yes},
    {AlertButtonType::Yes},
    {AlertButtonType::No},
    {AlertButtonType::Yes, AlertButtonType::No},
    {AlertButtonType::Cancel},
    {AlertButtonType::Yes, AlertButtonType::Cancel},
    {AlertButtonType::No, AlertButtonType::Cancel},
    {AlertButtonType::Yes, AlertButtonType::No, AlertButtonType::Cancel},
};

constexpr double kFontSize = 20;
constexpr double kLeading = 5;
// One line takes y 38 to 68, a wrapped message 29 to 95.
constexpr double kOneLineY = 38;
constexpr double kOneLineHeight = 30;
constexpr double kWrappedY = 29;
constexpr double kWrappedHeight = 66;

// Inverse of kCodes. A code other than Yes and No gives 2, so the zero fillers of a layout row
// must not get here.
int indexOf(unsigned code) {
  return code == AlertButtonType::Yes ? 0 : code == AlertButtonType::No ? 1 : 2;
}

}  // namespace

Alert::Alert() {
  setSpriteInstance("Alert");
  m_text = std::dynamic_pointer_cast<platform::TextField>(getChild("_content"));
  m_checked = std::dynamic_pointer_cast<ui::ClickItem>(getChild("_checked"));
  if (m_checked) {
    m_checked->setButtonMode(true);
    m_checked->setUseHandCursor(true);
  }
  for (int i = 0; i < 3; ++i) {
    m_labels[i] = kDefaultLabels[i];
    m_buttons[i] = std::dynamic_pointer_cast<platform::Sprite>(getChild(kButtonNames[i]));
    const auto& button = m_buttons[i];
    if (!button) continue;
    if (const auto labelled = std::dynamic_pointer_cast<ui::Button>(button)) {
      labelled->setText(kDefaultLabels[i]);
    }
    button->setMouseChildren(false);
    button->setButtonMode(true);
    button->setVisible(true);
    button->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      if (m_shown && shownEnabled(i)) answer(i);
    });
  }
  // Measured once, before a message or button layout can change the sprite's extent, so centring
  // uses the same size for each show.
  m_boxWidth = _spriteInstance->width();
  m_boxHeight = _spriteInstance->height();
  if (m_buttons[0]) m_yesWidth = m_buttons[0]->width();
}

Alert::~Alert() { baseClear(); }

void Alert::setOParent(platform::DisplayObjectContainerPtr layer) { m_parent = std::move(layer); }

bool Alert::checked() const { return m_checked && m_checked->checked(); }

// Copies m_shown, so it has an effect only after a show that really put the box up.
void Alert::setFinal() { m_final = m_shown; }

// Reads the state applied to the button itself, because m_enabled is already back to its defaults
// while the box is up.
bool Alert::shownEnabled(int index) const {
  return m_buttons[index] && m_buttons[index]->mouseEnabled();
}

void Alert::show(const std::string& text, unsigned buttons, Callback callback) {
  if (m_final && m_shown) return;
  if (m_checked) m_checked->setChecked(false);
  formatMessage(text);
  // A question replaced while still up loses its callback here without a call.
  m_callback = std::move(callback);
  for (int i = 0; i < 3; ++i) {
    const auto& button = m_buttons[i];
    if (!button) continue;
    button->setVisible(false);
    if (const auto labelled = std::dynamic_pointer_cast<ui::Button>(button)) {
      labelled->setText(m_labels[i]);
    }
    button->setMouseEnabled(m_enabled[i]);
    button->setFilters(m_enabled[i] ? std::vector<platform::BitmapFilterPtr>{}
                                    : core::FilterUtils::grayFilterArr());
    // A show may replace another with no close between, so the earlier tip is removed even when
    // this show sets none.
    if (m_tip != nullptr) m_tip->removeTarget(button);
    if (!m_tips[i].empty() && m_tip != nullptr) m_tip->addTarget(button, m_tips[i]);
  }
  const auto& layout = kLayouts[buttons < 8 ? buttons : 0];
  // Unfilled layout entries are zero and are not counted: set 6 is {No, Cancel, 0}, so two
  // buttons.
  const int count = static_cast<int>(
      std::count_if(std::begin(layout), std::end(layout), [](unsigned code) { return code != 0; }));
  m_first = layout[0];
  // The row is centred in steps of the yes button's width: a 400 wide box with two 100 wide
  // buttons starts at 100 and puts them at 100 and 200.
  const double start = std::trunc((m_boxWidth - count * m_yesWidth) / 2);
  for (int n = 0; n < count; ++n) {
    const auto& button = m_buttons[indexOf(layout[n])];
    if (!button) continue;
    button->setVisible(true);
    button->setX(start + n * m_yesWidth);
  }
  if (m_checked) m_checked->setVisible(m_hasCheckbox);
  // What the setters set served this show; the next caller starts from the defaults.
  resetSettings();
  if (m_parent) {
    m_parent->addChild(_spriteInstance);
    m_shown = true;
  }
  // Zeros keep the stored limits, so this only centres the box and draws the blocker for the
  // current stage size.
  reposition(0, 0, 0, 0);
}

// Changes the stored settings alone. The buttons keep the labels, filters and mouse state already
// applied to them.
void Alert::resetSettings() {
  for (int i = 0; i < 3; ++i) {
    m_labels[i] = kDefaultLabels[i];
    m_tips[i].clear();
    m_enabled[i] = true;
  }
  m_hasCheckbox = false;
}

// Measures the text unwrapped, then fixes the field's size. A text 300 wide stays on one centred
// line; one 500 wide exceeds MESSAGE_WIDTH and wraps, left-aligned unless it holds line breaks.
void Alert::formatMessage(const std::string& text) {
  if (!m_text) return;
  m_text->setHtmlText(text);
  m_text->setWordWrap(false);
  m_text->setMultiline(false);
  m_text->setAutoSize(platform::TextFieldAutoSize::Left);
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.size = kFontSize;
  format.leading = kLeading;
  format.align = platform::TextFormatAlign::Center;
  // Applied before measuring, since the width depends on the font and size.
  m_text->setTextFormat(format);
  const bool wraps = m_text->width() > MESSAGE_WIDTH;
  m_text->setAutoSize(platform::TextFieldAutoSize::None);
  if (wraps) {
    m_text->setMultiline(true);
    m_text->setWordWrap(true);
    const std::string plain = m_text->text();
    const bool breaks = plain.find_first_of("\r\n") != std::string::npos;
    format.align = breaks ? platform::TextFormatAlign::Center : platform::TextFormatAlign::Left;
  }
  m_text->setY(wraps ? kWrappedY : kOneLineY);
  m_text->setWidth(MESSAGE_WIDTH);
  m_text->setHeight(wraps ? kWrappedHeight : kOneLineHeight);
  // Applied again because the alignment may have changed after the measurement.
  m_text->setTextFormat(format);
}

void Alert::reposition(int minWidth, int minHeight, int maxWidth, int maxHeight) {
  if (minWidth != 0) m_minWidth = minWidth;
  if (minHeight != 0) m_minHeight = minHeight;
  if (maxWidth != 0) m_maxWidth = maxWidth;
  if (maxHeight != 0) m_maxHeight = maxHeight;
  // The limits are stored before this return, so values given while the box is down serve the next
  // show.
  if (!m_parent || _spriteInstance->parent() != m_parent) return;
  const platform::Stage* stage = m_parent->stage();
  if (stage == nullptr) return;
  // The minimum wins over the stage size: with limits 1000 and 1400, a stage 1600 wide counts as
  // 1400 and one 800 wide as 1000.
  const int w = std::max(m_minWidth, std::min(stage->stageWidth(), m_maxWidth));
  const int h = std::max(m_minHeight, std::min(stage->stageHeight(), m_maxHeight));
  if (const auto layer = std::dynamic_pointer_cast<platform::Sprite>(m_parent)) {
    // An invisible blocker over the whole stage, margins included: taps aimed at the layers
    // below stop here while the box is up.
    auto& g = layer->graphics();
    // Without the clear, each reposition would add another rectangle to the layer.
    g.clear();
    g.beginFill(0x000000, 0);
    g.drawRect(-layer->x(), -layer->y(), stage->stageWidth(), stage->stageHeight());
    g.endFill();
  }
  _spriteInstance->setX(std::floor((w - m_boxWidth) / 2));
  _spriteInstance->setY(std::floor((h - m_boxHeight) / 2));
}

void Alert::hide() {
  if (m_final && m_shown) return;
  close();
}

// Takes the box down whether final or not; answer() calls it directly, past the check in hide().
// The callback and the tick stay as they are, so checked() can still be read afterwards.
void Alert::close() {
  // The blocker is drawn on the layer, not on the box, so removing the sprite alone would leave it
  // stopping taps.
  if (const auto layer = std::dynamic_pointer_cast<platform::Sprite>(m_parent)) {
    layer->graphics().clear();
  }
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
  if (m_tip != nullptr) {
    m_tip->hide();
    for (const auto& button : m_buttons) {
      if (button) m_tip->removeTarget(button);
    }
  }
  resetSettings();
  m_shown = false;
  m_final = false;
}

// m_first is the leftmost button of the last show, so a box with No and Cancel answers No.
void Alert::defaultCloseEvent() {
  if (!m_shown || !shownEnabled(indexOf(m_first))) return;
  answer(indexOf(m_first));
}

void Alert::answer(int index) {
  close();
  // Taken first: the callback may show the box again with a new one.
  const Callback callback = std::move(m_callback);
  // Emptied before the call, so that a callback stored by a show() inside it is not wiped.
  m_callback = nullptr;
  if (callback) callback(kCodes[index]);
}

}  // namespace shell
