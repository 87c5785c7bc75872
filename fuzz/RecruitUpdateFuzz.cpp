#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "character/PetType.h"
#include "core/RunContext.h"
#include "crafting/PetRecruitData.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"

namespace {

// Four offers, so that positions past them are met as often as those within.
constexpr const char* kConfig =
    R"(<Config><PetAttrs><PetAttr id="3" takeLevel="1"/></PetAttrs><PetRecruits>)"
    R"(<PetRecruit posId="0" tableId="3"/><PetRecruit posId="1" tableId="4"/>)"
    R"(<PetRecruit posId="2" tableId="5"/><PetRecruit posId="3" tableId="6"/>)"
    R"(</PetRecruits><PetScores/><PetRandomAttrs/></Config>)";

}  // namespace

// The recruit states' push, read twice from the same bytes into the four offers; a state is
// only ever set on an offer. Each input starts from a fresh run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  core::RunContext run;
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
  character::PetType::init();
  crafting::PetRecruitData model;
  for (int pass = 0; pass < 2; ++pass) {
    platform::ByteArray body(bytes, size);
    try {
      model.updatePetRecruit(body);
    } catch (const platform::EndOfDataError&) {
      // A body shorter than it says changes nothing.
    }
  }
  if (model.petRecruitList().size() != 4) std::abort();
  return 0;
}
