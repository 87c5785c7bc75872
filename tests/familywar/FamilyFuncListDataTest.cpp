/*
 * Checks the operation code that getFlag derives from the war phase and two standing flags, by
 * writing state, isSign and isWinner into one reused object and reading the code back.
 */
#include <gtest/gtest.h>

#include "familywar/FamilyFuncListData.h"
#include "familywar/FamilyWarActivityEnum.h"

namespace familywar {
namespace {

using A = FamilyWarActivityEnum;

TEST(FamilyFuncListDataTest, TheWarOperationFollowsThePhaseAndTheFamilysStanding) {
  struct Case {
    int phase;
    bool signedUp, stillIn;
    int flag;
  };
  // Phase 2 gives WAR to a signed-up family even with stillIn false, while phases 4 and 10 need
  // both flags: {4, true, false} and {10, false, true} fall back to BETTING.
  const Case cases[] = {
      {-1, true, true, A::FINISH},   {0, false, false, A::SIGN},    {0, true, true, A::SIGN},
      {1, false, false, A::BETTING}, {2, false, false, A::BETTING}, {2, true, false, A::WAR},
      {3, true, true, A::BETTING},   {4, true, false, A::BETTING},  {4, true, true, A::WAR},
      {9, false, false, A::BETTING}, {10, true, true, A::WAR},      {10, false, true, A::BETTING},
      {11, true, true, A::FINISH},   {-2, false, false, A::FINISH}, {100, false, false, A::FINISH},
  };
  FamilyFuncListData data;
  for (const Case& c : cases) {
    data.state = c.phase;
    data.isSign = c.signedUp;
    data.isWinner = c.stillIn;
    EXPECT_EQ(data.getFlag(), c.flag) << c.phase << " " << c.signedUp << " " << c.stillIn;
  }
}

}  // namespace
}  // namespace familywar
