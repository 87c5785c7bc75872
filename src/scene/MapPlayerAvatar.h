#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "scene/FollowAvatar.h"
#include "scene/FrameAvatar.h"

namespace character {
struct PlayerInfo;
}

namespace scene {

// The figure of a player on a scene, the own player's and every other's: the body in its
// walking, seated or riding pose, the name line with the family and the VIP badge, a mount, a
// follower, the queued level-up and quest effects, the own player's floating texts and the
// head marks the scenes put over it.
class MapPlayerAvatar : public FrameAvatar {
 public:
  static constexpr int EFFECT_LEVEL_UP = 0;
  static constexpr int EFFECT_TECH_UP = 1;
  static constexpr int EFFECT_SKILL_UP = 2;
  static constexpr int EFFECT_QUEST_ADD = 3;
  static constexpr int EFFECT_QUEST_OK = 4;

  static constexpr int BASE_SPEED = 300;
  // A figure placed at this x or further right faces left.
  static constexpr int FACE_LEFT_FROM_X = 1250;
  static constexpr std::int64_t LEVEL_UP_MS = 200;
  static constexpr std::int64_t QUEST_MS = 2000;
  // Floating texts start at least this far apart; one more than TEXT_AHEAD_MS ahead is dropped.
  static constexpr std::int64_t TEXT_STEP_MS = 150;
  static constexpr std::int64_t TEXT_AHEAD_MS = 1500;
  static constexpr const char* GM_NAME = "官方GM";

  explicit MapPlayerAvatar(platform::DisplayObjectContainerPtr avatarContainer);
  ~MapPlayerAvatar() override;

  void init(std::shared_ptr<character::PlayerInfo> record);
  void updateName();
  void showFollow(int roleId);
  void hideFollow();
  // Refreshes the body's look; nothing when action and record look as before.
  void updateBodyUrl(std::optional<std::string> action = std::nullopt, bool cache = true) override;
  void dispose() override;
  void move(int x, int y) override;
  // Walks at the figure's speed plus the record's mount speed; the speed given is ignored.
  void moveTo(double x, double y, int speed = 0) override;
  void pass(int ms) override;
  void setDirection(int direction) override;
  void moveToEnd() override;
  // Other players are shown only while both switches are on; the own figure always.
  void setMiniMapVisible(bool visible);
  void setCountVisible(bool visible);

  void showLevelUp() { queueEffect(EFFECT_LEVEL_UP); }
  void showTechnologyLevelUp() { queueEffect(EFFECT_TECH_UP); }
  void showSkillLevelUp() { queueEffect(EFFECT_SKILL_UP); }
  void showQuestAdd() { queueEffect(EFFECT_QUEST_ADD); }
  void showQuestOk() { queueEffect(EFFECT_QUEST_OK); }
  void showTextEffect(const std::string& text, std::uint32_t colour);

  // Filters for the body and the follower's body, never the name line.
  void setBodyFilters(const std::vector<platform::BitmapFilterPtr>& filters);
  const std::vector<platform::BitmapFilterPtr>& bodyFilters() const;
  void addFlag();
  // The head layer goes on top of the name layer again, emptied; a clip goes to its bottom.
  void setHeadIcon(const platform::DisplayObjectPtr& clip);
  void setFactionFlagVisilbe(bool visible) { body->setFactionFlagVisilbe(visible); }
  void setFactionWarVisible(bool visible) { body->setFactionWarVisible(visible); }

  // The sprite of the floating texts, shared by all player figures.
  static const platform::SpritePtr& textLayer();

  std::shared_ptr<character::PlayerInfo> info;
  std::function<void(MapPlayerAvatar&)> onMoveEnd = [](MapPlayerAvatar&) {};

  const std::shared_ptr<FollowAvatar>& follower() const { return m_follower; }
  bool followerShown() const { return m_followShown; }
  bool effectBusy() const { return m_busy; }
  std::size_t queuedEffects() const { return m_effects.size(); }
  // Start times of the floating texts, newest first.
  std::vector<std::int64_t> textStarts() const;
  const platform::SpritePtr& mountLayer() const { return m_mountLayer; }
  const std::string& mountsSign() const { return _mountsSign; }

 private:
  enum Work : unsigned { WORK_EFFECT = 1, WORK_MOUNT = 2, WORK_PLAYER = 4 };
  struct Floating {
    std::int64_t start;
    std::string html;
    platform::BitmapPtr bitmap;
  };

  void applyVisibility();
  void queueEffect(int kind);
  void playNext();
  void playLevelUp();
  void playQuest(int kind);
  void endEffect();
  // Puts this figure's running effect on the shared clip and plays it from frame 1.
  void holdClip(const platform::MovieClipPtr& clip);
  // Ends this figure's hold on its effect clip; true when it still held it.
  bool releaseClip();
  void showMount();
  void removeMount();
  void workOn(unsigned key);
  void onFrame();
  void frameTexts(std::int64_t now);
  std::shared_ptr<MapPlayerAvatar> self();

  std::weak_ptr<platform::DisplayObjectContainer> m_container;
  bool _miniMapVisible = true;
  bool _countVisible = true;
  std::shared_ptr<FollowAvatar> m_follower;
  bool m_followShown = false;
  std::string m_lookKey;
  std::string _mountsSign;
  const platform::SpritePtr m_mountLayer = std::make_shared<platform::Sprite>();
  double _offY = 0;
  const platform::SpritePtr m_headLayer = std::make_shared<platform::Sprite>();
  const platform::SpritePtr m_headTopLayer = std::make_shared<platform::Sprite>();
  platform::DisplayObjectPtr m_flag;
  std::deque<int> m_effects;
  bool m_busy = false;
  platform::MovieClipPtr m_effectClip;  // the shared clip of the running effect
  std::deque<Floating> _showList;
  std::int64_t _lastShowTime = 0;
  unsigned m_work = 0;
  platform::ListenerScope m_frame;
  platform::ListenerScope m_effectEnd;
};

}  // namespace scene
