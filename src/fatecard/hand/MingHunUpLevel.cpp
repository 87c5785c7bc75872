/*
 * Fills the level-up window's symbol with working parts and redraws them from the values its
 * caller hands in. configBaseUI swaps the movie's placeholders for cost boxes, tile holders and
 * attribute lines; showSoul, updateCost and isTopLevel then fill those parts, so they need it to
 * have run. The current soul has to be drawn before the next one, because both share one line
 * sprite and drawing the current soul empties it. The cost last drawn is kept and goes to the
 * button's callback.
 */
#include "fatecard/hand/MingHunUpLevel.h"

#include <algorithm>

#include "core/mvc/window/View.h"
#include "fatecard/hand/MaJiang.h"
#include "items/BoxIconCache.h"
#include "items/ItemTip.h"
#include "items/MCPageBox.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"

namespace fatecard {

namespace {

// A missing child and a child that is not a text field both give null, so callers need a single
// test.
std::shared_ptr<platform::TextField> textIn(const platform::DisplayObjectContainer& parent,
                                            const char* name) {
  return std::dynamic_pointer_cast<platform::TextField>(parent.getChildByName(name));
}

}  // namespace

MingHunUpLevel::MingHunUpLevel() { setSpriteInstance("Win", ASSET); }

MingHunUpLevel::~MingHunUpLevel() {
  // A slot stays null until showSoul has filled it, hence the test.
  for (auto& tile : m_tiles) {
    if (tile) tile->release();
  }
  for (const auto& effect : m_effects) {
    if (effect) effect->clear();
  }
  for (auto& info : m_soulTips) info.dispose();
  for (const auto& info : m_boxTips) info->dispose();
}

void MingHunUpLevel::tip(shell::ITip* service) { m_tip = service; }

// The tip sprite is taken from info at this moment, so the caller must parse the item into info
// first.
void MingHunUpLevel::showTip(const platform::DisplayObjectPtr& target, items::ItemInfo& info) {
  if (m_tip != nullptr && target) {
    m_tip->addTarget(target, platform::DisplayObjectPtr(info.getTipsSprite1("", "")));
  }
}

void MingHunUpLevel::hideTip(const platform::DisplayObjectPtr& target) {
  if (m_tip != nullptr && target) m_tip->removeTarget(target);
}

void MingHunUpLevel::configBaseUI() {
  TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  setDragRect(platform::Rectangle{0, 0, _spriteInstance->width(), 40});
  if (const auto top = getChild("_TxtTopLevel")) {
    top->setVisible(false);
    if (const auto text = std::dynamic_pointer_cast<platform::TextField>(top)) {
      text->setMouseEnabled(false);
    }
  }
  // The placeholders are gathered before the swap, because adding and removing children while
  // walking them by index would skip some.
  std::vector<platform::DisplayObjectPtr> places;
  for (int i = 0; i < _spriteInstance->numChildren(); ++i) {
    const auto child = _spriteInstance->getChildAt(i);
    if (child->name().find("_NeedObj") != std::string::npos) places.push_back(child);
  }
  // Reading order, with y weighing 1000 times x: a placeholder at (300, 10) scores 10300 and comes
  // before one at (0, 11) with 11000. Box i later shows cost item i, so this order decides which
  // item lands where.
  std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
    return a->x() + a->y() * 1000 < b->x() + b->y() * 1000;
  });
  for (const auto& place : places) {
    auto instance = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        core::View::getInstance().getAssetsObject(ASSET, "MCPageBox"));
    // If the symbol cannot be made, building stops before anything is pushed, so m_boxes and
    // m_boxTips keep equal lengths.
    if (!instance) break;
    instance->setX(place->x());
    instance->setY(place->y());
    auto box = std::make_shared<items::MCPageBox>(instance);
    // The hover listeners hold the box weakly, so they do not keep it alive and do nothing once it
    // is gone.
    const std::weak_ptr<items::MCPageBox> lit = box;
    m_listeners.listen(*instance, platform::MouseEvent::ROLL_OVER, [lit](platform::Event&) {
      if (const auto shown = lit.lock()) shown->setLight(true);
    });
    m_listeners.listen(*instance, platform::MouseEvent::ROLL_OUT, [lit](platform::Event&) {
      if (const auto shown = lit.lock()) shown->setLight(false);
    });
    _spriteInstance->addChild(instance);
    _spriteInstance->removeChild(place);
    m_boxes.push_back(std::move(box));
    m_boxTips.push_back(std::make_unique<items::ItemInfo>());
    // Has to follow the push, since emptyBox finds the box by its index in m_boxes.
    emptyBox(m_boxes.size() - 1);
  }
  const char* holders[2] = {"_McIcon", "_McIconNext"};
  for (int i = 0; i < 2; ++i) {
    // The holder stays the same while tiles change, which gives the hover tip a lasting target. It
    // is made even when the movie lacks the place, so showSoul can use it untested.
    m_holders[i] = std::make_shared<platform::Sprite>();
    m_places[i] = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild(holders[i]));
    if (m_places[i]) m_places[i]->addChild(m_holders[i]);
  }
  for (int i = 0; i < LINES; ++i) {
    const auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        getChild("_Mc" + std::to_string(i)));
    if (!clip) continue;
    // The clips leave the window here and come back through m_lines when a soul has an attribute
    // for them. A missing clip closes the gap: without `_Mc1`, `_Mc2` gets index 1.
    _spriteInstance->removeChild(clip);
    m_lineClips.push_back(clip);
  }
  m_lines = std::make_shared<platform::Sprite>();
  _spriteInstance->addChild(m_lines);
  if (const auto button = getChild("_BtnUpgrade")) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // The callback is copied before the call, so it stays valid even if it replaces m_onUpLevel
      // while running.
      if (const auto callback = m_onUpLevel) callback(m_cost);
    });
  }
}

// Slot 0 is the current soul and slot 1 the next; each has its own tile, tip and pair of text
// fields, while the line clips serve both.
void MingHunUpLevel::showSoul(const MingPaiController::MingHunAttr& soul, bool next) {
  const int at = next ? 1 : 0;
  if (m_tiles[at]) m_tiles[at]->release();
  m_tiles[at] = MaJiang::GetMaJiangById(soul.id);
  m_holders[at]->addChild(m_tiles[at]->content());
  m_soulTips[at].parseMingHun(soul.id, soul.level);
  showTip(m_holders[at], m_soulTips[at]);
  // Emptying only for the current soul lets the next one add to its lines. Done the other way
  // round, lines that only the next soul has would vanish.
  if (!next) m_lines->removeChildren();
  // The shorter list sets the limit: two attributes with three clips fill clips 0 and 1 and leave
  // the third untouched.
  const std::size_t count = std::min(soul.attrs.size(), m_lineClips.size());
  for (std::size_t i = 0; i < count; ++i) {
    const auto& clip = m_lineClips[i];
    if (const auto label = textIn(*clip, next ? "_TxtLabelNext" : "_TxtLabel")) {
      label->setText(soul.attrs[i].label);
    }
    if (const auto value = textIn(*clip, next ? "_TxtValueNext" : "_TxtValue")) {
      value->setText(std::to_string(soul.attrs[i].value));
    }
    // A clip that the current soul already brought in keeps its place.
    if (clip->parent() != m_lines) m_lines->addChild(clip);
  }
}

// The tip is removed along with the icon and the number, or hovering would go on showing the
// former item.
void MingHunUpLevel::emptyBox(std::size_t at) {
  items::MCPageBox& box = *m_boxes[at];
  box.setItemId(0);
  box.setLock(true);
  box.setIcon(nullptr);
  box.numText()->setText("");
  hideTip(box.content());
}

void MingHunUpLevel::updateCost(const MingPaiController::UpLevelCost& cost) {
  m_cost = cost;
  if (const auto need = std::dynamic_pointer_cast<platform::TextField>(getChild("_TxtNeedHunLi"))) {
    // Holding exactly the need counts as enough: 500/500 takes the ENOUGH colour, 499/500 the
    // SHORT one.
    need->setHtmlText("<font color=\"#" + std::string(cost.hunliHas < cost.hunli ? SHORT : ENOUGH) +
                      "\">" + std::to_string(cost.hunliHas) + "/" + std::to_string(cost.hunli) +
                      "</font>");
  }
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    items::MCPageBox& box = *m_boxes[i];
    // Boxes beyond the cost items are emptied, so nothing of an earlier, longer cost remains. With
    // four boxes and one item, boxes 1 to 3 are cleared.
    if (i >= cost.item.size()) {
      emptyBox(i);
      continue;
    }
    const auto& item = cost.item[i];
    box.setItemId(item.id);
    box.setIcon(items::BoxIconCache::getOut(launcher::URI::goodsIconUrl() + item.icon + ".jpg",
                                            true));
    box.setLock(false);
    box.numText()->setText(std::to_string(item.numHas) + "/" + std::to_string(item.numNeed));
    m_boxTips[i]->parsePack(item.id, 1, 0);
    showTip(box.content(), *m_boxTips[i]);
  }
}

// Passing false only switches the button and the notice; the boxes and the need wait for the next
// updateCost. Passing true also drops the stored cost.
void MingHunUpLevel::isTopLevel(bool top) {
  if (const auto button = getChild("_BtnUpgrade")) button->setVisible(!top);
  if (const auto notice = getChild("_TxtTopLevel")) notice->setVisible(top);
  if (!top) return;
  m_cost = {};
  for (std::size_t i = 0; i < m_boxes.size(); ++i) emptyBox(i);
  if (const auto need = std::dynamic_pointer_cast<platform::TextField>(getChild("_TxtNeedHunLi"))) {
    need->setText("--");
  }
}

void MingHunUpLevel::showUpgradeEffect() {
  for (int i = 0; i < 2; ++i) {
    auto& effect = m_effects[i];
    // Each effect is made at its first play and reused afterwards.
    if (!effect) effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_UPGRADE);
    _spriteInstance->addChild(effect);
    const auto& place = m_places[i];
    // Without a place in the movie the effect plays at the window's origin.
    const platform::Point at{place ? place->x() : 0, place ? place->y() : 0};
    effect->play(at, at, 1);
  }
}

void MingHunUpLevel::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto callback = m_onClose) callback();
}

}  // namespace fatecard
