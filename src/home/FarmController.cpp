/*
 * Turns the crop table into the seed entries and HTML tips that a seed window can show.
 * getSeedData walks the list of seed ids and calls getTipStr for each, which adds the technology
 * bonus that the farm data works out for the crop.
 */
#include "home/FarmController.h"

#include <array>

#include "core/mvc/registry/Controller.h"
#include "core/utils/TimeFormat.h"
#include "home/FarmType.h"
#include "home/FarmViewLang.h"
#include "launcher/URI.h"

namespace home {

namespace {

// Colours of the crop name by crop level 1..4.
const std::array<std::string, 4> kSeedColorArr = {"#ffffff", "#00ff00", "#ff00ff", "#cc6600"};

// Levels count from 1 and the array from 0, so level 3 reads index 2, "#ff00ff". A level outside
// the array falls back to the first colour.
std::string seedColor(int level) {
  if (level < 1 || level > static_cast<int>(kSeedColorArr.size())) return kSeedColorArr[0];
  return kSeedColorArr[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::vector<FarmController::SeedEntry> FarmController::getSeedData() {
  std::vector<SeedEntry> seeds;
  for (const int cropId : FarmData::SEED_ID_LIST) {
    const FarmType::Crop& crop = FarmType::getCrop(cropId);
    seeds.push_back(
        {cropId, crop.type,
         launcher::URI::farmIconUrl() + FarmData::cropIcon(crop.type, FarmData::CropIconSeedSuffix),
         getTipStr(cropId)});
  }
  return seeds;
}

// A base production of 100 with an addition of 20 lists 100, 20 and a total of 120; with no
// addition the middle line is left out and the total equals the base.
std::string FarmController::getTipStr(int cropId) {
  const FarmType::Crop& crop = FarmType::getCrop(cropId);
  const int addition = ownData->getTechEffectYield(cropId);
  std::string tip =
      "<font size='14' color='" + seedColor(crop.level) + "'><b>" + crop.name + "</b></font><br/>" +
      FarmViewLang::Products() + crop.productionName + "<br/>" + FarmViewLang::Cycle() +
      core::TimeFormat::timeFormat0(static_cast<std::uint32_t>(crop.times), true) + "<br/>" +
      FarmViewLang::BasisProduction() + std::to_string(crop.production) + "<br/>";
  if (addition > 0) tip += FarmViewLang::TechAddition() + std::to_string(addition) + "<br/>";
  return tip + FarmViewLang::Production() + std::to_string(crop.production + addition);
}

}  // namespace home

namespace core {

std::shared_ptr<home::FarmController> Controller::farmCtrl() {
  return createObject<home::FarmController>();
}

}  // namespace core
