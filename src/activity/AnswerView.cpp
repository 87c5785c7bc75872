/*
 * Runs one quiz round: show checks that the quiz may start and loads the movie, open puts up the
 * drawn question, onSureClick sends the answer, and showReward or onResult ends the wait.
 * m_waiting and the patched result listener go together: both are set on sending and dropped by
 * stopWaiting. A new question is drawn only at construction and after an accepted answer, so
 * closing the window without one keeps the same question for the next opening.
 */
#include "activity/AnswerView.h"

#include <string>

#include "activity/Answer.h"
#include "activity/AnswerLang.h"
#include "activity/AnswerQuestType.h"
#include "challenge/SaoDangHeroView.h"
#include "challenge/SaoDangView.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Value.h"
#include "core/structure/PopUp.h"
#include "core/utils/NumberText.h"
#include "hud/EventQueueData.h"
#include "platform/core/LogOutput.h"
#include "platform/core/WhileAlive.h"

namespace activity {

AnswerView::AnswerView() { drawQuestion(); }
AnswerView::~AnswerView() = default;

void AnswerView::drawQuestion() {
  const double unit = std::uniform_real_distribution<double>(0, 1)(m_random);
  // Truncation gives 0 to count - 1: with 40 rows, 0.73 * 40 = 29.2 becomes 29. The number serves
  // as a row id, so show checks that such a row exists.
  m_nextQuestion = static_cast<int>(unit * AnswerQuestType::maxQuest());
}

void AnswerView::show() {
  if (_view->saoDang()->inStage() || _view->saoDangHero()->inStage()) {
    _view->showTip(AnswerLang::CloseSaoDang());
    return;
  }
  const hud::EventQueueDataPtr queue = hud::EventQueueData::getQueue(ANSWER_QUEUE_ID);
  // A missing queue is refused like one that still cools down.
  if (!queue || queue->LifeTime > 0) {
    _view->showTip(AnswerLang::Cooling());
    return;
  }
  if (inStage()) return;
  // The window needs a question with its two answers.
  if (AnswerQuestType::getAnswerQuest(m_nextQuestion) == nullptr) {
    platform::LogOutput::write("warn", "quiz: no question row ", m_nextQuestion);
    return;
  }
  loadAssets(
      Answer::ASSET, [this] { open(); }, AnswerLang::Loading());
}

void AnswerView::open() {
  _view->hideLoading();
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Answer>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnSureClick(
        [this](int questionId, int answerId) { onSureClick(questionId, answerId); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  // Loading may finish when the window is already up; its question then stays as it is.
  if (inStage()) return;
  _popupLayer->addView(self(), m_layout->content());
  _view->center(sign(), m_layout->content());
  m_layout->eventInfo(AnswerQuestType::getAnswerQuestFormat(m_nextQuestion));
}

void AnswerView::onSureClick(int questionId, int answerId) {
  m_questionId = questionId;
  m_answerId = answerId;
  if (!m_onResult) {
    m_onResult =
        core::DataListener(platform::whileAlive(this, [](AnswerView& self) { self.onResult(); }));
  }
  // Set before the call, because onResult does nothing while no answer waits, and it is also
  // called directly below.
  m_waiting = true;
  _data->patch(character::Mod_Player::OperatorResult, m_onResult);
  // An answer that did not go out gets no verdict: the button comes back at once.
  if (_data->call(character::Mod_Player::Answer_Request, {},
                  {core::Value(questionId), core::Value(answerId)}) != core::CallResult::Sent) {
    onResult();
  }
}

void AnswerView::onResult() {
  if (!m_waiting) return;
  stopWaiting();
  if (m_layout) m_layout->enableSure();
}

void AnswerView::stopWaiting() {
  m_waiting = false;
  if (m_onResult) _data->cancelPatch(character::Mod_Player::OperatorResult, m_onResult);
}

void AnswerView::showReward() {
  if (!m_layout) return;
  stopWaiting();
  drawQuestion();
  std::string text = AnswerLang::YouGet();
  // The reward belongs to the answer that was sent, not to the question just drawn.
  if (const AnswerQuestType::AnswerQuest* quest = AnswerQuestType::getAnswerQuest(m_questionId)) {
    const auto& reward = m_answerId == 0 ? quest->reward0 : quest->reward1;
    for (std::size_t i = 0; i < reward.size(); ++i) {
      // Amounts of 100, 0, 50, 0 and 0 add " 100经验 50银币"; zeros are left out.
      const std::int32_t value = core::NumberText::readInt(reward[i]);
      if (value > 0) text += " " + std::to_string(value) + AnswerQuestType::RewardNames[i];
    }
  }
  m_layout->awardInfo(text);
}

bool AnswerView::onAccepted(character::PlayerData&, core::View* view, std::int32_t) {
  // Without a view there is nowhere to show the reward, yet the result is still true.
  if (view != nullptr) view->answer()->showReward();
  return true;
}

void AnswerView::close() {
  leaveWindowLayer();
  clear();
}

void AnswerView::clear() {
  // Ends the wait first, so that a result arriving later finds nothing to do.
  stopWaiting();
  _view->cancelCenter(sign());
  dropLayout(m_layout);
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::AnswerView> View::answer() {
  return createObject<activity::AnswerView>();
}

}  // namespace core
