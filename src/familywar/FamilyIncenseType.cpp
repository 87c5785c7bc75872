/*
 * Reads the incense modes from the configuration into a map and computes what a mode costs and
 * brings at a family level. init() fills the map, which belongs to the current core::RunContext,
 * and getFamilyIncenseByMode() hands out pointers into it. Such a pointer holds until init() runs
 * again and clears the map.
 */
#include "familywar/FamilyIncenseType.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "core/utils/NumberText.h"
#include "launcher/Config.h"

namespace familywar {

namespace {

struct FamilyIncenseTypeState {
  std::map<int, JossStick> modes;
};

FamilyIncenseTypeState& state() {
  return core::RunContext::current().get<FamilyIncenseTypeState>();
}

double rate(const core::CustomObject::Record& row, const char* name) {
  // std::strtod gives 0 for text without a number but also accepts "inf" and "nan"; those become 0
  // too, so that no stored rate is infinite or NaN.
  const double value = std::strtod(core::CustomObject::field(row, name).c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

int whole(const core::CustomObject::Record& row, const char* name) {
  return core::NumberText::readInt(core::CustomObject::field(row, name));
}

}  // namespace

std::int64_t JossStick::scaled(double rate, int level) {
  // Bounded well inside 64 bits, so that any configured rate converts.
  constexpr double kLimit = 1e15;
  // Truncation goes toward zero: a rate of 2.5 at level 7 gives 17.5, hence 17.
  const double value = std::trunc(rate * level);
  // NaN has to be caught before the clamp, which would let it through to a conversion with
  // undefined result. An infinite value is cut to the limit.
  return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

void FamilyIncenseType::init() {
  std::map<int, JossStick>& modes = state().modes;
  // Emptied before the section is tested, so without a section every lookup gives null instead of
  // a row from an earlier init().
  modes.clear();
  if (!launcher::Config::section("FamilyJossSticks")) return;
  const auto rows = launcher::Config::recordsBy(
      "FamilyJossSticks", "FamilyJossStick", "model",
      {"model", "vipLevel", "costmoneytype", "costrate", "rewardrate", "reputationrewardrate"});
  for (const auto& [model, row] : rows) {
    modes[model] = {model,
                    whole(row, "vipLevel"),
                    whole(row, "costmoneytype"),
                    rate(row, "costrate"),
                    rate(row, "rewardrate"),
                    rate(row, "reputationrewardrate")};
  }
}

const JossStick* FamilyIncenseType::getFamilyIncenseByMode(int mode) {
  const auto& modes = state().modes;
  const auto found = modes.find(mode);
  return found == modes.end() ? nullptr : &found->second;
}

}  // namespace familywar
