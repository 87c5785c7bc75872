/*
 * Pins how callbacks are kept under integer codes: patchOperation adds one, excute runs those of a
 * code in order of registration, and cancelPatchOperation takes one off. The tests go on to
 * changes made while a run is under way, to codes nobody registered, and to a callback that
 * throws. A last table fixes the numbers behind the names.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/OperatorResult.h"

namespace core {
namespace {

using R = OperatorResult;

// The registry is process-wide and never cleared: each test uses codes of its own.
TEST(OperatorResultTest, OneCallbackTwiceOrUnderBothNamesOfAValueIsOneRegistration) {
  int runs = 0;
  // This callback stays registered after the test returns and refers to the local `runs`, so
  // running code 340 from another test would touch a variable that is gone.
  const R::Callback callback([&] { ++runs; });
  R::patchOperation(R::FORCE_REAP_SINGLE_SUCCESS, callback);
  R::patchOperation(R::FORCE_REAP_SUCCESS, callback);
  R::patchOperation(R::FORCE_REAP_SINGLE_SUCCESS, callback);
  EXPECT_EQ(R::callbackCount(340), 1u);
  R::excute(340);
  EXPECT_EQ(runs, 1);
}

// Three registrations but two codes arrive, so the count is 2; the code that does not arrive adds
// nothing.
TEST(OperatorResultTest, OneCallbackOnSeveralCodesRunsOncePerArrivingCode) {
  int runs = 0;
  const R::Callback callback([&] { ++runs; });
  for (const auto code :
       {R::TECH_LEVEL_UP_SUCCESS, R::TECH_LEVEL_UP_BEGIN, R::MATRIX_LEVEL_UP_BEGIN})
    R::patchOperation(code, callback);
  R::excute(R::TECH_LEVEL_UP_BEGIN);
  R::excute(R::MATRIX_LEVEL_UP_BEGIN);
  EXPECT_EQ(runs, 2);
}

TEST(OperatorResultTest, RunsInRegistrationOrderAndReRegisteringPutsLast) {
  std::vector<std::string> calls;
  const R::Callback first([&] { calls.push_back("first"); });
  const R::Callback second([&] { calls.push_back("second"); });
  R::patchOperation(R::MARKET_TRADE_SUCCESS, first);
  R::patchOperation(R::MARKET_TRADE_SUCCESS, second);
  R::excute(R::MARKET_TRADE_SUCCESS);
  // Cancelling and adding again moves `first` behind `second`: the first run logs first, second
  // and the next one second, first.
  R::cancelPatchOperation(R::MARKET_TRADE_SUCCESS, first);
  R::patchOperation(R::MARKET_TRADE_SUCCESS, first);
  R::excute(R::MARKET_TRADE_SUCCESS);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "first"}));
}

TEST(OperatorResultTest, CallbackCancellingItselfEndsTheRunAndNeverRunsAgain) {
  int runs = 0;
  R::Callback self;
  // `self` is captured by reference because it gets its value after the lambda is made; inside the
  // run it already names the registered callback.
  self = R::Callback([&] {
    ++runs;
    R::cancelPatchOperation(R::SCENE_OPERATOR_FAIL_ACTIONPOINT, self);
  });
  R::patchOperation(R::SCENE_OPERATOR_FAIL_ACTIONPOINT, self);
  R::excute(R::SCENE_OPERATOR_FAIL_ACTIONPOINT);
  R::excute(R::SCENE_OPERATOR_FAIL_ACTIONPOINT);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(R::callbackCount(R::SCENE_OPERATOR_FAIL_ACTIONPOINT), 0u);
}

TEST(OperatorResultTest, ChangesDuringARun) {
  std::vector<std::string> calls;
  const R::Callback late([&] { calls.push_back("late"); });
  const R::Callback cancelled([&] { calls.push_back("cancelled"); });
  const R::Callback adder([&] {
    calls.push_back("adder");
    // Neither change shows in the run under way: `late` waits for the next run and `cancelled` is
    // skipped although it was registered when the run began. In the second run `late` is added
    // again, which leaves its one registration.
    R::patchOperation(R::CHESS_refresh, late);
    R::cancelPatchOperation(R::CHESS_refresh, cancelled);
  });
  R::patchOperation(R::CHESS_refresh, adder);
  R::patchOperation(R::CHESS_refresh, cancelled);
  R::excute(R::CHESS_refresh);
  EXPECT_EQ(calls, std::vector<std::string>{"adder"});
  R::excute(R::CHESS_refresh);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST(OperatorResultTest, UnknownCodesAndCallbacksAreNoError) {
  const R::Callback callback([] {});
  R::excute(123456);
  R::cancelPatchOperation(123456, callback);
  // The lowest 32-bit value, written as a difference because 2147483648 does not fit an int.
  // Cancelling with a different callback of the same empty body leaves the first one registered.
  R::patchOperation(-2147483647 - 1, callback);
  R::cancelPatchOperation(-2147483647 - 1, R::Callback([] {}));
  EXPECT_EQ(R::callbackCount(-2147483647 - 1), 1u);
}

TEST(OperatorResultTest, AFailingCallbackEndsTheRunAndReachesTheCaller) {
  int after = 0;
  R::patchOperation(R::CHESS_GMAE_OVER, R::Callback([] { throw std::runtime_error("boom"); }));
  R::patchOperation(R::CHESS_GMAE_OVER, R::Callback([&] { ++after; }));
  // The exception passes out of excute, and the callback registered behind the failing one is not
  // reached.
  EXPECT_THROW(R::excute(R::CHESS_GMAE_OVER), std::runtime_error);
  EXPECT_EQ(after, 0);
}

TEST(OperatorResultTest, CodeValues) {
  // Two names may share a number, as the two entries of -1002 do, so code that looks up by value
  // cannot tell them apart.
  const struct {
    std::int32_t code;
    std::int32_t value;
  } cases[] = {
      {R::GAME_OPERATOR_RETURN_SUCCESS, 100},
      {R::FAMILY_PARY_SUCCESS, -1040},
      {R::TREE_GAIN_SUCCESS, -1049},
      {R::CHESS_refresh, -1062},
      {R::ARENA_LEVEL_UP, 472},
      {R::PET_OPERATOR_FAIL_INVALID, -1002},
      {R::BUY_ACTION_POINT_FINISH_VIP_TIMES, -1002},
      {R::CAVE_BUILDING_LEVEL_UP_PERMIT, 317},
      {R::FAMILYWAR_FAIL_TARGETINFIGHT, -1031},
      {R::MATRIX_USE_OK, 10},
      {R::ITEM_OPERATOR_SUCCESS, 0},
      {R::MAIL_Send_Sucess, 470},
  };
  for (const auto& c : cases) EXPECT_EQ(c.code, c.value);
}

}  // namespace
}  // namespace core
