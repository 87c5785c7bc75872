#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "scene/FrameData.h"
#include "scene/IFrameSprite.h"
#include "ui/Image.h"

namespace scene {

class FramePool;
class FrameSprite;
using FrameSpritePtr = std::shared_ptr<FrameSprite>;

// The animated figure: a body cut from a frame strip, a shadow and a name line, on three
// layers around the anchor point (the feet). Figures are recycled through a reuse list.
class FrameSprite : public platform::Sprite, public IFrameSprite {
 public:
  static constexpr int NAME_SIZE = 60;

  // The last figure of the reuse list, or a new one.
  static FrameSpritePtr getInstance();
  static std::size_t reusable();
  // The shadow picture ("MapBMDShadow" of the "Map" library), taken with the first pool.
  static platform::BitmapDataPtr& SHADOW_BMP_DATA();

  FrameSprite();
  ~FrameSprite() override;

  // --- IFrameSprite
  platform::DisplayObjectPtr content() override;
  void setOName(const std::string& html) override;
  void pass(int ms) override;
  void initUrl(const std::string& sign, const std::string& action,
               std::function<void()> callback = nullptr, bool cache = true) override;
  int direction() const override { return m_direction; }
  void setDirection(int direction) override;
  void dispose(bool recycle = true) override;

  // The idle loop: the figure repeats cells 0 to L a random number of rounds, then plays the
  // rest once (0: no idle loop).
  void setLoopFrame(int frames);
  int loopFrame() const { return m_loopFrame; }
  int loop() const;
  void setShadowVisible(bool visible);
  // The pet effect "long<level>" of the effects folder; 0 removes it.
  void setPetLv(int level);
  // The VIP badge at the name's left edge; 0 leaves it as it is.
  void setZorbelLevel(int level);
  void setFactionWarVisible(bool visible);
  void setFactionFlagVisilbe(bool) {}

  // The shown cell (0-based), the cell count and the header in use.
  int shownCell() const { return m_shown; }
  int cellCount() const { return m_count; }
  const FrameData& header() const { return m_header; }
  const std::shared_ptr<FramePool>& pool() const { return m_pool; }
  const std::shared_ptr<platform::TextField>& nameField() const { return m_name; }

  const platform::SpritePtr bodyLayer = std::make_shared<platform::Sprite>();
  const platform::SpritePtr shadowLayer = std::make_shared<platform::Sprite>();
  const platform::SpritePtr nameLayer = std::make_shared<platform::Sprite>();

 private:
  // The three layers in drawing order with the body, shadow and name in them.
  void attachLayers();
  void switchTo(std::shared_ptr<FramePool> pool);
  void applyDirection();
  void show(int cell);
  void idleStep();
  void newBudget();

  std::vector<platform::BitmapDataPtr> m_cells;
  int m_count = 1;
  int m_direction = 1;
  int m_frame = 0;
  int m_shown = 0;
  int m_loopFrame = 0;
  int m_budget = 0;
  int m_counted = 0;
  int m_elapsed = 0;
  int m_msPerCell = 0;
  platform::BitmapPtr m_body;
  platform::BitmapPtr m_shadow;
  std::shared_ptr<platform::TextField> m_name;
  std::shared_ptr<FramePool> m_pool;
  FrameData m_header;
  std::function<void()> m_pending;
  platform::ListenerScope m_poolListener;
  int m_petLv = 0;
  std::shared_ptr<ui::Image> m_petImage;
  platform::MovieClipPtr m_zorbel;
  platform::DisplayObjectPtr m_warIcon;
};

}  // namespace scene
