/*
 * Ties a row cache to the gift pack section of the configuration and serves records from it. init
 * must run before getGift, which looks only in that cache.
 */
#include "items/GiftType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace items {

namespace {

struct State {
  core::RowCache<int, core::CustomObject::Record> gifts;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void GiftType::init() {
  state().gifts = {launcher::Config::section("GiftPacks"), "GiftPack", core::numberKey("id"),
                   core::formatRecord(GiftPack_DATA_FORMAT)};
}

const core::CustomObject::Record& GiftType::getGift(int id) { return state().gifts.get(id); }

}  // namespace items
