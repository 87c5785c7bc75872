/*
 * Plays the quiz from opening to reward against a scripted server that records the answers and
 * sends back operation results. A quiz opens only with no sweep window shown, a queue that is not
 * cooling and a question row to draw. Confirming sends the question and answer ids and disables
 * the button until a result arrives: success switches the window to its reward text, another
 * result enables the button again. Tests read the sent answer with answers() before result() plays
 * the server's part.
 */
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "activity/Answer.h"
#include "activity/AnswerQuestType.h"
#include "activity/AnswerView.h"
#include "challenge/SaoDangHeroView.h"
#include "challenge/SaoDangView.h"
#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "core/utils/LangManager.h"
#include "hud/EventQueueData.h"
#include "launcher/Config.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/BodyWriter.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/RadioButton.h"

namespace activity {
namespace {

// Adds nothing of its own; it only gives the writer template a concrete type to be instantiated
// with.
class ResultBody : public support::BodyWriter<ResultBody> {};

// The quiz window over its built stand-in movie, module 0 on a loopback connection to the
// scripted server, with a free quiz queue and one question (so every draw is row 0).
class AnswerViewTest : public shell::testing::WindowFixture {
 protected:
  static constexpr const char* kLang =
      "<Language><Langs>"
      "<Lang id=\"1090\"><text>加载答题</text></Lang>"
      "<Lang id=\"4503\"><text>先关扫荡</text></Lang>"
      "<Lang id=\"4504\"><text>答题冷却</text></Lang>"
      "<Lang id=\"4505\"><text>你获得了</text></Lang>"
      "</Langs></Language>";
  // Bytes of one answer request: 8 for the two 32-bit ids, question and answer, and 7 for the rest
  // of the frame.
  static constexpr std::size_t kAnswer = 7 + 8;

  AnswerViewTest() {
    packMovie("answer");
    view->init(&model, &ctrl);
    model.DataBase::init(view.get(), &ctrl);
    ctrl.playerCtrl()->ownData = model.player();
    core::LangManager::init(platform::Xml::parse(kLang));
    // The two answers carry different rewards, so a reward text shows which one was used: answer 0
    // gives only tlz, answer 1 gives exp, money and action.
    questions(
        "<AnswerQuest id=\"0\" quest=\"村长住在哪里？\" answer0=\"村口\" exp0=\"0\" fame0=\"0\" "
        "money0=\"0\" tlz0=\"3\" action0=\"\" answer1=\"铁匠铺\" exp1=\"100\" fame1=\"0\" "
        "money1=\"2000\" tlz1=\"0\" action1=\"5\"/>");
    model.registerTables();
    queue = std::make_shared<hud::EventQueueData>();
    queue->EventId = AnswerView::ANSWER_QUEUE_ID;
    // The view finds its queue by event id in this shared list, so the same object can later be
    // made to cool or be taken out by a test.
    hud::EventQueueData::_list().push_back(queue);
    model.onConnect([] {});
    EXPECT_TRUE(support::connectClient(loop, model, game));
  }
  // The view belongs to the base and would outlive the server and queue declared here, so it is
  // released in the body, before those members go. The quiz is reached through the view and has to
  // be cleared first.
  ~AnswerViewTest() override {
    quiz()->clear();
    view.reset();
  }

  // May be called again within a test: the next opening draws from the new rows.
  static void questions(const std::string& rows) {
    launcher::Config::GAME_CONFIG() =
        platform::Xml::parse("<Config><AnswerQuests>" + rows + "</AnswerQuests></Config>");
    AnswerQuestType::init();
  }
  std::shared_ptr<AnswerView> quiz() { return view->answer(); }
  std::shared_ptr<Answer> window() { return quiz()->layoutObject(); }
  void open() { showWindow(*quiz()); }
  std::string text(const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(window()->getChild(name))->text();
  }
  // A disabled button both refuses the mouse and carries a filter, so enabled means that neither
  // is the case.
  bool sureEnabled() {
    const auto sure =
        std::dynamic_pointer_cast<platform::InteractiveObject>(window()->getChild("_Sure"));
    return sure->mouseEnabled() && sure->filters().empty();
  }
  bool lastTipHas(const std::string& text) const {
    return !tips.empty() && tips.back().find(text) != std::string::npos;
  }
  void confirm() { tap(window()->getChild("_Sure")); }
  // The answer requests sent, each as question and answer id.
  std::vector<std::vector<std::int32_t>> answers(std::size_t count) {
    // Waits for the bytes of `count` requests, so it shows that at least that many were sent. Pair
    // it with expectNothingSent() to rule out another one.
    std::vector<std::vector<std::int32_t>> sent;
    for (auto& request : support::sentInts(loop, game, count * kAnswer)) {
      EXPECT_EQ(request.number, 926);
      sent.push_back(request.values);
    }
    return sent;
  }
  void expectNothingSent() { support::expectNothingSent(loop, game); }
  // The operation result, once the client has read it.
  void result(std::int32_t code) {
    // The count runs on through the whole test, so the wait compares it with its value before this
    // send and cannot be satisfied by an earlier result.
    const std::size_t before = m_results;
    const core::DataListener counter([this] { ++m_results; });
    model.patch(character::Mod_Player::OperatorResult, counter);
    ResultBody body;
    body.i32(code).i32(0);
    game.send(support::replyFrame(130, body.bytes()));
    EXPECT_TRUE(waitFor([&] { return m_results > before; }));
    // The listener captures this fixture and is meant for one result only; left registered, it
    // would count later results too.
    model.cancelPatch(character::Mod_Player::OperatorResult, counter);
  }

  support::FakeGameServer game;
  core::Data& model = core::Data::getInstance(loop);
  hud::EventQueueDataPtr queue;
  std::size_t m_results = 0;
};

TEST_F(AnswerViewTest, ASweepWindowAMissingOrCoolingQueueOrAMissingRowOpenNothing) {
  // A bare sprite in the popup is enough for the sweep window to count as open, without building
  // its movie.
  popup().addView(view->saoDangHero()->self(), std::make_shared<platform::Sprite>());
  quiz()->show();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(lastTipHas("先关扫荡"));
  popup().closeView(*view->saoDangHero());

  // Any time left on the queue means cooling; the test uses 1 and sets it back to 0 before the
  // last case.
  queue->LifeTime = 1;
  quiz()->show();
  EXPECT_TRUE(lastTipHas("答题冷却"));
  // A queue that is not in the list is refused with the same tip as a cooling one.
  hud::EventQueueData::_list().clear();
  quiz()->show();
  EXPECT_TRUE(lastTipHas("答题冷却"));
  EXPECT_EQ(tips.size(), 3u);

  // A table whose ids do not start at 0: the drawn row 0 is missing.
  hud::EventQueueData::_list().push_back(queue);
  queue->LifeTime = 0;
  questions("<AnswerQuest id=\"1\" quest=\"?\" answer0=\"a\" answer1=\"b\"/>");
  quiz()->show();
  // Gives a delayed opening time to happen before the test concludes that there was none. The tip
  // count stays at 3, so a missing row is refused silently.
  loop.advance(100);
  EXPECT_FALSE(quiz()->inStage());
  EXPECT_EQ(tips.size(), 3u);
}

TEST_F(AnswerViewTest, TheQuestionShowsTwoAnswersAndTwoQuickConfirmsSendOneAnswer) {
  open();
  EXPECT_EQ(text("_Event"), "村长住在哪里？");
  EXPECT_FALSE(window()->getChild("_AwardInfo")->visible());
  const auto& buttons = window()->answerButtons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons.at(0)->text(), "村口");
  EXPECT_EQ(buttons.at(1)->text(), "铁匠铺");
  EXPECT_TRUE(buttons.at(0)->checked());
  EXPECT_FALSE(buttons.at(1)->checked());
  EXPECT_EQ(buttons.at(0)->x(), Answer::ANSWER_X);
  EXPECT_EQ(buttons.at(0)->y(), Answer::ANSWER_Y);
  // The second answer stands one answer height plus the gap below the first.
  EXPECT_EQ(buttons.at(1)->y(), Answer::ANSWER_Y + Answer::ANSWER_HEIGHT + Answer::ANSWER_GAP);
  EXPECT_TRUE(sureEnabled());

  // Both taps come before any result. The first disables the button, so the second must not send:
  // exactly one {0, 0} goes out, question 0 with the answer checked by default.
  confirm();
  confirm();
  EXPECT_FALSE(sureEnabled());
  EXPECT_EQ(answers(1), (std::vector<std::vector<std::int32_t>>{{0, 0}}));
  expectNothingSent();

  // Any other verdict gives the button back; the window stays on the question.
  result(core::OperatorResult::QUEUE_COOLING);
  EXPECT_TRUE(sureEnabled());
  EXPECT_FALSE(window()->rewardMode());
  // The buttons are the ones fetched at the opening, as the window still shows the same question.
  // Choosing the other must uncheck the first, and the next request then carries answer 1.
  tap(buttons.at(1));
  EXPECT_TRUE(buttons.at(1)->checked());
  EXPECT_FALSE(buttons.at(0)->checked());
  confirm();
  EXPECT_EQ(answers(1), (std::vector<std::vector<std::int32_t>>{{0, 1}}));
}

TEST_F(AnswerViewTest, AnAcceptedAnswerShowsItsRewardAndTheNextConfirmCloses) {
  open();
  tap(window()->answerButtons().at(1));
  confirm();
  answers(1);
  result(core::OperatorResult::ANSWER_QUEST_SUCCESS);
  EXPECT_TRUE(window()->rewardMode());
  // The reward is that of the chosen answer 1. Its fame and tlz are zero and leave no trace in the
  // text.
  EXPECT_EQ(text("_AwardInfo"), "你获得了 100经验 2000银币 5体力");
  EXPECT_TRUE(window()->getChild("_AwardInfo")->visible());
  EXPECT_FALSE(window()->getChild("_Event")->visible());
  EXPECT_TRUE(window()->answerButtons().empty());
  EXPECT_TRUE(sureEnabled());
  EXPECT_TRUE(tips.empty());
  // A later result no longer touches the window.
  result(core::OperatorResult::QUEUE_COOLING);
  EXPECT_TRUE(window()->rewardMode());
  // In reward mode the same button closes the window instead of sending an answer.
  confirm();
  EXPECT_FALSE(quiz()->inStage());
  EXPECT_FALSE(window());
}

TEST_F(AnswerViewTest, TheRewardTextListsTheValuesAboveZeroInOrder) {
  struct Case {
    const char* answer0;
    const char* text;
  };
  // The order is exp, fame, money, tlz, action. Zero, an empty attribute and a negative value such
  // as money -5 are all left out, and with nothing to list the opening words stand alone, without
  // a trailing space.
  const Case cases[] = {
      {"exp0=\"0\" fame0=\"0\" money0=\"0\" tlz0=\"3\" action0=\"0\"", "你获得了 3土灵珠"},
      {"exp0=\"0\" fame0=\"\" money0=\"0\" tlz0=\"0\" action0=\"0\"", "你获得了"},
      {"exp0=\"7\" fame0=\"12\" money0=\"-5\" tlz0=\"1\" action0=\"2\"",
       "你获得了 7经验 12声望 1土灵珠 2体力"},
  };
  for (const Case& c : cases) {
    questions(std::string("<AnswerQuest id=\"0\" quest=\"?\" answer0=\"a\" answer1=\"b\" ") +
              c.answer0 + "/>");
    open();
    confirm();
    answers(1);
    result(core::OperatorResult::ANSWER_QUEST_SUCCESS);
    EXPECT_EQ(text("_AwardInfo"), c.text);
    quiz()->close();
    // Time passes between closing and the next opening, as it also does before the reopening in
    // the last test.
    loop.advance(250);
  }
}

TEST_F(AnswerViewTest, AVerdictAfterTheWindowClosedShowsNothing) {
  open();
  confirm();
  answers(1);
  quiz()->close();
  // Returns only once the client has read the result, so the window staying closed is a reaction
  // to it and not a matter of timing.
  result(core::OperatorResult::ANSWER_QUEST_SUCCESS);
  EXPECT_FALSE(quiz()->inStage());
  // The same question shows at the next opening, in question mode.
  loop.advance(250);
  open();
  EXPECT_FALSE(window()->rewardMode());
  EXPECT_EQ(text("_Event"), "村长住在哪里？");
}

}  // namespace
}  // namespace activity
