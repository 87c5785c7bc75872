/*
 * Shows a question with radio buttons or a reward text in the same window, and reports the confirm
 * click to the callback of the current mode. eventInfo and awardInfo switch the mode and enable
 * the button; a click disables it before the callback runs, and enableSure or the next content
 * gives it back. The answer buttons' listeners have their own scope, so a change of content drops
 * them and keeps the confirm listener.
 */
#include "activity/Answer.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/CustomComponent.h"
#include "ui/RadioButton.h"
#include "ui/SymbolParts.h"

namespace activity {

Answer::Answer() { setSpriteInstance("Answer", ASSET); }

Answer::~Answer() {
  m_listeners.clear();
  m_answerListeners.clear();
}

platform::DisplayObjectContainerPtr Answer::content() const {
  // Built at the first request and kept, so callers get the same wrapper each time.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void Answer::configBaseUI() {
  m_event = ui::requirePart<platform::TextField>(*this, "_Event");
  m_awardInfo = ui::requirePart<platform::TextField>(*this, "_AwardInfo");
  m_sure = ui::requirePart(*this, "_Sure");
  m_listeners.listen(*m_sure, platform::MouseEvent::CLICK, [this](platform::Event&) { onSure(); });
}

void Answer::eventInfo(const AnswerQuestType::AnswerQuestFormat& question) {
  m_rewardMode = false;
  removeAnswers();
  m_awardInfo->setText("");
  m_awardInfo->setVisible(false);
  m_event->setVisible(true);
  m_event->setText(question.event);
  m_questionId = question.eventId;
  for (std::size_t index = 0; index < question.answerList.size(); ++index) {
    const AnswerQuestType::Answer& answer = question.answerList[index];
    auto button = ui::CustomComponent::create<ui::RadioButton>();
    button->setText(answer.eventAnswer);
    button->setFontSize(ANSWER_FONT_SIZE);
    button->setSize(ANSWER_WIDTH, ANSWER_HEIGHT);
    button->setX(ANSWER_X);
    // With a logical height of 30 the second button lies at 215 + (30 + 5) * 1 = 250.
    button->setY(ANSWER_Y + (button->logicalHeight() + ANSWER_GAP) * static_cast<double>(index));
    _spriteInstance->addChild(button);
    m_answerListeners.listen(*button, platform::MouseEvent::CLICK,
                             [this, id = answer.answerId](platform::Event&) { choose(id); });
    m_buttons[answer.answerId] = std::move(button);
  }
  // The first answer starts chosen, so a confirmation has an answer id to report; an empty list
  // falls back to 0.
  choose(question.answerList.empty() ? 0 : question.answerList.front().answerId);
  setSureEnabled(true);
}

void Answer::choose(int answerId) {
  m_selected = answerId;
  for (const auto& [id, button] : m_buttons) button->setChecked(id == answerId);
}

void Answer::awardInfo(const std::string& text) {
  m_rewardMode = true;
  removeAnswers();
  m_event->setText("");
  m_event->setVisible(false);
  m_awardInfo->setVisible(true);
  m_awardInfo->setText(text);
  setSureEnabled(true);
}

void Answer::enableSure() { setSureEnabled(true); }

void Answer::setSureEnabled(bool on) {
  ui::setGreyed(*m_sure, !on);
  if (const auto control = std::dynamic_pointer_cast<platform::InteractiveObject>(m_sure)) {
    control->setMouseEnabled(on);
  }
}

void Answer::onSure() {
  // The flag is tested again here, so a click that still arrives while the button is disabled
  // reports nothing.
  if (const auto control = std::dynamic_pointer_cast<platform::InteractiveObject>(m_sure);
      control && !control->mouseEnabled()) {
    return;
  }
  // Before the callback, because the callback may call enableSure at once, as when the answer
  // could not be sent; disabling afterwards would leave the button dead.
  setSureEnabled(false);
  if (m_rewardMode) {
    // A copy is called, since close() sets m_onClose to null and may run inside the callback.
    if (const auto callback = m_onClose) callback();
    return;
  }
  if (const SureCallback callback = m_onSure) callback(m_questionId, m_selected);
}

void Answer::removeAnswers() {
  m_answerListeners.clear();
  for (const auto& [id, button] : m_buttons) {
    if (button->parent()) button->parent()->removeChild(button);
  }
  m_buttons.clear();
}

void Answer::close() {
  removeAnswers();
  if (m_event) m_event->setText("");
  m_listeners.clear();
  m_onSure = nullptr;
  m_onClose = nullptr;
  baseClear();
}

}  // namespace activity
