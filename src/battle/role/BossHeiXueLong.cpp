/*
 * Sets this boss's hot area of 670 by 600 and finds its frame table in the current run context.
 */
#include "battle/role/BossHeiXueLong.h"

#include "core/RunContext.h"

namespace battle {

namespace {

struct State {
  BossRole::FramesPtr frames;
};

// Stays at namespace scope because BossRole stores only a reference.
constexpr BossRole::Spec kSpec{670, 600, &BossHeiXueLong::frames};

}  // namespace

BossRole::FramesPtr& BossHeiXueLong::frames() {
  return core::RunContext::current().get<State>().frames;
}

BossHeiXueLong::BossHeiXueLong(platform::Loop& loop, platform::BitmapDataPtr sheet,
                               double frameRate)
    : BossRole(loop, std::move(sheet), frameRate, kSpec) {}

}  // namespace battle
