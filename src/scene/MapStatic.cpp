/*
 * Keeps the scene engine's shared values in one State, fetched through the current RunContext on
 * each access. Most accessors return references into it, so assigning to their result changes the
 * value for every reader in that context. reposition derives the visible size and the camera
 * offsets from the stage and overwrites the starting values, so mapStage has to be set first. The
 * colour filters and the empty callback stand apart: they are function statics, built on first use
 * and shared by the whole process.
 */
#include "scene/MapStatic.h"

#include "core/RunContext.h"
#include "core/utils/FilterUtils.h"
#include "launcher/Config.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace scene {

namespace {

struct State {
  std::string folderScreen = "assets/roles/screen/";
  std::string folderSound = "assets/map/sound/";
  std::string folderPortal = "assets/roles/portal/";
  std::string folderEffects = "assets/roles/effects/";
  std::string folderDrama = "assets/drama/";
  std::string folderMap = "assets/map/";
  std::string folderItem = "assets/icons/goods/";
  std::string folderNPC = "assets/icons/npc/";
  // Computed once, when the State is built; a later change of the Config scale does not reach
  // these two limits.
  double maxW = 937.5 * launcher::Config::MapScaleX();
  double maxH = 487.5 * launcher::Config::MapScaleY();
  int stageW = 800;
  int stageH = 480;
  // Starts at 500 * 0.75 = 375 across and 370 * 0.75 = 277.5 down, and holds until reposition
  // replaces both.
  double offX = 500 * MapStatic::Scale;
  double offY = 370 * MapStatic::Scale;
  IMapInstance* mapInstance = nullptr;
  platform::ClassDefinitionPtr boxClass;
  platform::ClassDefinitionPtr starClass;
  platform::Stage* mapStage = nullptr;
  platform::SpritePtr effectLayder;
  // The default returns an empty text, so it can be called before the game installs its own
  // function.
  std::function<std::string(const std::string&)> getVersion = [](const std::string&) {
    return std::string();
  };
  // Starts empty, and calling an empty std::function throws, so test it before use.
  std::function<std::string(const std::string&)> removeNickNameSuffix;
  bool upZ = false;
  std::shared_ptr<platform::TextField> strText = std::make_shared<platform::TextField>();
};

// A reference obtained here belongs to the context that was current at the call, so fetch it again
// rather than keep it across contexts.
State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

std::string& MapStatic::FolderScreen() { return state().folderScreen; }
std::string& MapStatic::FolderSound() { return state().folderSound; }
std::string& MapStatic::FolderPortal() { return state().folderPortal; }
std::string& MapStatic::FolderEffects() { return state().folderEffects; }
std::string& MapStatic::FolderDrama() { return state().folderDrama; }
std::string& MapStatic::FolderMap() { return state().folderMap; }
std::string& MapStatic::FolderItem() { return state().folderItem; }
std::string& MapStatic::FolderNPC() { return state().folderNPC; }

// The two maxima are returned by value and so cannot be changed from outside, unlike the stage
// size and offsets below.
double MapStatic::maxW() { return state().maxW; }
double MapStatic::maxH() { return state().maxH; }
int& MapStatic::stageW() { return state().stageW; }
int& MapStatic::stageH() { return state().stageH; }
double& MapStatic::offX() { return state().offX; }
double& MapStatic::offY() { return state().offY; }

IMapInstance*& MapStatic::mapInstance() { return state().mapInstance; }
platform::ClassDefinitionPtr& MapStatic::boxClass() { return state().boxClass; }
platform::ClassDefinitionPtr& MapStatic::starClass() { return state().starClass; }
platform::Stage*& MapStatic::mapStage() { return state().mapStage; }
platform::SpritePtr& MapStatic::effectLayder() { return state().effectLayder; }
std::function<std::string(const std::string&)>& MapStatic::getVersion() {
  return state().getVersion;
}
std::function<std::string(const std::string&)>& MapStatic::removeNickNameSuffix() {
  return state().removeNickNameSuffix;
}
bool& MapStatic::upZ() { return state().upZ; }
platform::TextField& MapStatic::strText() { return *state().strText; }

// Gives callback slots something callable, so that they can be invoked without a test for empty.
const std::function<void()>& MapStatic::fun() {
  static const std::function<void()> nothing = [] {};
  return nothing;
}

// Each row yields one output channel from red, green, blue, alpha and a constant. Red 200, green
// 100 and blue 50 give 0.3 * 350 = 105 in all three colours.
const std::shared_ptr<platform::ColorMatrixFilter>& MapStatic::cf1() {
  static const auto filter = std::make_shared<platform::ColorMatrixFilter>(
      platform::ColorMatrixFilter::Values{0.3, 0.3, 0.3, 0, 0,  //
                                          0.3, 0.3, 0.3, 0, 0,  //
                                          0.3, 0.3, 0.3, 0, 0,  //
                                          0,   0,   0,   1, 0});
  return filter;
}

// The last column is added to each colour: 100 becomes 145, and values above 210 saturate at 255.
const std::shared_ptr<platform::ColorMatrixFilter>& MapStatic::cf2() {
  static const auto filter = std::make_shared<platform::ColorMatrixFilter>(
      platform::ColorMatrixFilter::Values{1, 0, 0, 0, 45,  //
                                          0, 1, 0, 0, 45,  //
                                          0, 0, 1, 0, 45,  //
                                          0, 0, 0, 1, 0});
  return filter;
}

const std::shared_ptr<platform::GlowFilter>& MapStatic::gf1() {
  return core::FilterUtils::filter2();
}

// The order of the tests decides crossed bounds: a value of 700 with maximum 562 and minimum 600
// gives 562.
int MapStatic::getRange(int value, int maximum, int minimum) {
  if (value > maximum) return maximum;
  if (value < minimum) return minimum;
  return value;
}

void MapStatic::reposition() {
  const platform::Stage* stage = mapStage();
  if (stage == nullptr) return;
  State& s = state();
  // The sizes come first because both offsets are computed from them. At scale 1 a stage of 1024
  // by 700 is cut to 937 by 487.
  s.stageW = getRange(stage->stageWidth(), int(s.maxW), minW);
  s.stageH = getRange(stage->stageHeight(), int(s.maxH), minH);
  s.offX = (s.stageW / 2) * launcher::Config::MapScaleX();
  // Places the figure 70 below the middle, within 270 to 370 before scaling. A height of 487 gives
  // 243 + 70 = 313; the minimum height of 400 gives exactly 270.
  s.offY = getRange(s.stageH / 2 + 70, 370, 270) * launcher::Config::MapScaleY();
}

}  // namespace scene
