/*
 * Draws the star-up of one owner's card, always rebuilding the picture from the hand model.
 * updataInfo looks the hand up by the owner id, then fills the two star pictures, the cost labels
 * and the cell tiles, or empties them all when there is no hand. Star pictures are borrowed from
 * BoxIconCache and handed back before each redraw and on destruction. Button presses and closing
 * leave through callbacks, so the class sends nothing itself.
 */
#include "fatecard/hand/MingPaiShengJie.h"

#include "core/CustomObject.h"
#include "core/protocols/DataUtils.h"
#include "fatecard/hand/MingPaiData.h"
#include "items/BoxIconCache.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"

namespace fatecard {

MingPaiShengJie::MingPaiShengJie() : m_owner(core::DataUtils::GUID_INVALID) {
  setSpriteInstance("mingpaishengjie", ASSET);
}

MingPaiShengJie::~MingPaiShengJie() { emptyStars(); }

void MingPaiShengJie::configBaseUI() {
  TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  setDragRect(platform::Rectangle{0, 0, _spriteInstance->width(), 20});
  // Each placeholder gives its position to an empty sprite and is removed, so the sprite holds
  // nothing but borrowed star pictures and emptyStars can clear it completely.
  const char* places[2] = {"_currentStar", "_nextStar"};
  for (int i = 0; i < 2; ++i) {
    m_stars[i] = std::make_shared<platform::Sprite>();
    if (const auto place = getChild(places[i])) {
      m_stars[i]->setX(place->x());
      m_stars[i]->setY(place->y());
      _spriteInstance->removeChild(place);
    }
    _spriteInstance->addChild(m_stars[i]);
  }
  if (const auto star = getChild("_starBtn")) {
    m_listeners.listen(*star, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // The callback is copied before the call, so the function being run stays alive even if it
      // replaces m_onStar.
      if (const auto callback = m_onStar) callback();
    });
  }
  if (const auto cancel = getChild("_cancelBtn")) {
    m_listeners.listen(*cancel, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (const auto callback = m_onClose) callback();
    });
  }
}

// Gives null both when the cell is missing and when it is not a container, so callers must test
// the result.
platform::DisplayObjectContainerPtr MingPaiShengJie::back(int cell) const {
  return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      getChild("_back" + std::to_string(cell)));
}

void MingPaiShengJie::updataInfo() {
  const auto hand = MingPaiData::GetMingPaiByOwnerGUID(m_owner);
  if (!hand) {
    clearInfo();
    return;
  }
  // The star comes from the card's own config row, while the three costs come from the separate
  // star config.
  SetFan(items::ItemType::intField(hand->config().row, "star"));
  const auto& star = hand->getPaiStarConfig();
  SetCostInfo(items::ItemType::intField(star, "promotionminghunchip"),
              items::ItemType::intField(star, "promotionhunli"),
              items::ItemType::intField(star, "promotionloselevel"));
  // The model releases the tiles of its previous call, which leave their cells.
  m_tiles = hand->getNextStrarInfo();
  // The loop is bounded by the cell count and by the list, so a shorter list leaves the last cells
  // without a tile. A tile whose cell is missing is not drawn but stays in m_tiles.
  for (int i = 0; i < CELLS && i < static_cast<int>(m_tiles.size()); ++i) {
    if (const auto cell = back(i)) cell->addChild(m_tiles[static_cast<std::size_t>(i)]);
  }
}

// Child 0 is taken each time because removal shifts the rest down. The local pointer keeps the
// picture alive between leaving the holder and reaching the cache. Holders are still null until
// configBaseUI has run, hence the skip.
void MingPaiShengJie::emptyStars() {
  for (const auto& holder : m_stars) {
    if (!holder) continue;
    while (holder->numChildren() > 0) {
      const auto picture = holder->getChildAt(0);
      holder->removeChild(picture);
      items::BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(picture));
    }
  }
}

// Shows the given star and the one after it: star 3 loads "3.png" into the first holder and
// "4.png" into the second. The old pictures go back first, or they would pile up in the holders.
void MingPaiShengJie::SetFan(int star) {
  emptyStars();
  for (int i = 0; i < 2; ++i) {
    m_stars[i]->addChild(items::BoxIconCache::getOut(
        launcher::URI::activityUrl() + std::to_string(star + i) + ".png", true));
  }
}

// A label that is missing or is not a text field is passed over silently.
void MingPaiShengJie::setLabel(const char* name, const std::string& text) {
  if (const auto label = std::dynamic_pointer_cast<platform::TextField>(getChild(name))) {
    label->setText(text);
  }
}

void MingPaiShengJie::SetCostInfo(int chips, int hunli, int loseLevel) {
  setLabel("_chipInfoTxt", std::to_string(chips));
  setLabel("_hunliTxt", std::to_string(hunli));
  setLabel("_loseLevel", std::to_string(loseLevel));
}

// The tiles are only detached and forgotten here, since the hand model owns them. A tile may have
// no parent, for example when its cell was missing, so that is tested first.
void MingPaiShengJie::clearInfo() {
  emptyStars();
  for (const char* name : {"_chipInfoTxt", "_hunliTxt", "_loseLevel"}) setLabel(name, "");
  for (const auto& tile : m_tiles) {
    if (const auto parent = tile->parent()) parent->removeChild(tile);
  }
  m_tiles.clear();
}

// The base class handles the event first; the callback then lets the view take the window down.
void MingPaiShengJie::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

}  // namespace fatecard
