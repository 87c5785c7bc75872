/*
 * Offers seeds in boxes and reports the one clicked. `configBaseUI()` collects the boxes and wires
 * their pointer events, and `setSeeds()` matches seeds to boxes by position. A pick or the close
 * button takes the window off its parent but does not destroy it.
 */
#include "home/SeedWin.h"

#include "home/Farm.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"

namespace home {

namespace {

constexpr const char* kBoxes[] = {"_box1"};

}  // namespace

SeedWin::SeedWin(Picked picked, shell::ITip* tip) : m_picked(std::move(picked)), m_tip(tip) {
  setSpriteInstance("SeedWin", Farm::ASSET);
}

SeedWin::~SeedWin() {
  m_listeners.clear();
  if (m_tip == nullptr) return;
  // Takes back the targets that `setSeeds()` gave the tip, so `m_tip` must outlive this window.
  for (const auto& box : m_boxes) m_tip->removeTarget(box);
}

void SeedWin::configBaseUI() {
  TitleWindow::configBaseUI();
  for (const char* name : kBoxes) {
    const auto box = std::dynamic_pointer_cast<platform::MovieClip>(getChild(name));
    if (!box) continue;
    box->gotoAndStop(1);
    // The box's position in `m_boxes`, which is also its seed's position in `m_seeds`.
    const std::size_t index = m_boxes.size();
    m_boxes.push_back(box);
    m_pictured.push_back(false);
    m_listeners.listen(*box, platform::MouseEvent::ROLL_OVER,
                       [box](platform::Event&) { box->gotoAndStop(2); });
    m_listeners.listen(*box, platform::MouseEvent::ROLL_OUT,
                       [box](platform::Event&) { box->gotoAndStop(1); });
    m_listeners.listen(*box, platform::MouseEvent::CLICK, [this, box, index](platform::Event&) {
      // A box beyond the last seed ignores the click.
      if (index >= m_seeds.size()) return;
      box->gotoAndStop(2);
      // Copied because the callback may set new seeds, which would replace the entry it was given.
      const FarmController::SeedEntry entry = m_seeds[index];
      remove();
      if (const Picked picked = m_picked) picked(entry);
    });
  }
}

void SeedWin::setSeeds(const std::vector<FarmController::SeedEntry>& seeds) {
  m_seeds = seeds;
  for (std::size_t i = 0; i < m_boxes.size() && i < seeds.size(); ++i) {
    if (m_tip != nullptr) m_tip->addTarget(m_boxes[i], seeds[i].tipStr);
    // Each box gets a picture only once, so repeated calls do not stack images.
    if (m_pictured[i]) continue;
    m_pictured[i] = true;
    m_boxes[i]->addChild(ui::Image::create(seeds[i].cropIcon));
  }
}

void SeedWin::remove() {
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
}

void SeedWin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  remove();
}

}  // namespace home
