/*
 * Draws the VIP window from values handed to it and asks for no player data itself. configBaseUI()
 * binds the parts of the movie and fills the privilege lists once; after that the setters change
 * level, experience and cost line. They write straight to the bound parts, so configBaseUI() must
 * have run before them. Closing runs the base handler first and then the callback.
 */
#include "commerce/Vip.h"

#include <algorithm>

#include "character/VIPType.h"
#include "commerce/VipViewLang.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace commerce {

Vip::Vip() { setSpriteInstance("MC", ASSET); }

Vip::~Vip() = default;

void Vip::configBaseUI() {
  TitleWindow::configBaseUI();
  m_level = ui::requirePart<platform::MovieClip>(*this, "_TxtVipLevel");
  m_bar = ui::requirePart<platform::TextField>(*this, "_TxtBar");
  m_progress = ui::requirePart(*this, "_ProgressBar");
  m_cost = ui::requirePart<platform::TextField>(*this, "_TxtNextVipCost");
  for (int n = 0; n < LIMIT; ++n) {
    auto& field = m_infos[n];
    field = ui::requirePart<platform::TextField>(*this, "_TxtNextVipInfo" + std::to_string(n));
    field->setMouseEnabled(false);
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setWordWrap(true);
    field->setMultiline(true);
    auto& layer = m_layers[n];
    layer = std::make_shared<platform::Sprite>();
    // The layer takes the field's place in the window before the field becomes its child, because
    // the scroll bar needs a container to move.
    ui::placeInstead(*this, field->name(), layer);
    // Starts the text at its layer's origin.
    field->setX(0);
    field->setY(0);
    layer->addChild(field);
    auto& scroll = m_scrolls[n];
    scroll = ui::ScrollBar::create();
    scroll->setShowWidth(SHOW_WIDTH);
    scroll->setShowHeight(SHOW_HEIGHT);
    scroll->setVisibleScrollbar(false);
  }
  m_cost->setMouseEnabled(false);
  m_level->setMouseEnabled(false);
  // Frame 1 is the picture of level 0, shown until setVipLevel() is called.
  m_level->gotoAndStop(1);
  // Comes last, since it needs the fields, layers and scroll bars made above.
  fillPrivileges();
}

// The privileges of VIP levels 1 to LIMIT, one numbered line each, filled once.
void Vip::fillPrivileges() {
  for (int n = 0; n < LIMIT; ++n) {
    std::string text;
    // Slot 0 holds level 1, slot 3 level 4.
    const auto& desc = character::VIPType::getVip(n + 1).desc;
    for (std::size_t i = 0; i < desc.size(); ++i) {
      text += std::to_string(i + 1) + "、" + desc[i] + "\n";
    }
    m_infos[n]->setText(text);
    m_scrolls[n]->setTarget(m_layers[n]);
    // The bar stays hidden; a long list scrolls by dragging it.
    m_scrolls[n]->setVisible(false);
  }
}

platform::DisplayObjectContainerPtr Vip::content() const {
  // Made at the first call and kept, so that callers adding and centring the window get one and
  // the same object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void Vip::setNextVipCost(const std::string& text) { m_cost->setText(text); }

void Vip::setVipLevel(int level) {
  _selfVip = level;
  // Frames count from 1: level 3 stops at frame 4 and reads "VIP 3".
  m_level->gotoAndStop(level + 1);
  m_levelText = level == 0 ? VipViewLang::NoLevel() : "VIP " + std::to_string(level);
  // The clip's frames draw the level; a text field on the frame shows it in words as well.
  for (int i = 0; i < m_level->numChildren(); ++i) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(m_level->getChildAt(i))) {
      field->setText(m_levelText);
    }
  }
}

double Vip::barWidth(long long exp, long long expMax) {
  if (expMax <= 0) return BAR_WIDTH;
  // 50 of 200 gives 0.25 and a width of 81.5; 300 of 200 gives 489, cut to 326.
  const double share = static_cast<double>(exp) / static_cast<double>(expMax);
  return std::clamp(share * BAR_WIDTH, 0.0, BAR_WIDTH);
}

void Vip::setVipExp(long long exp, long long expMax) {
  _currentVipExp = exp;
  // The text keeps the true figures, as in "300/200", even where the bar's width is cut.
  m_bar->setText(std::to_string(exp) + "/" + std::to_string(expMax));
  m_progress->setWidth(barWidth(exp, expMax));
}

// Throws std::out_of_range for n outside 0 to 3, as does privilegeScroll().
const platform::SpritePtr& Vip::privilegeLayer(int n) const { return m_layers.at(n); }

const std::shared_ptr<ui::ScrollBar>& Vip::privilegeScroll(int n) const { return m_scrolls.at(n); }

void Vip::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may take the window off the layer.
  if (const auto callback = m_onClose) callback();
}

}  // namespace commerce
