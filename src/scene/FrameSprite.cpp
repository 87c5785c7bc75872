/*
 * Draws one figure from a frame pool: body, shadow and name, each in a layer of its own. initUrl
 * picks the pool and switchTo takes over its cells and header, once at the request and again when
 * a pending load completes. pass then turns elapsed time into frame steps, with idleStep bending
 * their order for figures that have an idle loop. dispose brings a figure back to the placeholder
 * and may put it on the run's reuse list, from which getInstance serves first.
 */
#include "scene/FrameSprite.h"

#include <algorithm>
#include <random>

#include "core/RunContext.h"
#include "core/mvc/window/View.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "scene/FramePool.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace scene {

namespace {

struct State {
  std::shared_ptr<FramePool> defaultPool;
  std::vector<FrameSpritePtr> reuse;
  platform::BitmapDataPtr shadow;
  std::mt19937 random{std::random_device{}()};
};

State& state() { return core::RunContext::current().get<State>(); }

const std::shared_ptr<FramePool>& defaultPool() {
  auto& pool = state().defaultPool;
  if (!pool) pool = FramePool::makeDefault();
  return pool;
}

// A uniform number in [0, 1).
double random01() { return std::uniform_real_distribution<double>(0, 1)(state().random); }

}  // namespace

FrameSpritePtr FrameSprite::getInstance() {
  auto& reuse = state().reuse;
  if (reuse.empty()) return std::make_shared<FrameSprite>();
  FrameSpritePtr figure = std::move(reuse.back());
  reuse.pop_back();
  return figure;
}

std::size_t FrameSprite::reusable() { return state().reuse.size(); }

platform::BitmapDataPtr& FrameSprite::SHADOW_BMP_DATA() { return state().shadow; }

FrameSprite::FrameSprite()
    : m_body(std::make_shared<platform::Bitmap>()),
      m_shadow(std::make_shared<platform::Bitmap>()),
      m_name(std::make_shared<platform::TextField>()) {
  m_body->setSmoothing(true);
  platform::TextFormat format;
  format.size = NAME_SIZE;
  m_name->setDefaultTextFormat(format);
  m_name->setMouseEnabled(false);
  m_name->setFilters({MapStatic::gf1()});
  attachLayers();
  switchTo(defaultPool());
}

FrameSprite::~FrameSprite() = default;

platform::DisplayObjectPtr FrameSprite::content() { return shared_from_this(); }

void FrameSprite::setOName(const std::string& html) {
  // The text is measured in a wide field, which is then shrunk around it. The name ends up centred
  // on x 0 with its lower edge at y 15: a text of 54 × 16 gives a field of 60 × 20 at (-30, -5).
  m_name->setWidth(500);
  m_name->setHtmlText(html);
  m_name->setWidth(m_name->textWidth() + 6);
  m_name->setHeight(m_name->textHeight() + 4);
  m_name->setX(-m_name->width() / 2);
  m_name->setY(15 - m_name->height());
}

void FrameSprite::pass(int ms) {
  if (m_count <= 1) return;
  // A strip without a time per cell advances one cell at every pass.
  if (m_msPerCell > 0) {
    m_elapsed += ms;
    if (m_elapsed < m_msPerCell) return;
    // A long pass still advances a single cell: at 100 ms per cell, 250 ms move one cell on and
    // leave 50 ms.
    m_elapsed %= m_msPerCell;
  }
  // Frames run from 1 to m_count after the initial 0, and the last one shows cell 0: four cells
  // appear as 0, 1, 2, 3, 0, 1.
  m_frame = m_frame % m_count + 1;
  if (m_loopFrame != 0) idleStep();
  show(m_frame % m_count);
}

// Repeats the first frames of the strip until a random budget of steps is used up, then plays the
// rest once. With 20 cells, L = 5 and a budget of 8, frames 1 to 5 play, frame 6 goes back to 0,
// and the eighth step, at frame 2, jumps to 6. The budget is now -1, which stops the counting, and
// the strip runs on to frame 19, where loop() gives 1 and a new budget starts at frame 0.
void FrameSprite::idleStep() {
  const int L = m_loopFrame;
  if (m_budget > 0) ++m_counted;
  if (m_frame == L + 1) {
    if (m_budget == 0) {
      newBudget();
      m_frame = 0;
    } else if (m_counted == m_budget) {
      m_budget = -1;
    } else {
      m_frame = 0;
    }
  } else if (loop() == 1) {
    newBudget();
    m_frame = 0;
  } else if (m_counted == m_budget) {
    m_frame = L + 1;
    m_budget = -1;
  }
}

void FrameSprite::newBudget() {
  // May end in the middle of a loop: with 10 loop frames, an NPC_LOOP_COUNT of 4 and a draw of 0.5
  // it is 30 steps, with a draw of 0.33 it is 23.
  m_budget = static_cast<int>((random01() * MapStatic::NPC_LOOP_COUNT + 1) * m_loopFrame);
  m_counted = 0;
}

void FrameSprite::setLoopFrame(int frames) {
  m_loopFrame = frames;
  // Only a figure without a budget gets one here, in whole loops: the same 10, 4 and 0.5 give (3 +
  // 1) × 10 = 40 steps. A running budget is kept.
  if (m_budget == 0) {
    m_budget = (static_cast<int>(random01() * MapStatic::NPC_LOOP_COUNT + 1) + 1) * frames;
    m_counted = 0;
  }
}

// Whole division: 0 until the last cell is reached, then 1.
int FrameSprite::loop() const { return m_count > 0 ? (m_frame + 1) / m_count : 0; }

void FrameSprite::initUrl(const std::string& sign, const std::string& action,
                          std::function<void()> callback, bool cache) {
  const std::shared_ptr<FramePool> pool = FramePool::getInstance(action, sign, cache);
  // Asking again for the strip already in use keeps the animation in its place, and the callback
  // is not run.
  if (pool == m_pool) return;
  m_poolListener.clear();
  switchTo(pool);
  if (pool->loadComplete) {
    if (callback) callback();
    return;
  }
  // Stored after switchTo, which runs whatever callback is pending; set earlier, it would fire
  // while the placeholder is still showing.
  m_pending = std::move(callback);
  m_poolListener.listen(*pool, pool->url,
                        platform::whileAlive(this, [pool](FrameSprite& self, platform::Event&) {
                          self.m_poolListener.clear();
                          // Takes over the loaded cells, or the placeholder after a failure, and
                          // runs the pending callback.
                          if (self.m_pool == pool) self.switchTo(pool);
                        }));
}

void FrameSprite::switchTo(std::shared_ptr<FramePool> pool) {
  m_pool = std::move(pool);
  // The figure's own list of cells keeps them alive when the pool is disposed with its scene.
  m_cells = m_pool->frames;
  m_header = m_pool->data;
  m_count = static_cast<int>(m_cells.size());
  m_frame = 0;
  m_elapsed = 0;
  m_msPerCell = m_header.time;
  m_body->setX(m_header.x);
  m_body->setY(m_header.y);
  const auto& shadow = SHADOW_BMP_DATA();
  if (m_shadow->bitmapData() != shadow) m_shadow->setBitmapData(shadow);
  m_shadow->setScaleX(0.5);
  m_shadow->setScaleY(0.5);
  // Centres the half-size shadow on the anchor: a bitmap 80 wide is drawn 40 wide from x -20.
  m_shadow->setX(shadow ? -shadow->width() * 0.25 : 0);
  m_shadow->setY(shadow ? -shadow->height() * 0.25 : 0);
  applyDirection();
  show(0);
  if (m_pending) {
    // Moved out before the call, so that a callback that calls initUrl can leave a new one
    // pending.
    auto pending = std::move(m_pending);
    m_pending = nullptr;
    pending();
  }
}

void FrameSprite::setDirection(int direction) {
  m_direction = direction;
  applyDirection();
}

void FrameSprite::applyDirection() {
  // The body is mirrored by its scale, while the name layer only has its offset mirrored, so the
  // text stays readable: nameX 10 becomes -10.
  const double scale = m_direction * m_header.dir;
  bodyLayer->setScaleX(scale);
  nameLayer->setX(m_header.nameX * scale);
  nameLayer->setY(m_header.nameY);
}

void FrameSprite::show(int cell) {
  m_shown = cell;
  if (cell < 0 || cell >= m_count) return;
  m_body->setBitmapData(m_cells[static_cast<std::size_t>(cell)]);
}

void FrameSprite::setShadowVisible(bool visible) { shadowLayer->setVisible(visible); }

void FrameSprite::setPetLv(int level) {
  // The old picture goes first, so a level of 0 or less just removes it. The new one is placed by
  // the header in use at this moment.
  if (m_petImage) {
    if (auto parent = m_petImage->parent()) parent->removeChild(m_petImage);
    m_petImage->clearThis();
    m_petImage.reset();
  }
  m_petLv = level;
  if (level <= 0) return;
  m_petImage = ui::Image::create(launcher::URI::effectsUrl() + "long" + std::to_string(level) +
                                 launcher::URI::MOVIE_SUFFIX);
  m_petImage->setX(m_header.nameX - 45);
  m_petImage->setY(m_header.nameY + 35);
  bodyLayer->addChild(m_petImage);
}

void FrameSprite::setZorbelLevel(int level) {
  if (level == 0) return;
  if (!m_zorbel) {
    m_zorbel = std::dynamic_pointer_cast<platform::MovieClip>(
        core::View::getInstance().getAssetsObject("Map", "MCZorbelLevel"));
    if (!m_zorbel) return;
    m_zorbel->setMouseChildren(false);
    m_zorbel->setButtonMode(true);
  }
  // The frame is chosen before the width is read, since frames may differ in width. The clip sits
  // left of the name, so the name has to be set before.
  m_zorbel->gotoAndStop(level);
  m_zorbel->setX(m_name->x() - m_zorbel->width());
  m_zorbel->setY(m_name->y());
  nameLayer->addChild(m_zorbel);
}

void FrameSprite::setFactionWarVisible(bool visible) {
  if (!visible) {
    // The icon is kept for the next time; it may already be off the layer, as dispose empties it.
    if (m_warIcon && m_warIcon->parent().get() == nameLayer.get())
      nameLayer->removeChild(m_warIcon);
    return;
  }
  if (!m_warIcon) m_warIcon = core::View::getInstance().getAssetsObject("Map", "MCWarIcon");
  if (m_warIcon) nameLayer->addChild(m_warIcon);
}

void FrameSprite::attachLayers() {
  addChild(bodyLayer);
  addChild(shadowLayer);
  addChild(nameLayer);
  bodyLayer->addChild(m_body);
  shadowLayer->addChild(m_shadow);
  nameLayer->addChild(m_name);
}

void FrameSprite::dispose(bool recycle) {
  // Drops what others hung into the layers, such as speech bubbles and icons, before the basic
  // parts go back in.
  removeChildren();
  bodyLayer->removeChildren();
  shadowLayer->removeChildren();
  nameLayer->removeChildren();
  attachLayers();
  // A load still under way must not reach the figure once it is back on the default pool.
  m_poolListener.clear();
  m_direction = 1;
  switchTo(defaultPool());
  setX(0);
  setY(0);
  shadowLayer->setVisible(true);
  m_name->setHtmlText("");
  // The name field is not among these objects, so it keeps the glow set in the constructor.
  for (platform::DisplayObject* object : {static_cast<platform::DisplayObject*>(this),
                                          static_cast<platform::DisplayObject*>(bodyLayer.get()),
                                          static_cast<platform::DisplayObject*>(shadowLayer.get()),
                                          static_cast<platform::DisplayObject*>(nameLayer.get())})
    object->setFilters({});
  setScaleX(1);
  setScaleY(1);
  if (!recycle) return;
  auto self = std::static_pointer_cast<FrameSprite>(shared_from_this());
  auto& reuse = state().reuse;
  // A second dispose must not list the figure twice, or two owners would be handed the same one.
  if (std::find(reuse.begin(), reuse.end(), self) == reuse.end()) reuse.push_back(std::move(self));
}

}  // namespace scene
