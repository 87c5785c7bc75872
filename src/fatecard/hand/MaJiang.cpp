/*
 * Builds and tears down soul tiles. The three factory methods differ in where icon and quality
 * come from, but each sets the icon, then the frame, then the button. A tile's picture is either a
 * pooled image from BoxIconCache or a MingHunRes symbol, and the two are given back in different
 * ways, both when the picture is replaced and on release.
 */
#include "fatecard/hand/MaJiang.h"

#include "fatecard/hand/MingHunRes.h"
#include "items/BoxIconCache.h"
#include "items/ItemMingHun.h"
#include "items/ItemType.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"

namespace fatecard {

namespace {

constexpr double kHolderX = 2;
constexpr double kHolderY = 2;
constexpr double kIconX = -2;
constexpr double kIconY = 15;
constexpr double kPictureX = 2;
constexpr double kPictureY = 30;

}  // namespace

std::shared_ptr<MaJiang> MaJiang::GetMaJiang(const items::ItemBase& item, bool showLevelUp) {
  auto tile = std::make_shared<MaJiang>();
  tile->seticon(item.icon());
  tile->Quality(item.QualityType());
  const auto* soul = dynamic_cast<const items::ItemMingHun*>(&item);
  // An item that is not an ItemMingHun shows no button, whatever the caller asks, and neither does
  // a soul at MAX_LEVEL.
  tile->showLevelUp(showLevelUp && soul != nullptr &&
                    soul->level() < items::ItemMingHun::MAX_LEVEL);
  return tile;
}

std::shared_ptr<MaJiang> MaJiang::GetMaJiangById(int id, bool showLevelUp) {
  // Only the table row is known here, not a held soul, so the button follows the caller's wish
  // without a level check.
  const auto& row = items::ItemType::getItemInfoById(id, 1);
  auto tile = std::make_shared<MaJiang>();
  tile->m_id = id;
  tile->seticon(items::ItemType::field(row, "icon"));
  tile->Quality(items::ItemType::intField(row, "quality"));
  tile->showLevelUp(showLevelUp);
  return tile;
}

std::shared_ptr<MaJiang> MaJiang::GetMaJiangFromImage(const std::string& name) {
  auto tile = std::make_shared<MaJiang>();
  tile->seticon(name, true);
  tile->Quality(1);
  tile->showLevelUp(false);
  return tile;
}

MaJiang::MaJiang() { setSpriteInstance(SYMBOL, ASSET); }

MaJiang::~MaJiang() { m_listeners.clear(); }

void MaJiang::configBaseUI() {
  m_levelUp = getChild("_levelUp");
  _spriteInstance->setButtonMode(true);
  _spriteInstance->setUseHandCursor(true);
  m_icon = std::make_shared<platform::Sprite>();
  m_icon->setName("icon");
  m_icon->setX(kHolderX);
  m_icon->setY(kHolderY);
  m_icon->setMouseEnabled(false);
  // Inserting at the button's index pushes the button one place up, so the icon lies directly
  // beneath it. Without a button the icon goes to the bottom.
  const int depth = m_levelUp ? _spriteInstance->getChildIndex(m_levelUp) : 0;
  _spriteInstance->addChildAt(m_icon, depth);
  if (m_levelUp) {
    m_levelUp->setVisible(false);
    m_listeners.listen(*m_levelUp, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // A copy: the callback may release this tile.
      if (const auto callback = m_onLevelUp) callback();
    });
  }
  // Measured while the icon holder is still empty, so the hit area takes the size of the symbol
  // and not of a picture.
  const double width = _spriteInstance->width();
  const double height = _spriteInstance->height();
  m_hitArea = std::make_shared<platform::Shape>();
  // Alpha 0 keeps the rectangle invisible while it still takes the mouse.
  m_hitArea->graphics().beginFill(0xFF0000, 0);
  m_hitArea->graphics().drawRect(0, 0, width, height);
  m_hitArea->graphics().endFill();
  // At the very bottom it catches taps where the tile has no other picture and never covers the
  // button.
  _spriteInstance->addChildAt(m_hitArea, 0);
}

void MaJiang::showLevelUp(bool visible) {
  if (m_levelUp) m_levelUp->setVisible(visible);
}

bool MaJiang::levelUpShown() const { return m_levelUp && m_levelUp->visible(); }

void MaJiang::seticon(const std::string& name, bool fromFile) {
  // The holder is gone after release, so a late call ends here.
  if (!m_icon) return;
  if (m_icon->numChildren() > 0) {
    const auto old = m_icon->getChildAt(0);
    m_icon->removeChildAt(0);
    // Only a pooled image survives this cast; a soul icon symbol yields null and is given back
    // through m_res just below.
    items::BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(old));
  }
  if (m_res) {
    m_res->release();
    m_res.reset();
  }
  // An empty name therefore just takes the old picture away.
  if (name.empty()) return;
  if (fromFile) {
    auto picture =
        items::BoxIconCache::getOut(launcher::URI::specialIconUrl() + name + ".png", true);
    picture->setX(kPictureX);
    picture->setY(kPictureY);
    m_icon->addChild(picture);
    return;
  }
  m_res = std::make_shared<MingHunRes>(name);
  m_res->content()->setX(kIconX);
  m_res->content()->setY(kIconY);
  m_icon->addChild(m_res->content());
}

// The quality is used directly as the frame number, so quality 3 stops on frame 3. A sprite that
// is no movie clip is left as it is.
void MaJiang::Quality(int quality) {
  if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(_spriteInstance)) {
    clip->gotoAndStop(quality);
    // The frame's picture comes in above the button the frames share: the button goes back on
    // top, so that a tap reaches it.
    if (m_levelUp && m_levelUp->parent() == clip) {
      clip->setChildIndex(m_levelUp, clip->numChildren() - 1);
    }
  }
}

void MaJiang::release() {
  if (m_released) return;
  // Set before any work, so a second call, even one made during the teardown, does nothing.
  m_released = true;
  if (m_res) {
    m_res->release();
    m_res.reset();
  }
  if (m_icon) {
    while (m_icon->numChildren() > 0) {
      const auto picture = m_icon->getChildAt(0);
      m_icon->removeChildAt(0);
      items::BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(picture));
    }
    m_icon.reset();
  }
  m_listeners.clear();
  _spriteInstance->removeChildren();
  // Dropping the callback also lets go of whatever it captured, which could otherwise keep its
  // owner alive.
  m_onLevelUp = nullptr;
  if (m_hitArea) {
    m_hitArea->graphics().clear();
    m_hitArea.reset();
  }
  m_levelUp.reset();
  // The sprite pointer itself is kept, so content() still returns the emptied sprite after
  // release.
  if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
  SpritePools().erase(_tempName);
}

}  // namespace fatecard
