#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace platform {
class ColorMatrixFilter;
class GlowFilter;
class Stage;
class TextField;
}  // namespace platform

namespace scene {

class IMapInstance;

// The scene engine's shared hub: units, stage metrics and camera offsets, contact radii, scene
// kinds, action names, asset folders, two display filters and the slots the game fills at start.
// It holds no display state; the scene's display classes derive from their own display bases
// and reach these members through the class name. Values last for the run.
class MapStatic {
 public:
  MapStatic() = delete;

  // Design units to scene pixels.
  static constexpr double Scale = 0.75;
  // Squared contact radii in scene pixels (80, 100 and 50); a contact is a distance below them.
  static constexpr int NPCHitLen = 6400;
  static constexpr int PortalHitLen = 10000;
  static constexpr int MonsterHitLen = 2500;
  // Idle looping of NPC figures: leading frames looped, and the factor of the loop's length.
  static constexpr int NPC_LOOP_FRAME = 10;
  static constexpr int NPC_LOOP_COUNT = 20;
  // Scene kinds.
  static constexpr int TypeTown = 1;
  static constexpr int TypeMission = 2;
  static constexpr int TypeBoss = 3;
  // Figure actions, each a folder of frame-strip movies.
  static constexpr const char* STAND = "stand";
  static constexpr const char* RUN = "run";
  static constexpr const char* SEAT = "seat";
  // The smallest visible scene, in screen pixels.
  static constexpr int minW = 600;
  static constexpr int minH = 400;

  // Asset folders; the game sets them at start from the asset addresses.
  static std::string& FolderScreen();
  static std::string& FolderSound();
  static std::string& FolderPortal();
  static std::string& FolderEffects();
  static std::string& FolderDrama();
  static std::string& FolderMap();
  static std::string& FolderItem();
  static std::string& FolderNPC();

  // The largest visible scene in screen pixels, from the screen size when the hub is first used.
  static double maxW();
  static double maxH();
  // The visible scene size in screen pixels (800 × 480 at first).
  static int& stageW();
  static int& stageH();
  // The camera offsets: where the scene keeps the own figure, in scene pixels from the
  // camera's left and top edges. Shared by every scene.
  static double& offX();
  static double& offY();

  // The scene-object factory, set once when the game screen is built.
  static IMapInstance*& mapInstance();
  // The clip classes of the tip box and the gold star, taken from the "Map" library.
  static platform::ClassDefinitionPtr& boxClass();
  static platform::ClassDefinitionPtr& starClass();
  // The application stage; scenes read its size and listen to it for keys and the pointer.
  static platform::Stage*& mapStage();
  // The window structure's tip layer, for effects above every window.
  static platform::SpritePtr& effectLayder();
  // Asset path → its resource version text.
  static std::function<std::string(const std::string&)>& getVersion();
  // Strips a server suffix from a player name; empty unless a feature sets it.
  static std::function<std::string(const std::string&)>& removeNickNameSuffix();
  // A depth sort is due: set by a figure that moves or is added, cleared by the sort.
  static bool& upZ();
  // The one text field in which figures lay out HTML text before drawing it.
  static platform::TextField& strText();
  // The do-nothing default of callback slots.
  static const std::function<void()>& fun();
  // Grey look of a dead figure and its shadow: each colour becomes 0.3 R + 0.3 G + 0.3 B,
  // alpha kept.
  static const std::shared_ptr<platform::ColorMatrixFilter>& cf1();
  // Hover highlight of a figure: +45 on red, green and blue.
  static const std::shared_ptr<platform::ColorMatrixFilter>& cf2();
  // Black outline of figure names.
  static const std::shared_ptr<platform::GlowFilter>& gf1();

  // `maximum` when the value is above it, else `minimum` when below that, else the value;
  // the maximum is tested first.
  static int getRange(int value, int maximum, int minimum);
  // Recomputes the stage size and the camera offsets from the stage; nothing before
  // `mapStage` is set.
  static void reposition();
};

}  // namespace scene
