#pragma once

#include <cstdint>

#include "challenge/arena/SuperSportData.h"
#include "core/mvc/registry/SubController.h"

namespace challenge::arena {

// What the arena window draws, taken from the arena model and the own player.
struct SuperSportRecord {
  struct MainData {
    int myRank = 0;
    std::int64_t fame = 0;
    int winCount = 0;
  };
  struct Challenges {
    int remainChallengeTimes = 0;
    int nextBuyPrice = 0;
  };
  struct AwardInfo {
    int awardCoin = 0;
    int awardFame = 0;
    int awardTime = 0;
  };
  MainData mainData;
  Challenges ChallengeNum;
  AwardInfo awardInfo;
  int cdTime = 0;
  PersonList* challengePersonList = nullptr;  // the model's own list
  ReportList* sportReportList = nullptr;      // the model's own list
};

// The arena's query object over its model.
class SuperSportController : public core::SubControllerWithOwnData<SuperSportData> {
 public:
  // A fresh record at every call.
  SuperSportRecord superSport() const;
};

}  // namespace challenge::arena
