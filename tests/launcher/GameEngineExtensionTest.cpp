/*
 * Drives the engine bridge from both ends. The fixture prepares a context whose functions record
 * their arguments and return a recognisable text, and a test installs it under one edition's id
 * before it creates the bridge that looks it up. Calls run from the bridge into that context;
 * answers come back the other way, as status events dispatched on it. The last test uses the
 * desktop context instead, whose reports wait on a loop with a manual clock.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/DesktopExtension.h"
#include "launcher/GameEngineExtension.h"
#include "launcher/KuGameEngineExtension.h"
#include "launcher/PoGameEngineExtension.h"
#include "launcher/StatusEvent.h"
#include "platform/core/Loop.h"

namespace launcher {
namespace {

class GameEngineExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context = std::make_shared<ExtensionContext>();
    for (const char* name : {GameEngineExtension::INIT_ENGINE, GameEngineExtension::ALRET}) {
      // The name is captured by value because the loop variable changes. It also goes into the
      // answer, so a test can tell which function was reached.
      context->setFunction(name, [this, name](const std::vector<ExtensionValue>& args) {
        calls.push_back({name, args});
        return std::string("answer of ") + name;
      });
    }
  }

  struct Call {
    std::string name;
    std::vector<ExtensionValue> args;
  };
  ExtensionContextPtr context;
  std::vector<Call> calls;
};

TEST_F(GameEngineExtensionTest, WithoutAContextNothingIsCalled) {
  KuGameEngineExtension bridge;
  EXPECT_EQ(bridge.extContext(), nullptr);
  // initGame has its own failure text, while the other calls share the one of alert.
  EXPECT_EQ(bridge.initGame({std::string("1001")}), "call failed");
  bool answered = false;
  EXPECT_EQ(bridge.alert("t", "y", "n", [&](const std::string&) { answered = true; }),
            "alert::call failed");
  EXPECT_EQ(bridge.notify("x"), "alert::call failed");
  EXPECT_EQ(bridge.getUserId(), "alert::call failed");
  EXPECT_FALSE(answered);
}

TEST_F(GameEngineExtensionTest, EachEditionOpensItsOwnExtension) {
  ExtensionContext::install(PoGameEngineExtension::EXTENSION_ID, context);
  // Contexts are looked up by id, so one installed for the Po edition stays invisible to Ku.
  EXPECT_EQ(KuGameEngineExtension().extContext(), nullptr);
  PoGameEngineExtension po;
  ASSERT_EQ(po.extContext(), context);
  EXPECT_EQ(po.initGame({std::string("key"), std::string("secret"), std::string("0.1"), true,
                         std::string("-1")}),
            "answer of init_engine");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args.size(), 5u);
  EXPECT_EQ(std::get<bool>(calls[0].args[3]), true);
  // Five values went through above and six are refused.
  EXPECT_EQ(po.initGame(std::vector<ExtensionValue>(6, std::string("v"))), "call failed");
  EXPECT_EQ(calls.size(), 1u) << "six values reach nothing";
}

TEST_F(GameEngineExtensionTest, WaitingAlertsShareTheFirstAnswerThenStopListening) {
  ExtensionContext::install(KuGameEngineExtension::EXTENSION_ID, context);
  KuGameEngineExtension bridge;
  std::vector<std::string> answers;
  EXPECT_EQ(bridge.alert("one", "确定", "取消",
                         [&](const std::string& a) { answers.push_back("1:" + a); }),
            "answer of alert");
  bridge.alert("two", "是", "否", [&](const std::string& a) { answers.push_back("2:" + a); });
  // Without labels, the two button texts fall back to the ones checked below. Without a callback,
  // this dialog adds nothing to the answers.
  bridge.alert("dropped");
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(std::get<std::string>(calls[2].args[1]), "确定");
  EXPECT_EQ(std::get<std::string>(calls[2].args[2]), "取消");

  context->dispatchStatus(GameEngineExtension::LOGIN_EVENT, "42");
  EXPECT_TRUE(answers.empty()) << "a login does not answer a dialog";
  context->dispatchStatus(GameEngineExtension::ALERT_EVENT, "NO");
  EXPECT_EQ(answers, (std::vector<std::string>{"1:NO", "2:NO"}));
  // The first answer used up both callbacks, so this one finds nobody and the count stays at two.
  context->dispatchStatus(GameEngineExtension::ALERT_EVENT, "YES");
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(context->listenerCount(), 0u);
}

TEST_F(GameEngineExtensionTest, DesktopSideAnswersLaterOnTheLoop) {
  platform::Loop loop(platform::Loop::Clock::Manual);
  DesktopExtension::install(loop, {"77", "NO"});
  KuGameEngineExtension bridge;
  ASSERT_NE(bridge.extContext(), nullptr);
  std::vector<std::string> seen;
  bridge.extContext()->addEventListener("status", [&](platform::Event& e) {
    seen.push_back(static_cast<StatusEvent&>(e).code + "=" + static_cast<StatusEvent&>(e).level);
  });
  std::string answer;
  EXPECT_FALSE(bridge.initGame({}).empty());
  bridge.alert("q", "y", "n", [&](const std::string& a) { answer = a; });
  EXPECT_TRUE(seen.empty()) << "nothing is reported during a call";
  // Advancing by zero moves no time, yet it is enough to run both queued reports, in the order of
  // the calls that caused them.
  loop.advance(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"LOGIN_EVENT=77", "ALERT_EVENT=NO"}));
  EXPECT_EQ(answer, "NO");
  EXPECT_EQ(bridge.getUserId(), "77");
}

}  // namespace
}  // namespace launcher
