#pragma once

#include <map>
#include <string>
#include <variant>

#include "battle/FrameScheduler.h"
#include "battle/display/BitmapFrameClip.h"
#include "battle/display/BossActionsFormat.h"
#include "battle/display/RoleBmd.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace shell {
class ITip;
}

namespace battle {

class Battle;

// What the playback engine asks of the window it runs in: the frame scheduler that counts
// every battle delay, a few facts of the battle, the services it reports through, and the
// window's own display object. The engine calls battleFinish once, when the last action of
// its report has ended; the owner decides what follows.
class IBattleOwner {
 public:
  using Callback = FrameScheduler::Callback;
  // Effect pictures by name; holds "Defense".
  using EffectBitmapDatas = std::map<std::string, platform::BitmapDataPtr>;
  // What the sprite table holds for a sign: a unit's sheet descriptor, the clip class of a
  // loaded effect movie, a bitmap-frame effect, or a large boss's frames; anything else is
  // missing.
  using SpriteData = std::variant<std::monostate, RoleBmdPtr, platform::ClassDefinitionPtr,
                                  BitmapFrameClip::Frames, BossFramesPtr>;
  using RoleBitmapDatas = std::map<std::string, SpriteData>;

  virtual ~IBattleOwner() = default;

  // --- Frame scheduler (FrameScheduler's rules)
  virtual void delay(int frames, Callback callback) = 0;
  virtual void addFrameProcess(FrameScheduler::Key key, Callback callback) = 0;
  virtual void removeFrameProcess(const FrameScheduler::Key& key) = 0;

  // --- Told by the engine
  virtual void battleFinish(Battle& stage) = 0;
  virtual void showResultButton(bool show) = 0;
  // A message with one confirm button; `callback` runs on confirming.
  virtual void confirm(const std::string& text, Callback callback = {}) = 0;

  // --- Read by the engine
  // True once the owner has begun to clear: every engine callback then does nothing.
  virtual bool clearing() const = 0;
  // Both sides are players (the battle kind has no monsters).
  virtual bool bothPlayer() const = 0;
  // The own player's GUID text.
  virtual std::string playerId() const = 0;
  // The sprite table of units, bosses and skill effects, by sign.
  virtual const RoleBitmapDatas& roleBitmapDatas() const = 0;
  virtual const EffectBitmapDatas& effectBitmapDatas() const = 0;
  virtual shell::ITip* tip() const = 0;
  // A skill effect without sprite data is then reported through confirm.
  virtual bool isAdvancedTester() const = 0;
  // The owner's display object: its size, its position (the engine shakes it by moving it
  // and leaves it at (0, 0)) and its display list.
  virtual platform::DisplayObjectContainer& display() = 0;
};

}  // namespace battle
