/*
 * Shows a message with up to three buttons and reports the chosen one through a callback. The
 * constructor fetches the symbol's parts and ties each button to answer(); show() sets the text,
 * labels and visible buttons, then adds the box to the layer from setOParent(). A click and
 * defaultCloseEvent() both end in answer(), which hides the box before it calls back.
 */
#include "shell/Alert.h"

#include <cmath>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/AlertButtonType.h"
#include "ui/Button.h"

namespace shell {

const char* const Alert::kButtonNames[3] = {"_yes", "_no", "_cancel"};
const char* const Alert::kDefaultLabels[3] = {"Yes", "No", "Cancel"};

namespace {

// Same order as kButtonNames and kDefaultLabels, since one index serves all three arrays.
constexpr unsigned kCodes[3] = {AlertButtonType::Yes, AlertButtonType::No, AlertButtonType::Cancel};

}  // namespace

Alert::Alert() {
  setSpriteInstance("Alert");
  m_text = std::dynamic_pointer_cast<platform::TextField>(getChild("_content"));
  for (int i = 0; i < 3; ++i) {
    m_labels[i] = kDefaultLabels[i];
    m_buttons[i] = getChild(kButtonNames[i]);
    if (!m_buttons[i]) continue;
    const unsigned code = kCodes[i];
    m_buttons[i]->addEventListener(platform::MouseEvent::CLICK,
                                   [this, code](platform::Event&) { answer(code); });
  }
  // Measured once, before any show() moves or hides buttons, so the layout keeps working from the
  // same widths.
  m_boxWidth = _spriteInstance->width();
  if (m_buttons[0]) m_buttonWidth = m_buttons[0]->width();
}

Alert::~Alert() { baseClear(); }

void Alert::show(const std::string& text, unsigned buttons, Callback callback) {
  if (m_text) m_text->setHtmlText(text);
  m_callback = std::move(callback);
  // A mask of 0 or above 7 falls back to the yes button alone.
  if (buttons == 0 || buttons > 7) buttons = AlertButtonType::Yes;
  std::vector<platform::DisplayObjectPtr> shown;
  m_first = 0;
  for (int i = 0; i < 3; ++i) {
    if (!m_buttons[i]) continue;
    if (auto button = std::dynamic_pointer_cast<ui::Button>(m_buttons[i])) {
      button->setText(m_labels[i]);
    }
    const bool in = (buttons & kCodes[i]) != 0;
    m_buttons[i]->setVisible(in);
    if (!in) continue;
    if (m_first == 0) m_first = kCodes[i];
    shown.push_back(m_buttons[i]);
  }
  if (m_first == 0) m_first = AlertButtonType::Yes;
  // Centres the row of shown buttons: a box 300 wide with two buttons of 80 puts them at 70 and
  // 150.
  const double start =
      std::trunc((m_boxWidth - static_cast<double>(shown.size()) * m_buttonWidth) / 2);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    shown[i]->setX(start + static_cast<double>(i) * m_buttonWidth);
  }
  // Without a layer the box is prepared but not displayed, and visible() keeps its value.
  if (!m_parent) return;
  m_parent->addChild(_spriteInstance);
  m_shown = true;
}

void Alert::hide() {
  if (_spriteInstance->parent()) _spriteInstance->parent()->removeChild(_spriteInstance);
  m_shown = false;
  for (int i = 0; i < 3; ++i) m_labels[i] = kDefaultLabels[i];
}

void Alert::defaultCloseEvent() { answer(m_first); }

void Alert::answer(unsigned button) {
  // Hiding after the callback would close a box that the callback had just shown again and reset
  // its labels.
  hide();
  // Taken first: the callback may show the box again with a new one.
  const Callback callback = std::move(m_callback);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  m_callback = nullptr;
  if (callback) callback(button);
}

}  // namespace shell
