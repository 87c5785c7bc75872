/*
 * Draws the card-pick window: the souls of the current card, the slots of cards to choose from,
 * and a preview of the souls of the card under the pointer. configBaseUI prepares holders and
 * listeners, and the two update methods then fill them with data. Selection and hover are separate
 * indexes into the same card list; the change button reports the selected card's id through a
 * callback. Soul tiles are obtained from MaJiang and released again before they are replaced and
 * on destruction.
 */
#include "fatecard/hand/MingPaiSelelct.h"

#include "fatecard/MingPaiType.h"
#include "fatecard/hand/MaJiang.h"
#include "fatecard/hand/MingPaiSelectViewLang.h"
#include "items/BoxIconCache.h"
#include "items/ItemTip.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"

namespace fatecard {

namespace {

std::shared_ptr<platform::TextField> nameOf(const platform::DisplayObjectContainer& slot) {
  return std::dynamic_pointer_cast<platform::TextField>(slot.getChildByName("_TxtName"));
}

// A holder for one soul tile at x = −(clip width) / 2 inside the clip.
platform::SpritePtr holderIn(const platform::DisplayObjectPtr& clip) {
  // A holder is returned even when the clip is missing, so later code can add tiles without a
  // check; they are then simply not on display. A clip 60 wide puts its holder at x = -30.
  auto holder = std::make_shared<platform::Sprite>();
  if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip)) {
    holder->setX(-container->width() / 2);
    container->addChild(holder);
  }
  return holder;
}

void emptyIcon(const platform::DisplayObjectContainer& slot) {
  const auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      slot.getChildByName("_Icon"));
  if (!icon) return;
  // Removing a child shifts the rest down, so index 0 is taken until none remain. The local
  // pointer keeps the picture alive between its removal and its return to the cache.
  while (icon->numChildren() > 0) {
    const auto picture = icon->getChildAt(0);
    icon->removeChild(picture);
    items::BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(picture));
  }
}

}  // namespace

MingPaiSelelct::MingPaiSelelct() { setSpriteInstance("Win", ASSET); }

MingPaiSelelct::~MingPaiSelelct() {
  releaseAll(m_current);
  releaseAll(m_preview);
}

void MingPaiSelelct::configBaseUI() {
  TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  // The width is read after scaling; only the top strip of height 40 serves as the drag handle.
  setDragRect(platform::Rectangle{0, 0, _spriteInstance->width(), 40});
  for (int i = 0; i < MAX_ITEM_NUM; ++i) {
    const auto item = getChild("_Item" + std::to_string(i));
    m_itemHolders[static_cast<std::size_t>(i)] = holderIn(item);
    if (item) {
      m_listeners.listen(*item, platform::MouseEvent::ROLL_OVER,
                         [this, i](platform::Event&) { showSoulTip(i); });
    }
    const auto card = getChild("_Card" + std::to_string(i));
    m_cardHolders[static_cast<std::size_t>(i)] = holderIn(card);
    // The preview clips stay hidden until a card is hovered.
    if (card) card->setVisible(false);
  }
  for (int i = 0; i < MAX_PAI_NUM; ++i) {
    const auto pai = slot(i);
    if (!pai) continue;
    if (const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(pai)) {
      sprite->setButtonMode(true);
    }
    if (const auto light = pai->getChildByName("_light")) light->setVisible(false);
    m_listeners.listen(*pai, platform::MouseEvent::CLICK, [this, i](platform::Event&) { select(i); });
    m_listeners.listen(*pai, platform::MouseEvent::ROLL_OVER,
                       [this, i](platform::Event&) { hover(i); });
    m_listeners.listen(*pai, platform::MouseEvent::ROLL_OUT,
                       [this](platform::Event&) { hover(-1); });
  }
  if (const auto button = getChild("_BtnChange")) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // The selection is an index that can outlast a shorter list, so it is checked against the
      // current cards before use.
      if (m_selected < 0 || m_selected >= static_cast<int>(m_cards.size())) return;
      // The callback is copied so that it stays alive through the call, even if the handler
      // replaces m_onChange.
      if (const auto callback = m_onChange) {
        callback(m_cards[static_cast<std::size_t>(m_selected)].id);
      }
    });
  }
}

platform::DisplayObjectContainerPtr MingPaiSelelct::slot(int i) const {
  return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      getChild("_Pai" + std::to_string(i)));
}

void MingPaiSelelct::releaseAll(std::array<std::shared_ptr<MaJiang>, MAX_ITEM_NUM>& tiles) {
  for (auto& tile : tiles) {
    if (tile) tile->release();
    // Clearing the pointer keeps a later releaseAll, such as the destructor's, from releasing the
    // same tile twice.
    tile = nullptr;
  }
}

void MingPaiSelelct::updateCurrMingHun(const std::vector<MingPaiData::CellEntry>& cells) {
  // The entries are kept because showSoulTip looks up the soul id by cell on roll-over.
  m_cells = cells;
  releaseAll(m_current);
  for (std::size_t i = 0; i < m_cells.size() && i < m_current.size(); ++i) {
    m_current[i] = MaJiang::GetMaJiangById(m_cells[i].ID);
    m_itemHolders[i]->addChild(m_current[i]->content());
  }
}

void MingPaiSelelct::updatePaiList(const std::vector<MingPaiData::CardChoice>& cards) {
  m_cards = cards;
  if (m_cards.size() > MAX_PAI_NUM) m_cards.resize(MAX_PAI_NUM);
  for (int i = 0; i < MAX_PAI_NUM; ++i) {
    const auto pai = slot(i);
    if (!pai) continue;
    // Icons are emptied before the filled check, so slots that lose their card also lose its
    // picture.
    emptyIcon(*pai);
    const auto name = nameOf(*pai);
    const bool filled = i < static_cast<int>(m_cards.size());
    pai->setMouseEnabled(filled);
    // Both switches are needed: one stops the slot itself from taking the mouse, the other its
    // children. An unfilled slot thus cannot be clicked or hovered.
    pai->setMouseChildren(filled);
    if (!filled) {
      if (name) name->setText("");
      if (const auto light = pai->getChildByName("_light")) light->setVisible(false);
      continue;
    }
    const auto& card = m_cards[static_cast<std::size_t>(i)];
    const std::string resId = core::CustomObject::field(MingPaiType::getMingPai(card.id).row, "resId");
    if (const auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            pai->getChildByName("_Icon"))) {
      icon->addChild(
          items::BoxIconCache::getOut(launcher::URI::mingPaiIconUrl() + resId + ".jpg", true));
    }
    if (name) {
      name->setText(card.name);
      // Colour and light follow the kept index, so a refresh leaves the same slot marked,
      // whichever card now stands there.
      name->setTextColor(i == m_selected ? SELECTED_COLOUR : NAME_COLOUR);
    }
    if (const auto light = pai->getChildByName("_light")) light->setVisible(i == m_selected);
  }
  // Only the first non-empty list selects slot 0; later updates keep the player's choice.
  if (m_selected < 0 && !m_cards.empty()) select(0);
}

void MingPaiSelelct::select(int at) {
  // The old slot is unmarked before the new one is marked, so selecting the same slot again leaves
  // it lit.
  if (const auto before = m_selected >= 0 ? slot(m_selected) : nullptr) {
    if (const auto light = before->getChildByName("_light")) light->setVisible(false);
    if (const auto name = nameOf(*before)) name->setTextColor(NAME_COLOUR);
  }
  m_selected = at;
  if (const auto now = slot(at)) {
    if (const auto light = now->getChildByName("_light")) light->setVisible(true);
    if (const auto name = nameOf(*now)) name->setTextColor(SELECTED_COLOUR);
  }
}

void MingPaiSelelct::hover(int at) {
  // The selected slot keeps its light when the pointer leaves it.
  if (m_hover >= 0 && m_hover != m_selected) {
    if (const auto left = slot(m_hover)) {
      if (const auto light = left->getChildByName("_light")) light->setVisible(false);
    }
  }
  // Roll-out passes -1, and a slot beyond the list becomes -1 too, so redrawPreview gets either -1
  // or a valid card index.
  m_hover = at < static_cast<int>(m_cards.size()) ? at : -1;
  if (const auto over = m_hover >= 0 ? slot(m_hover) : nullptr) {
    if (const auto light = over->getChildByName("_light")) light->setVisible(true);
  }
  redrawPreview();
}

void MingPaiSelelct::redrawPreview() {
  // All tiles and clips are cleared first, so a card with fewer souls leaves none of the previous
  // preview behind.
  releaseAll(m_preview);
  for (int i = 0; i < MAX_ITEM_NUM; ++i) {
    if (const auto card = getChild("_Card" + std::to_string(i))) card->setVisible(false);
  }
  if (m_hover < 0) return;
  const auto& cells = m_cards[static_cast<std::size_t>(m_hover)].mingHun;
  // Bounded by both sizes: souls beyond the available clips are not drawn.
  for (std::size_t i = 0; i < cells.size() && i < m_preview.size(); ++i) {
    if (const auto card = getChild("_Card" + std::to_string(i))) card->setVisible(true);
    m_preview[i] = MaJiang::GetMaJiangById(cells[i].ID);
    m_cardHolders[i]->addChild(m_preview[i]->content());
  }
}

void MingPaiSelelct::showSoulTip(int cell) {
  if (m_tip == nullptr || cell >= static_cast<int>(m_cells.size())) return;
  const auto item = getChild("_Item" + std::to_string(cell));
  if (!item) return;
  // The one m_itemInfo is refilled on each roll-over, so the tip matches the cells as they are
  // now.
  m_itemInfo.parseSee(m_cells[static_cast<std::size_t>(cell)].ID, 1);
  m_tip->addTarget(item, platform::DisplayObjectPtr(m_itemInfo.getTipsSprite1("", "")));
}

void MingPaiSelelct::tip(shell::ITip* service) {
  // The service is borrowed and must outlive its use here; null turns the soul tips off.
  m_tip = service;
  if (m_tip == nullptr) return;
  if (const auto button = getChild("_BtnChange")) {
    m_tip->addTarget(button, MingPaiSelectViewLang::ChangeBtnTip());
  }
}

void MingPaiSelelct::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The base class handles the event first. The copy keeps the callback alive while the owner
  // closes the window from inside it.
  if (const auto callback = m_onClose) callback();
}

}  // namespace fatecard
