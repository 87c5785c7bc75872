#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "scene/BFS.h"
#include "scene/ItemGetPanel.h"
#include "scene/MapSpriteBase.h"

namespace character {
struct PlayerInfo;
}

namespace platform {
class Loop;
class MouseEvent;
}  // namespace platform

namespace scene {

class AvatarBase;
class MapInfo;
class MapMonsterAvatar;
class MapNpcAvatar;
class MapPlayerAvatar;
class MapPortalAvatar;
class Practice;
struct MonsterInfo;
struct NPCInfo;
struct PortalInfo;

// The interactive scene: the layered scene with one shared 15 ms clock that moves its figures, a
// camera that keeps the own figure at the shared offsets, depth sorting, presses that walk the
// own figure along found paths leg by leg, the scene-name banner on the pop-up layer and the
// battle-background snapshot. Positions are scene pixels unless said otherwise.
class MapSprite : public MapSpriteBase {
 public:
  // The side of a walk-grid cell in scene pixels.
  static constexpr double SIZE = 18.75;
  // The camera's horizontal anchor on a stage at least 750 pixels wide.
  static constexpr int SIZE_PING_FANG = 361;
  static constexpr int TICK_MS = 15;
  // A press held this long stops the walk at its release.
  static constexpr int HOLD_MS = 300;
  // A press nearer the own figure than this walks nowhere.
  static constexpr int TAP_RADIUS = 30;
  // Walk kinds: an automatic walk toward a target, a walk toward a pressed point.
  static constexpr int MOVE_AUTO = 3;
  static constexpr int MOVE_PRESS = 4;

  // (elapsed ms since the previous tick, tick number from 1)
  using TickReceiver = std::function<void(int elapsed, int tick)>;

  // Once, when the game screen is built (the "Map" movie loaded): the shared clips and
  // panels, then the shared clock.
  static void initStatic();
  // The tick number of the shared clock, 0 before its first tick.
  static int tickCount();
  // What each tick calls: nothing at first, the scene that loaded last, none after a clear.
  static TickReceiver& tickReceiver();
  static const std::shared_ptr<Practice>& practice();
  static const std::shared_ptr<ItemGetPanel>& itemGetPanel();
  // The band behind the scene's name picture; it is never released.
  static const platform::BitmapPtr& nameBack();
  static const platform::MovieClipPtr& autoFindWay();
  static const platform::MovieClipPtr& leadMC();
  static const platform::MovieClipPtr& mouseWar();
  static const platform::MovieClipPtr& mcGoR();

  MapSprite();
  ~MapSprite() override;

  // Starts a scene load: sizes, walking bounds and walk grid; the scene takes the ticks.
  virtual void initMapinfo(const MapInfo& info);
  void clear() override;
  // The background and, when the movie has a name picture, the name banner.
  void backMovie(IMapMovie* movie) override;
  // Adapts the visible size, the camera anchor and the panels to the stage.
  virtual void reposition();
  // The background from the camera's left edge and the scene's top, without figures or
  // foreground, maxW × maxH; each call makes a new bitmap.
  virtual platform::BitmapDataPtr getMapScreenBG();

  // --- The shared panels, whose callbacks the scene view that set them last owns
  void onCancelPractice(std::function<void()> callback);
  void onSpeed(std::function<void(int kind, int units)> callback);
  platform::DisplayObjectPtr practiceBtnSpeed1() const;
  platform::DisplayObjectPtr practiceBtnSpeed24() const;
  // Fills the item-get panel, emptying the list.
  void updateItemGetList(std::deque<ItemGetPanel::Entry>& list);

  // Makes or refreshes a player's figure; the own player's becomes the walking figure that
  // the camera follows and presses move.
  virtual void addPlayer(const std::shared_ptr<character::PlayerInfo>& record);
  const std::shared_ptr<MapPlayerAvatar>& player() const { return _player; }
  // Another player's figure leaves with the appear effect; the own figure stays.
  virtual void removePlayer(const std::string& guid);
  // Another player's figure walks straight to the scene point, or to the centre of the
  // nearest walkable cell on the way when the point's cell is blocked.
  virtual void movePlayer(const std::string& guid, int x, int y);
  virtual void addMonster(const std::shared_ptr<MonsterInfo>& record);
  void removeMonster(const std::string& guid);
  // Places the portal and writes its walk-to point into the record.
  void addPortal(const std::shared_ptr<PortalInfo>& record);
  // Makes the NPC's figure, or updates a known one whose sign changed; either way on top.
  void addNPC(const std::shared_ptr<NPCInfo>& record);
  // An extra sprite among the figures, replacing the one under the same key.
  void addOtherFlash(const std::string& key, const platform::DisplayObjectPtr& sprite, int x,
                     int y);
  void removeOtherFlash(const std::string& key);

  // --- Effects of the own figure; nothing without one
  void showQuestOk();
  void showQuestAdd();
  void showLevelUp();
  void showScienceLevelUp();
  void showBuildLevelUp();
  void showTextEffect(const std::string& text, std::uint32_t colour);
  // Role id 0 hides the follower.
  virtual void showFollow(const std::string& guid, int roleId);
  // The body of a player's figure from its record's sign and suffix.
  void updateBodyUrl(const std::string& guid);
  // Parks the practice panel below the scene or shows it on the top layer, by the own
  // record's practice state.
  void updatePracticePanel();

  // The figure under the pointer, which the scene classes' press handlers read.
  const std::shared_ptr<AvatarBase>& focusAvatar() const { return _focusAvatar; }

  const std::map<std::string, std::shared_ptr<MapPlayerAvatar>>& players() const {
    return _playerList;
  }
  const std::map<std::string, std::shared_ptr<MapMonsterAvatar>>& monsters() const {
    return _monsterList;
  }
  const std::map<int, std::shared_ptr<MapNpcAvatar>>& npcs() const { return _npcList; }
  const std::map<int, std::shared_ptr<MapPortalAvatar>>& portals() const { return _portalList; }
  // Stops the own figure's walk and clears the keys.
  void stop();
  // Runs the press handler for a press that landed on a see-through part of another window.
  void passClick(platform::MouseEvent& event);
  // The own figure's move has time left.
  bool inMove() const;

  // (from x, from y, to x, to y, end) for each leg as it starts and once at a walk's end.
  using MoveReport = std::function<void(int fromX, int fromY, double toX, double toY, bool end)>;
  void onMoveTo(MoveReport callback) { _moveTo = std::move(callback); }
  // (left, top) of the camera in scene pixels after every camera update.
  void onUpdateXY(std::function<void(int, int)> callback) { _updateXY = std::move(callback); }

  const platform::SpritePtr& nameLayer() const { return _nameLayer; }
  bool paused() const { return _pause; }

 protected:
  // The tick step: figures advance, the camera follows, the figures are sorted every 8th tick,
  // and the walk-end tick ends the walk kind and moves the camera once more.
  virtual void updateFrame(int elapsed, int tick, bool walkEnd);
  virtual void updateFrame2(int, int, bool) {}
  // Moves the camera to the own figure's recorded position.
  virtual void updateMapXY();
  virtual void mapClickHandler(platform::MouseEvent& event);
  // Walks the own figure to the scene point (kept inside the walking bounds).
  virtual void UserMoveTo(int x, int y, int kind);
  void moveToNextPoint(MapPlayerAvatar& figure);
  virtual void keySpaceDown(platform::Event&) {}
  virtual bool getMapPoints(int column, int row);
  void userClickMoveTo();
  // Highlights the figure under the pointer at most every 50 ms: the target's figure, or where
  // its pixel there is see-through, the front-most NPC or visibly drawn figure under it.
  void mapMouseMoveHandler(platform::MouseEvent& event);
  // The figure under the event's point, as the highlight finds it; `through` (a figure that
  // stands in front of what is tapped, such as the own one) is looked through.
  std::shared_ptr<AvatarBase> figureAtPointer(const platform::MouseEvent& event,
                                              const AvatarBase* through = nullptr) const;
  void mapPlayerLayerMouseOutHandler(platform::MouseEvent& event);
  // The figure loses its filters when another takes the highlight; the own figure gets none.
  virtual void updateFocusAvatar(const std::shared_ptr<AvatarBase>& figure);
  // Gives the family colour to a player's record: green for the own family, else grey.
  void colourFamily(character::PlayerInfo& record) const;
  // Shows the fight pointer (the war cursor kind) in place of the system pointer, or takes it
  // away; nothing when it already is so.
  void warMouse(bool shown);
  void stopPlayer();
  // The client clock in milliseconds, and the loop that runs it.
  std::int64_t now() const;
  platform::Loop& loop() const;
  // A uniform number in [0, 1), the default draw of the scenes' random aims.
  static double uniform01();

  std::map<std::string, std::shared_ptr<MapPlayerAvatar>> _playerList;
  std::map<std::string, std::shared_ptr<MapMonsterAvatar>> _monsterList;
  std::map<int, std::shared_ptr<MapNpcAvatar>> _npcList;
  std::map<int, std::shared_ptr<MapPortalAvatar>> _portalList;
  std::map<std::string, std::shared_ptr<AvatarBase>> _otherList;
  std::shared_ptr<MapPlayerAvatar> _player;
  std::vector<platform::Point> _patch;
  int _moveType = 0;
  int _stopTimeCount = -1;
  BFS _bfs;
  MoveReport _moveTo;

  int _playerX = 0;
  int _playerY = 0;
  bool _pause = true;
  std::function<void(int, int)> _updateXY;
  platform::SpritePtr _nameLayer;
  platform::BitmapDataPtr _bgBmd;
  std::shared_ptr<AvatarBase> _focusAvatar;

 private:
  void timerHandler(int elapsed, int tick);
  void initEvents();
  void checkMouseFollow();
  void released();
  void showLead(const platform::Point& at);
  void removeLead();
  void showAutoFindWay();
  void removeAutoFindWay();
  std::shared_ptr<AvatarBase> figureUnder(double stageX, double stageY,
                                          const AvatarBase* through) const;

  bool _warMouse = false;
  bool m_buttonDown = false;
  std::int64_t m_holdAt = 0;
  std::optional<std::int64_t> _intervalMove;
  bool _followMouse = false;
  platform::ListenerScope m_input;
  platform::ListenerScope m_release;
  platform::ListenerScope m_holdDelay;
};

}  // namespace scene
