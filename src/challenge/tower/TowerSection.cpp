/*
 * Builds the sections of the tower tree and settles what a layer's figure and box show. The
 * constructors go through build, which fills two parallel lists of figures and boxes; refresh then
 * turns a layer's configured monster sign into a movie address and hands it to the figure. In a
 * middle section layerIndex has to run before refresh, because refresh reads the signs kept there.
 */
#include "challenge/tower/TowerSection.h"

#include "challenge/tower/TowerLang.h"
#include "challenge/tower/TowerType.h"
#include "core/utils/Lang.h"
#include "launcher/URI.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace challenge::tower {

namespace {

constexpr double FIGURE_SCALE = 0.75;

constexpr int LAYERS = 100;

void setLayerText(const core::BaseSpritePane& pane, const std::string& name, int layer) {
  ui::requirePart<platform::TextField>(pane, name)
      ->setText(core::Lang::sprintf(TowerLang::TOWER_LAYER(), std::to_string(layer)));
}

}  // namespace

TowerSection::~TowerSection() = default;

// Figure n and box n belong to the same layer, so both lists have to name the layers from the
// lowest up; the tree relies on this order.
void TowerSection::build(const std::string& symbol, const std::vector<platform::Point>& figureAt,
                         const std::vector<std::string>& boxNames) {
  setSpriteInstance(symbol, ASSET);
  // Taps on the art fall through to what lies below; the figures and boxes take their own.
  _spriteInstance->setMouseEnabled(false);
  for (const platform::Point& at : figureAt) {
    auto figure = ui::Image::create();
    figure->setScaleX(FIGURE_SCALE);
    figure->setScaleY(FIGURE_SCALE);
    figure->setX(at.x);
    figure->setY(at.y);
    figure->setMouseEnabled(false);
    _spriteInstance->addChild(figure);
    m_figures.push_back(std::move(figure));
  }
  for (const std::string& name : boxNames) {
    auto box = ui::requirePart<platform::MovieClip>(*this, name);
    box->gotoAndStop(1);
    _spriteInstance->addChild(box);  // above the figures
    m_boxes.push_back(std::move(box));
  }
}

std::string TowerSection::figureUrl(const std::string& sign) {
  return launcher::URI::missionIconUrl() + sign + launcher::URI::MOVIE_SUFFIX;
}

void TowerSection::show(ui::Image& figure, const std::string& sign) {
  // A removed figure is never seen again, so it loads nothing.
  if (!figure.parent()) return;
  if (sign.empty()) {
    figure.clearThis();
    // With the address forgotten, the same sign can be loaded again later; a figure that still
    // held it would skip the load.
    figure.url.reset();
    return;
  }
  figure.initUrl(figureUrl(sign));
}

void TowerSection::remove(ui::Image& figure) {
  if (const auto parent = figure.parent()) parent->removeChild(figure.shared_from_this());
  figure.clearThis();
  figure.url.reset();
}

std::string TowerSection::monsterSign(int layer) {
  return core::CustomObject::field(TowerType::getTowerById(layer), "monstermodel");
}

TowerBottom::TowerBottom() { build("TowerBottom", {{0, 20}}, {"_box"}); }

void TowerBottom::refresh() { show(*figure(0), monsterSign(1)); }

TowerMiddle::TowerMiddle() { build("TowerMiddle", {{200, 0}, {24, -60}}, {"_box0", "_box1"}); }

void TowerMiddle::layerIndex(int k) {
  // Section 2 holds layers 4 and 5, so its second box stops at frame 2; section 1 holds 2 and 3,
  // and both its boxes stay at frame 1.
  const int layers[SIZE] = {2 * k, 2 * k + 1};
  for (std::size_t n = 0; n < SIZE; ++n) {
    setLayerText(*this, "_index" + std::to_string(n), layers[n]);
    m_signs[n] = monsterSign(layers[n]);
    box(n)->gotoAndStop(layers[n] % 5 == 0 ? BOX_FIVE : 1);
  }
}

void TowerMiddle::refresh() {
  for (std::size_t n = 0; n < SIZE; ++n) refresh(n);
}

void TowerMiddle::refresh(std::size_t n) { show(*figure(n), m_signs[n]); }

TowerTop::TowerTop() {
  build("TowerTop", {{250, 0}}, {"_box"});
  setLayerText(*this, "_index", LAYERS);
}

void TowerTop::refresh() { show(*figure(0), monsterSign(LAYERS)); }

// Takes the place of the monster on layer 100; a later refresh would bring the monster back.
void TowerTop::playerSign(const std::string& sign) { show(*figure(0), sign); }

}  // namespace challenge::tower
