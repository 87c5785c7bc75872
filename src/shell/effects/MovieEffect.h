#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace shell {

// A short effect from an effect movie of "mingpai_effect/": every frame of the movie's clip
// "MC" is drawn once into a bitmap, then the bitmaps are shown one per step on a timer that
// all effects share, moving in a straight line from one point to another, once, a number of
// times or endlessly. A finite play that ends takes the effect off its parent.
class MovieEffect : public platform::Sprite {
 public:
  static constexpr int EFFECT_GET_ITEM = 0;
  static constexpr int EFFECT_HU = 1;
  static constexpr int EFFECT_UPGRADE = 2;
  static constexpr int EFFECT_ZU = 3;
  static constexpr int EFFECT_PENG = 4;
  static constexpr int EFFECT_BUTTON = 5;
  static constexpr int EFFECT_EXP_POOL_PUT_IN = 6;
  static constexpr int EFFECT_EXP_POOL_USE_EXP = 7;
  static constexpr int EFFECT_HE_LUO = 8;
  static constexpr int EFFECT_BUTTON_CIRCLE = 9;
  static constexpr const char* FOLDER = "mingpai_effect/";

  // With a clip the frames are made from it at once; without, the effect movie of the id is
  // loaded (an id outside the table loads nothing). Needs the view root.
  static std::shared_ptr<MovieEffect> create(int id, platform::Point from = {},
                                             platform::Point to = {},
                                             platform::MovieClipPtr clip = nullptr);
  ~MovieEffect() override;

  // The asset name of an effect's movie, which is also its file name ("" for an unknown id).
  static std::string assetOf(int id);
  // Effects playing now, and whether the shared timer exists.
  static std::size_t playingCount();
  static bool hasSharedTimer();

  // Absent points keep the stored ones; loop -1 plays endlessly. Before the frames are
  // there the play waits for them; a playing effect starts again.
  void play(std::optional<platform::Point> from = std::nullopt,
            std::optional<platform::Point> to = std::nullopt, int loop = 1);
  void stop();
  // Stops, frees the frames and forgets clip and canvas; the effect is not played again.
  void clear();
  void setFormXY(platform::Point from) { m_from = from; }
  void setToXY(platform::Point to) { m_to = to; }
  // Makes the canvas when there is none and puts it in the effect.
  void playEffect();

  int id() const { return m_id; }
  int totalFrames() const { return m_totalFrames; }
  bool isPlaying() const { return m_isPlaying; }
  int currentFrame() const { return m_currentFrame; }
  const std::vector<platform::BitmapDataPtr>& frames() const { return m_frames; }
  const platform::BitmapPtr& canvas() const { return m_canvas; }

  // Called when a finite play ends.
  std::function<void()> onPlayCom;
  // Free for the owner.
  std::any data;

 private:
  struct Shared;
  static Shared& shared();
  static void tick();

  explicit MovieEffect(int id);
  void load();
  void arrived(platform::MovieClipPtr clip);
  void makeFrames();
  void start();
  void step();
  void showFrame(int index);

  int m_id;
  platform::MovieClipPtr m_clip;
  std::vector<platform::BitmapDataPtr> m_frames;
  int m_totalFrames = 50;
  platform::Point m_from;
  platform::Point m_to;
  double m_stepX = 0;
  double m_stepY = 0;
  int m_currentFrame = 0;
  int m_loops = 1;
  bool m_isPlaying = false;
  bool m_cleared = false;
  platform::BitmapPtr m_canvas;
};

}  // namespace shell
