#include "character/PetType.h"

#include "launcher/Config.h"

namespace character {

void PetType::init() {
  using launcher::Config;
  Lingshouyuans_XML = Config::section("Lingshouyuans");
  PetAttrs_XML = Config::section("PetAttrs");
  PetGrows_XML = Config::section("PetGrows");
  PetRecruits_XML = Config::section("PetRecruits");
  PetRecruitFames_XML = Config::section("PetRecruitFames");
  PetRandomAttrs_XML = Config::section("PetRandomAttrs");
  petScores =
      Config::recordsBy("PetScores", "PetScore", "index", {"index", "score", "des", "color"});
  platform::Xml::release(Config::section("PetScores"));
}

}  // namespace character
