#pragma once

#include <functional>
#include <string>

#include "activity/AnswerQuestType.h"
#include "core/mvc/window/IContent.h"

namespace activity {

// The quiz window as its controller reaches it.
class IAnswer : public core::IContent {
 public:
  using SureCallback = std::function<void(int questionId, int answerId)>;

  virtual void setOnSureClick(SureCallback callback) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Question mode: the question and its two answers, answer 0 chosen.
  virtual void eventInfo(const AnswerQuestType::AnswerQuestFormat& question) = 0;
  // Reward mode: the reward text.
  virtual void awardInfo(const std::string& text) = 0;
  // Gives `_Sure` back while a confirmation went unanswered.
  virtual void enableSure() = 0;
  virtual void close() = 0;
};

}  // namespace activity
