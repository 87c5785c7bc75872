#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"

namespace ui {
class Image;
}  // namespace ui

namespace challenge::tower {

// One section of the tower tree over its symbol of the "TowerExt" movie: a figure (an empty
// image at three quarters size, over the symbol's art) and a three-frame box for each layer
// it holds. Box frames: 1 an ordinary box, 2 a layer divisible by 5, 3 a passed layer.
class TowerSection : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "TowerExt";
  static constexpr int BOX_FIVE = 2;
  static constexpr int BOX_PASSED = 3;

  ~TowerSection() override;

  platform::SpritePtr content() const { return _spriteInstance; }
  const std::shared_ptr<ui::Image>& figure(std::size_t index) const { return m_figures[index]; }
  const platform::MovieClipPtr& box(std::size_t index) const { return m_boxes[index]; }
  std::size_t size() const { return m_figures.size(); }
  // The fixed height the tree stacks by, whatever the art measures.
  virtual double sectionHeight() const = 0;
  // Shows the monsters of the section's layers.
  virtual void refresh() = 0;
  // Sets the section's number; only the middle sections have one.
  virtual void layerIndex(int) {}

  // The figure movie of a sign; none for an empty sign.
  static std::string figureUrl(const std::string& sign);
  // Shows a sign on a figure (nothing for the address it holds, an empty picture for no
  // sign); a removed figure stays detached and loads nothing.
  static void show(ui::Image& figure, const std::string& sign);
  // Detaches the figure and empties it.
  static void remove(ui::Image& figure);
  // The monster sign of a layer's configuration row.
  static std::string monsterSign(int layer);

 protected:
  // Makes the symbol's instance, a figure at each position and the boxes by name; the boxes
  // are raised above the figures.
  void build(const std::string& symbol, const std::vector<platform::Point>& figureAt,
             const std::vector<std::string>& boxNames);

 private:
  std::vector<std::shared_ptr<ui::Image>> m_figures;
  std::vector<platform::MovieClipPtr> m_boxes;
};

// Layer 1, at the tower's base.
class TowerBottom : public TowerSection {
 public:
  static constexpr int SIZE = 1;
  TowerBottom();
  double sectionHeight() const override { return 175; }
  void refresh() override;
};

// Layers 2k and 2k + 1 of section k (1..49), numbered in _index0 and _index1.
class TowerMiddle : public TowerSection {
 public:
  static constexpr int SIZE = 2;
  TowerMiddle();
  double sectionHeight() const override { return 162; }
  void refresh() override;
  // Only figure n (0 or 1).
  void refresh(std::size_t n);
  void layerIndex(int k) override;

 private:
  std::string m_signs[SIZE];
};

// Layer 100, at the top, numbered in _index.
class TowerTop : public TowerSection {
 public:
  static constexpr int SIZE = 1;
  TowerTop();
  double sectionHeight() const override { return 162; }
  void refresh() override;
  void playerSign(const std::string& sign);
};

}  // namespace challenge::tower
