// The goal chain of the development server's game session: the current goal and whether the
// role's level reaches it, told in the home table's result push, and its claim.
#include <string>

#include "character/Mod_Home.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/ProgressStore.h"
#include "platform/core/ByteArray.h"
#include "progress/Mod_HeLuo.h"

namespace devserver {

namespace {

constexpr int kValues = 2;  // the goal and its state

}  // namespace

void GameSession::sendGoal() {
  if (m_role.empty()) return;
  const int goal = m_accounts.progress().goal(m_role);
  const bool reached = goal != ProgressStore::GOALS_DONE &&
                       m_accounts.stats(m_role).level >= ProgressStore::goalLevel(goal);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(core::OperatorResult::HELUO_UPDATE);
  body.writeInt(kValues);
  body.writeInt(goal);
  body.writeInt(reached ? 1 : 0);
  sendFrame(character::Mod_Home::HOME_ACTION_RESULT.protocol_res, body);
}

void GameSession::onGetAward(const core::ValueList& values) {
  const std::string name = describe(progress::Mod_HeLuo::GetAward);
  if (m_role.empty()) return log("refused " + name + ": no role");
  const auto claimed = values.at(0).asInt();
  ProgressStore& store = m_accounts.progress();
  const int goal = store.goal(m_role);
  if (goal == ProgressStore::GOALS_DONE || claimed != goal ||
      m_accounts.stats(m_role).level < ProgressStore::goalLevel(goal)) {
    return log("refused " + name + ": goal " + std::to_string(claimed) + " while at " +
               std::to_string(goal));
  }
  const int next = goal == ProgressStore::LAST_GOAL ? ProgressStore::GOALS_DONE : goal + 1;
  store.setGoal(m_role, next);
  log("answered " + name + ": goal " + std::to_string(goal) + " claimed, next " +
      std::to_string(next));
  sendGoal();
}

}  // namespace devserver
