#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "ui/BitmapAnimation.h"

namespace home {

// A short frame animation over a home window, once or in a loop, picked by id. The frames of
// an id come from its movie under the home effects folder, the bitmap classes list0, list1, ...
// in playing order; they are loaded by the first effect of the id and kept for the run. The
// effect takes no clicks; it hides when its animation ends unless it loops.
class BitmapEffect : public platform::Sprite {
 public:
  static constexpr int EFFECT_GOD = 0;
  static constexpr int EFFECT_TREE_WATER = 1;
  static constexpr int EFFECT_TREE_GAIN = 2;
  static constexpr int EFFECT_BUILDING_CAN_BUILD = 3;
  static constexpr int EFFECT_EXP_POOL_PUT_IN = 4;
  static constexpr int EFFECT_EXP_POOL_USE_EXP = 5;
  // The movie of each id.
  static constexpr std::array<const char*, 6> MOVIES = {
      "N_gn_tudi", "tree_water", "N_gn_tudi", "N_gn_tudi", "exp_pool_put_in", "exp_pool_use_exp"};
  // Frames read from a movie at most.
  static constexpr int MAX_FRAMES = 240;

  using AnimationPtr = std::shared_ptr<ui::BitmapAnimation>;

  // Make it with create(): the load's answer holds the effect weakly.
  static std::shared_ptr<BitmapEffect> create(int id);
  ~BitmapEffect() override;

  // Keeps the loop flag; once the frames are there, shows the animation from its first frame.
  void play(bool isLoop = false);
  // A new animation over the frames of the id: at once when they are cached, else after the
  // load; never when the load fails. An id outside the table gives nothing.
  static void getEff(int id, std::function<void(AnimationPtr)> onCom);

  const AnimationPtr& animation() const { return m_animation; }
  bool looping() const { return m_loop; }

 private:
  BitmapEffect() = default;
  void onAnimation(AnimationPtr animation);
  void onFinish();

  AnimationPtr m_animation;
  bool m_loop = false;
  platform::ListenerScope m_listeners;
};

}  // namespace home
