#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/tween/Tween.h"

namespace shell {
class ITip;
}  // namespace shell
namespace ui {
class Image;
}  // namespace ui

namespace challenge::tower {

class TowerBottom;
class TowerMiddle;
class TowerSection;
class TowerTop;

// The climbing picture of the tower window: 100 layers stacked from the base (y 0) upward in
// a bottom section, 49 middle sections of two layers and a top section, each layer with its
// monster's figure and a reward box. The layer to be fought next is the only figure that takes
// a tap, the own figure stands on the last layer passed, the layers below are emptied, and the
// tree scrolls five layers (325) at a time. Middle sections are attached, and their monsters
// loaded, only as the climb nears them.
class TowerTree {
 public:
  static constexpr int LAYERS = 100;
  static constexpr int MIDDLES = 49;
  static constexpr double GROUP_STEP = 325;  // the height of five layers
  static constexpr int GLIDE_MS = 1000;

  explicit TowerTree(platform::Loop& loop);
  ~TowerTree();
  TowerTree(const TowerTree&) = delete;
  TowerTree& operator=(const TowerTree&) = delete;

  const platform::SpritePtr& content() const { return m_root; }
  void setTip(shell::ITip* tip) { _tip = tip; }
  // The layer to be fought next (1..100, above 100 once all are passed); never scrolls.
  void setCurrentLayer(int value);
  int currentLayer() const { return _currentLayer; }
  // Sets the layer and scrolls: at once by one group (initialized) or to the layer's group
  // from the start; with effect, a 1 s glide by one group, after which the layer is set.
  void moveTo(int value, bool withEffect = false, bool initialized = false);
  // Takes the tap listeners, tips and pictures off, boxes to their passed frame.
  void destroy();

  // Position L - 1 holds layer L's figure and box.
  std::vector<std::shared_ptr<ui::Image>> allNodeList;
  std::vector<platform::MovieClipPtr> allBoxList;
  std::function<void()> onFightMonster;
  std::string playerSign;

  const TowerBottom& bottom() const { return *m_bottom; }
  const TowerTop& top() const { return *m_top; }
  const TowerMiddle& middle(int k) const { return *m_middles[static_cast<std::size_t>(k - 1)]; }
  bool attached(const TowerSection& section) const;
  bool gliding() const { return m_glide && m_glide->isPlaying(); }

 private:
  const std::shared_ptr<ui::Image>& figure(int layer) const;
  const platform::MovieClipPtr& box(int layer) const;
  void attach(TowerSection& section);
  void detach(TowerSection& section);
  void clearAvatar(int layer);
  void giveTip(int layer);
  void dropTip(int layer);
  // Clears the layer's figure, box to its passed frame, tip removed.
  void pass(int layer);
  // Attaches and loads middle sections from..to; their layers from c - 1 get their tips.
  void loadMiddles(int from, int to, int c);
  void onFigureTap(int layer);
  void moveDown(double by);

  platform::Loop& m_loop;
  platform::SpritePtr m_root;
  std::unique_ptr<TowerBottom> m_bottom;
  std::unique_ptr<TowerTop> m_top;
  std::vector<std::unique_ptr<TowerMiddle>> m_middles;
  int _currentLayer = 0;
  bool m_first = true;
  shell::ITip* _tip = nullptr;  // the hover-tip service, lives for the run
  std::unique_ptr<platform::Tween> m_glide;
  platform::ListenerScope m_figureListeners;
};

}  // namespace challenge::tower
