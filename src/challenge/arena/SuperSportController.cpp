/*
 * Builds one snapshot for the arena window from the arena model and the own player's role info.
 * Numbers are copied, while the two lists are handed out as pointers into the model, so a later
 * reply shows through them.
 */
#include "challenge/arena/SuperSportController.h"

#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/mvc/registry/Controller.h"

namespace challenge::arena {

SuperSportRecord SuperSportController::superSport() const {
  SuperSportRecord record;
  const character::PlayerRoleInfo* player = _ctrl->playerCtrl()->roleInfo();
  // Fame falls back to 0 while there is no role info.
  record.mainData = {ownData->rank, player ? player->currentReputation : 0, ownData->winTimes};
  record.ChallengeNum = {ownData->leftChallengeTimes, ownData->nextBuyPrice};
  record.awardInfo = {ownData->awardCoin, ownData->awardFame, ownData->awardTime};
  record.cdTime = ownData->cdTime;
  record.challengePersonList = &ownData->playerList();
  record.sportReportList = &ownData->reportList();
  return record;
}

}  // namespace challenge::arena

namespace core {

std::shared_ptr<challenge::arena::SuperSportController> Controller::superSportCtrl() {
  return createObject<challenge::arena::SuperSportController>();
}

}  // namespace core
