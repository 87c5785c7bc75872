#pragma once

#include <map>
#include <memory>

#include "activity/IAnswer.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace platform {
class TextField;
}  // namespace platform
namespace ui {
class RadioButton;
}  // namespace ui

namespace activity {

// The quiz window, the symbol "Answer" of the "Answer" movie: the question `_Event` with two
// answer radio buttons built below it, or in reward mode the reward text `_AwardInfo`; `_Sure`
// confirms the chosen answer, or closes the window in reward mode. A confirmation greys
// `_Sure` until the verdict.
class Answer : public core::BaseSpritePane, public IAnswer {
 public:
  static constexpr const char* ASSET = "Answer";
  static constexpr double ANSWER_X = 20;
  static constexpr double ANSWER_Y = 215;
  static constexpr double ANSWER_WIDTH = 390;
  static constexpr double ANSWER_HEIGHT = 30;
  static constexpr double ANSWER_GAP = 5;
  static constexpr int ANSWER_FONT_SIZE = 15;

  Answer();
  ~Answer() override;

  // --- IAnswer
  platform::DisplayObjectContainerPtr content() const override;
  void setOnSureClick(SureCallback callback) override { m_onSure = std::move(callback); }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void eventInfo(const AnswerQuestType::AnswerQuestFormat& question) override;
  void awardInfo(const std::string& text) override;
  void enableSure() override;
  void close() override;
  // What dropping the layout runs: the same as close.
  void clear() { close(); }

  // --- Read by tests
  bool rewardMode() const { return m_rewardMode; }
  int selectedAnswer() const { return m_selected; }
  const std::map<int, std::shared_ptr<ui::RadioButton>>& answerButtons() const { return m_buttons; }

 protected:
  void configBaseUI() override;

 private:
  void removeAnswers();
  void choose(int answerId);
  void onSure();
  void setSureEnabled(bool on);

  bool m_rewardMode = false;
  int m_questionId = 0;
  int m_selected = 0;
  std::map<int, std::shared_ptr<ui::RadioButton>> m_buttons;
  std::shared_ptr<platform::TextField> m_event;
  std::shared_ptr<platform::TextField> m_awardInfo;
  platform::DisplayObjectPtr m_sure;
  mutable platform::DisplayObjectContainerPtr m_content;
  SureCallback m_onSure;
  std::function<void()> m_onClose;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_answerListeners;
};

}  // namespace activity
