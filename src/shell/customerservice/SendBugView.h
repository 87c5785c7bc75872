#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"
#include "platform/net/declarations.h"

namespace platform {
class URLRequest;
}

namespace shell {

class SendBug;

// The customer-service window and its two web requests to the game server's web host: the
// player's earlier questions with the staff's replies, and a new question.
class SendBugView : public core::SubView {
 public:
  static constexpr const char* ASSET = "SendBug";
  static constexpr const char* VIEW_ANSWER_PATH = "/Mobile/ViewAnswer.php";
  static constexpr const char* SUBMIT_PATH = "/Mobile/SubmitQuestion.php";

  SendBugView();
  ~SendBugView() override;

  void show() override;
  // Shows myQuestionList in the window when it is open.
  void update();
  void close() override;
  void clear() override;

  // The most rows the list keeps: the newest ones.
  static constexpr std::size_t MAX_ROWS = 100;

  // The list's rows, as HTML, newest first; kept for the whole run.
  std::vector<std::string> myQuestionList;
  const std::shared_ptr<SendBug>& layoutObject() const { return m_sendBug; }
  // A request is in flight.
  bool listLoading() const;
  bool submitting() const;

  // --- The web requests and their replies
  platform::URLRequest myQuestionsRequest() const;
  // The question is cut to the window's character limit.
  platform::URLRequest submitRequest(int kind, const std::string& question) const;
  // The rows of a list reply, last pair first, at most MAX_ROWS; none when the body is no
  // list of text pairs.
  static std::optional<std::vector<std::string>> parseQuestionList(const std::string& body);
  // One row; the player's and the staff's texts are escaped.
  static std::string rowText(const std::string& question, const std::string& answer);
  static std::string questionRow(const std::string& question);
  // The body reads as the number 1, white space around it allowed.
  static bool submitSucceeded(const std::string& body);

 private:
  void open();
  void loadMyQuestions();
  void onSend(int kind, const std::string& text);
  void onListLoaded();
  void onListFailed();
  void onSubmitLoaded();
  void onSubmitFailed();
  platform::URLLoader& loader(std::unique_ptr<platform::URLLoader>& slot,
                              void (SendBugView::*done)(), void (SendBugView::*failed)());
  void alert(const std::string& text);

  std::shared_ptr<SendBug> m_sendBug;  // null while the window is closed
  std::string m_question;              // the question in flight
  std::unique_ptr<platform::URLLoader> m_listLoader;
  std::unique_ptr<platform::URLLoader> m_submitLoader;
};

}  // namespace shell
