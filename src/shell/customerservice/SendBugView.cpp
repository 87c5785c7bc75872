/*
 * Runs the customer-service window: it opens the popup, loads the player's earlier questions and
 * submits new ones. Window callbacks lead to onSend() and close(), and each request ends in a
 * loaded or failed handler. The handlers change myQuestionList, and update() copies it into the
 * window. The list outlives the window, which may be closed while a request runs, so the handlers
 * test m_sendBug before using it.
 */
#include "shell/customerservice/SendBugView.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "character/PlayerController.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/Event.h"
#include "platform/display/Stage.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/Utf8.h"
#include "shell/alert/AlertView.h"
#include "shell/customerservice/SendBug.h"
#include "shell/customerservice/SendBugViewLang.h"

namespace shell {

namespace {

// The uid comes from the launch parameters and is sent as an empty value when they have none.
platform::URLRequest webRequest(const char* path) {
  platform::URLRequest request(launcher::URI::webUrl() + path);
  const auto uid = launcher::Config::Parameters().find("pogame_uid");
  request.setVariable("pogame_uid",
                      uid == launcher::Config::Parameters().end() ? std::string() : uid->second);
  return request;
}

// Counts code points, not bytes, so a character of several UTF-8 bytes is never split at the
// limit.
std::string cutToChars(const std::string& text, int limit) {
  std::u32string chars = platform::toUtf32(text);
  if (chars.size() <= static_cast<std::size_t>(limit)) return text;
  chars.resize(static_cast<std::size_t>(limit));
  return platform::toUtf8(chars);
}

}  // namespace

SendBugView::SendBugView() = default;
SendBugView::~SendBugView() = default;

void SendBugView::show() {
  if (inStage()) return;
  if (_view->hasResource(ASSET)) {
    open();
  } else {
    loadAssets(
        ASSET, [this] { open(); }, SendBugViewLang::Loading());
  }
  // Does not wait for the assets. If the reply comes first, the rows are stored, update() finds no
  // window, and open() shows them later.
  loadMyQuestions();
}

void SendBugView::open() {
  if (!m_sendBug) {
    m_sendBug = core::Layout::getInstance().createLayoutObject<SendBug>();
    m_sendBug->setOnClose([this] { close(); });
    m_sendBug->setOnSend([this](int kind, const std::string& text) { onSend(kind, text); });
  }
  // Asked again because open() may run long after show(), from the asset callback.
  if (!inStage()) _popupLayer->addView(self(), m_sendBug->content());
  update();
}

void SendBugView::update() {
  if (m_sendBug) m_sendBug->updateMyMsg(myQuestionList);
}

void SendBugView::close() {
  // The popup goes before clear(), which releases the window it shows.
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void SendBugView::clear() {
  core::Layout::getInstance().delLayoutObject<SendBug>();
  // m_sendBug still holds the window here, so its own clear() can run before this reference is
  // dropped.
  if (m_sendBug) {
    m_sendBug->clear();
    m_sendBug.reset();
  }
}

// --- Requests

bool SendBugView::listLoading() const { return m_listLoader && m_listLoader->loading(); }
bool SendBugView::submitting() const { return m_submitLoader && m_submitLoader->loading(); }

platform::URLRequest SendBugView::myQuestionsRequest() const {
  return webRequest(VIEW_ANSWER_PATH);
}

platform::URLRequest SendBugView::submitRequest(int kind, const std::string& question) const {
  platform::URLRequest request = webRequest(SUBMIT_PATH);
  std::string guid;
  std::string name;
  // Without a controller the player's id and name are sent empty.
  if (_ctrl != nullptr) {
    const auto player = _ctrl->playerCtrl();
    guid = player->playerId();
    name = player->name();
  }
  request.setVariable("guid", guid);
  request.setVariable("name", name);
  // onSend() passes a text already cut, which this leaves unchanged; a longer one from another
  // caller is cut here.
  request.setVariable("question", cutToChars(question, SendBug::MAX_QUESTION_CHARS));
  request.setVariable("type", std::to_string(kind));
  return request;
}

// Makes the loader in the given slot on first use and returns the same one afterwards. The
// handlers are attached only at that moment, so they don't pile up over repeated requests, and
// later values of done and failed are ignored. The view must be on a stage, whose loop the loader
// runs on.
platform::URLLoader& SendBugView::loader(std::unique_ptr<platform::URLLoader>& slot,
                                         void (SendBugView::*done)(),
                                         void (SendBugView::*failed)()) {
  if (!slot) {
    slot = std::make_unique<platform::URLLoader>(_view->stage()->loop());
    slot->setDataFormat(platform::URLLoaderDataFormat::Text);
    slot->addEventListener(platform::Event::COMPLETE,
                           [this, done](platform::Event&) { (this->*done)(); });
    slot->addEventListener(platform::ErrorEvent::IO_ERROR,
                           [this, failed](platform::Event&) { (this->*failed)(); });
  }
  return *slot;
}

void SendBugView::loadMyQuestions() {
  loader(m_listLoader, &SendBugView::onListLoaded, &SendBugView::onListFailed)
      .load(myQuestionsRequest());
}

void SendBugView::onSend(int kind, const std::string& text) {
  if (text.empty()) {
    _view->showTip(SendBugViewLang::InputEmpty());
    return;
  }
  // Kept until the reply, because the field may have been edited by then and the new row has to
  // show what was sent.
  m_question = cutToChars(text, SendBug::MAX_QUESTION_CHARS);
  loader(m_submitLoader, &SendBugView::onSubmitLoaded, &SendBugView::onSubmitFailed)
      .load(submitRequest(kind, m_question));
  // Both submit handlers enable the button again, whatever the outcome.
  if (m_sendBug) m_sendBug->setEnableBtnSend(false);
}

// --- Replies

void SendBugView::onListLoaded() {
  const std::string& body = m_listLoader->text();
  if (auto rows = parseQuestionList(body)) {
    myQuestionList = std::move(*rows);
  } else {
    // An unreadable reply empties the list, while a failed request leaves the earlier rows in
    // place.
    myQuestionList.clear();
    alert(SendBugViewLang::JsonFailed());
  }
  update();
}

void SendBugView::onListFailed() { alert(SendBugViewLang::ListFailed()); }

void SendBugView::onSubmitLoaded() {
  if (submitSucceeded(m_submitLoader->text())) {
    alert(SendBugViewLang::SubmitSucceeded());
    if (m_sendBug) m_sendBug->cleanTextInput();
    // The accepted question goes on top without reloading the list, and has no reply part yet.
    // Rows run from top to bottom in reverse server order, so the cut to MAX_ROWS drops the bottom
    // ones.
    myQuestionList.insert(myQuestionList.begin(), questionRow(m_question));
    if (myQuestionList.size() > MAX_ROWS) myQuestionList.resize(MAX_ROWS);
    update();
  } else {
    alert(SendBugViewLang::SubmitFailed());
  }
  if (m_sendBug) m_sendBug->setEnableBtnSend(true);
}

void SendBugView::onSubmitFailed() {
  alert(SendBugViewLang::NoBackend());
  if (m_sendBug) m_sendBug->setEnableBtnSend(true);
}

void SendBugView::alert(const std::string& text) { _view->alert()->confirm(text); }

// --- Reply texts

std::optional<std::vector<std::string>> SendBugView::parseQuestionList(const std::string& body) {
  // An empty reply means no questions and is not an error.
  if (body.empty()) return std::vector<std::string>{};
  // With exceptions off, invalid JSON gives a discarded value, which fails the array test below.
  const auto list = nlohmann::json::parse(body, nullptr, false);
  if (!list.is_array()) return std::nullopt;
  std::vector<std::string> rows;
  // Walks backwards, so the last pair of the reply becomes the top row: pairs for A, then B give
  // rows B, A.
  for (auto pair = list.rbegin(); pair != list.rend(); ++pair) {
    if (!pair->is_array() || pair->size() < 2 || !(*pair)[0].is_string() ||
        !(*pair)[1].is_string()) {
      return std::nullopt;
    }
    // The loop goes on past the limit, so a malformed pair among the surplus ones still rejects
    // the whole reply.
    if (rows.size() < MAX_ROWS)
      rows.push_back(rowText((*pair)[0].get<std::string>(), (*pair)[1].get<std::string>()));
  }
  return rows;
}

std::string SendBugView::questionRow(const std::string& question) {
  // Rows are shown as HTML, so the player's text is escaped: a typed <b> appears as those
  // characters and does not turn the row bold.
  return SendBugViewLang::Me() + platform::escapeHtml(question);
}

std::string SendBugView::rowText(const std::string& question, const std::string& answer) {
  return questionRow(question) + "<br><font color='#DCE9B1'>" + SendBugViewLang::Reply() +
         (answer.empty() ? SendBugViewLang::NoReply() : platform::escapeHtml(answer)) + "</font>";
}

// True only if the reply, without surrounding blanks, is entirely a number equal to 1. " 1\n" and
// "1.0" pass; "1 ok", "+1" and an empty body fail.
bool SendBugView::submitSucceeded(const std::string& body) {
  constexpr const char* kSpace = " \t\r\n\f\v";
  // Trimmed by hand because std::from_chars does not skip leading blanks, and trailing ones would
  // fail the end check.
  const std::size_t begin = body.find_first_not_of(kSpace);
  if (begin == std::string::npos) return false;
  const std::size_t end = body.find_last_not_of(kSpace) + 1;
  double value = 0;
  const auto [at, error] = std::from_chars(body.data() + begin, body.data() + end, value);
  return error == std::errc() && at == body.data() + end && value == 1;
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::SendBugView> View::sendBug() { return createObject<shell::SendBugView>(); }

}  // namespace core
