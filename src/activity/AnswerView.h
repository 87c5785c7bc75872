#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace character {
class PlayerData;
}  // namespace character
namespace core {
class View;
}  // namespace core

namespace activity {

class Answer;

// The quiz window's controller: it draws the next question, opens the window after the sweep
// and queue checks, sends the chosen answer and shows its reward when the server accepts.
// While an answer waits, its own listener of the operation result gives `_Sure` back on any
// other verdict.
class AnswerView : public core::SubView {
 public:
  static constexpr int ANSWER_QUEUE_ID = 11;

  AnswerView();
  ~AnswerView() override;

  void show() override;
  void close() override;
  void clear() override;
  // The accepted answer's reward; nothing while no window exists.
  void showReward();

  // The player model's reaction to the accepted answer: the reward shows, no tip.
  static bool onAccepted(character::PlayerData& player, core::View* view, std::int32_t parameter);

  int nextQuestion() const { return m_nextQuestion; }
  const std::shared_ptr<Answer>& layoutObject() const { return m_layout; }

 private:
  void drawQuestion();
  void open();
  void onSureClick(int questionId, int answerId);
  void onResult();
  void stopWaiting();

  std::mt19937 m_random{std::random_device{}()};
  int m_nextQuestion = 0;
  int m_questionId = 0;
  int m_answerId = 0;
  bool m_waiting = false;
  std::shared_ptr<Answer> m_layout;
  core::DataListener m_onResult;
};

}  // namespace activity
