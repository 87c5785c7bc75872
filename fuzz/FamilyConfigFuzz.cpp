// An arbitrary game configuration through the family readers: the permission of every post
// (with the own family standing and without it) and the level rows, each input in a fresh run.
// A row is read once: a second lookup gives the same row.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ConfigInput.h"
#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyData.h"
#include "family/FamilyLevelConfig.h"
#include "family/FamilyPermissonConfig.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace {

constexpr const char* kOwnFamily = "00000000000000f1";
constexpr const char* kOwn = "00000000000000a1";

// A member list of the own family with the player at that post.
void standAtPost(int post) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  const auto text = [&](const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    body.writeBytes(field.data(), field.size());
  };
  text(kOwnFamily, 20);
  text(kOwn, 20);
  text("me", 32);
  body.writeInt(0);
  body.writeInt(post);
  for (int i = 0; i < 9; ++i) body.writeInt(0);
  for (int slot = 1; slot < 30; ++slot) {
    text("ffffffffffffffff", 20);
    text("", 76);
  }
  body.setPosition(0);
  family::FamilyData::onMemberlist(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  core::RunContext run;
  if (!useAsGameConfig(bytes, size)) return 0;
  static platform::Loop loop(platform::Loop::Clock::Manual);
  core::Data& data = core::Data::getInstance(loop);
  data.player()->playerId = kOwn;
  data.player()->roleInfo.familyid = kOwnFamily;
  family::FamilyPermissonConfig::init();
  family::FamilyLevelConfig::init();
  family::FamilyConfig::init();
  for (int bit = 0; bit <= 16; ++bit) {
    if (family::Family::HasPermissions(bit)) std::abort();  // no own record yet
  }
  for (int post = 0; post <= 3; ++post) {
    standAtPost(post);
    for (int bit = -1; bit <= 33; ++bit) family::Family::HasPermissions(bit);
  }
  for (int level = -1; level <= 12; ++level) {
    const auto& row = family::FamilyLevelConfig::getFamilyLevelconfig(level);
    if (&family::FamilyLevelConfig::getFamilyLevelconfig(level) != &row) std::abort();
  }
  family::FamilyConfig::getFamilyconfig();
  family::FamilyConfig::getFamilyPrays(1);
  family::FamilyConfig::getFamilyBetByStep(1);
  return 0;
}
