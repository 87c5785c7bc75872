/*
 * Gives BossRole this boss's hot area and frame table, the table held in the current run context.
 */
#include "battle/role/BossBanShouRen.h"

#include "core/RunContext.h"

namespace battle {

namespace {

struct State {
  BossRole::FramesPtr frames;
};

// BossRole keeps a reference to this, so it must outlive each unit.
constexpr BossRole::Spec kSpec{480, 280, &BossBanShouRen::frames};

}  // namespace

BossRole::FramesPtr& BossBanShouRen::frames() {
  return core::RunContext::current().get<State>().frames;
}

BossBanShouRen::BossBanShouRen(platform::Loop& loop, platform::BitmapDataPtr sheet,
                               double frameRate)
    : BossRole(loop, std::move(sheet), frameRate, kSpec) {}

}  // namespace battle
