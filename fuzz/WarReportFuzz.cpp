#include <cstddef>
#include <cstdint>
#include <iterator>

#include "battle/MonsterType.h"
#include "battle/WarData.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/RunContext.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"

// The battle report readers. The first byte picks the reply (401, 410, 412 in turn), the rest
// is its body, read into a fresh model over tables that know one role, skill, buff and
// monster. A refused report raises the end-of-data error; nothing else may escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size == 0 || size > kMaxInput) return 0;
  using Reader = void (battle::WarData::*)(platform::ByteArray&);
  static constexpr Reader kReaders[] = {&battle::WarData::parseWarData, &battle::WarData::parse,
                                        &battle::WarData::parseTower};
  core::RunContext run;
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Roles><Role index="1" model="1" type="0" sign="JingLingNan"/></Roles>)"
      R"(<skills><skill id="2001" name="s" type="2" url="skill_fire"/></skills>)"
      R"(<buffs><buff id="7" url="buff_guard"/></buffs>)"
      R"(<Monsters><Monster id="901001" model="N_shanzei" skill="2001"/></Monsters></Config>)");
  character::RoleType::init();
  character::RoleStunt::init();
  items::ItemType::init();
  battle::MonsterType::init();
  battle::WarData war;
  platform::ByteArray body(bytes + 1, size - 1);
  body.setEndian(platform::Endian::Little);
  try {
    (war.*kReaders[bytes[0] % std::size(kReaders)])(body);
  } catch (const platform::EndOfDataError&) {
    // A refused report changes nothing.
  }
  return 0;
}
