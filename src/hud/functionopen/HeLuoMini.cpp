/*
 * Drives a small foldable panel that shows the current goal's name and text. configBaseUI looks up
 * the parts and connects the clicks: the box calls m_onShow, and the button folds or unfolds the
 * box through toggle. update fills in the goal and picks the text colour and the flash from its
 * status. The box's visibility is the only record of the folded state, and both the arrow frame
 * and the button's tip are derived from it.
 */
#include "hud/functionopen/HeLuoMini.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "progress/HeLuoData.h"
#include "progress/HeLuoInfo.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/ITip.h"

namespace hud {

namespace {

constexpr const char* kBoxTip = "打开主界面";
constexpr const char* kUnfoldTip = "河洛石刻";
constexpr const char* kFoldTip = "收起";
constexpr int kFoldedFrame = 1;
constexpr int kUnfoldedFrame = 2;

// Gives null for a missing box, a missing child or a child that is no text field. The pointer is
// not owning and lasts only as long as the box keeps the child.
platform::TextField* field(const platform::SpritePtr& box, const char* name) {
  return box ? dynamic_cast<platform::TextField*>(box->getChildByName(name).get()) : nullptr;
}

}  // namespace

HeLuoMini::HeLuoMini() { setSpriteInstance("HeLuo", "ToolBar"); }

HeLuoMini::~HeLuoMini() {
  if (m_flash) m_flash->clear();
}

void HeLuoMini::configBaseUI() {
  m_box = std::dynamic_pointer_cast<platform::Sprite>(getChild("_mc"));
  m_arrow = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_Arrow"));
  m_btn = getChild("_Btn");
  if (m_box) {
    m_box->setButtonMode(true);
    // With the children silenced, the box itself receives the click wherever it lands, even on a
    // text field.
    m_box->setMouseChildren(false);
    m_listeners.listen(*m_box, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (m_onShow) m_onShow();
    });
  }
  if (m_arrow) {
    m_arrow->setMouseEnabled(false);
    m_arrow->setMouseChildren(false);
  }
  if (m_btn) {
    m_listeners.listen(*m_btn, platform::MouseEvent::CLICK, [this](platform::Event&) { toggle(); });
  }
  // Twice, so that the box keeps its placed visibility and the arrow matches it.
  toggle();
  toggle();
}

void HeLuoMini::toggle() {
  if (!m_box) return;
  if (!m_box->visible()) {
    m_box->setVisible(true);
    if (m_arrow) m_arrow->gotoAndStop(kUnfoldedFrame);
  } else {
    if (m_arrow) m_arrow->gotoAndStop(kFoldedFrame);
    m_box->setVisible(false);
  }
  updateButtonTip();
}

void HeLuoMini::updateButtonTip() {
  if (m_tip == nullptr || !m_btn || !m_box) return;
  // The tip tells what the next click will do: the fold text while the box is visible, the other
  // while it is hidden.
  m_tip->addTarget(m_btn, std::string(m_box->visible() ? kFoldTip : kUnfoldTip));
}

// Registers the box's fixed tip once and the button's current one, which toggle then renews.
// Passing null only stops further renewals; targets already added are not removed here.
void HeLuoMini::tip(shell::ITip* tip) {
  m_tip = tip;
  if (m_tip != nullptr && m_box) m_tip->addTarget(m_box, std::string(kBoxTip));
  updateButtonTip();
}

void HeLuoMini::update(const progress::HeLuoInfo& info) {
  // Once everything is complete the whole panel is hidden, and update does not show it again.
  if (progress::HeLuoData::complateAll()) {
    setVisible(false);
    return;
  }
  if (auto* name = field(m_box, "_txtTargetName")) name->setText(info.targetName);
  auto* text = field(m_box, "_txtTargetInfo");
  if (text != nullptr) text->setText(info.getTargetInfo(true));
  // Stopped on each update, so the flash runs on only if the status below asks for it again.
  flashBtn(false);
  using progress::HeLuoData;
  switch (info.statue) {
    case HeLuoData::STATUS_CAN_COMPLATE:
      if (text != nullptr) text->setTextColor(HeLuoData::COLOR_CAN_COMPLATE);
      flashBtn(true);
      break;
    case HeLuoData::STATUS_COMPLATE:
      if (text != nullptr) text->setTextColor(HeLuoData::COLOR_COMPLATE);
      break;
    case HeLuoData::STATUS_UN_COMPLATE:
      if (text != nullptr) text->setTextColor(HeLuoData::COLOR_UN_COMPLATE);
      break;
    default:  // not open yet: the colour of the goal before stays
      break;
  }
}

// The effect is created on first use and kept; switching it off only stops and detaches it, so
// later calls reuse the same clip.
void HeLuoMini::flashBtn(bool on) {
  if (!on) {
    if (!m_flash) return;
    m_flash->stop();
    if (const auto owner = m_flash->parent()) owner->removeChild(m_flash);
    return;
  }
  if (!m_flash) {
    m_flash = shell::MovieEffect::create(shell::MovieEffect::EFFECT_BUTTON);
    m_flash->setMouseEnabled(false);
    m_flash->setMouseChildren(false);
    m_flash->setScaleX(FLASH_SCALE_X);
    m_flash->setScaleY(FLASH_SCALE_Y);
  }
  // As a child of the box, the flash disappears with it when the panel is folded.
  if (m_box) m_box->addChild(m_flash);
  m_flash->play(platform::Point{FLASH_X, FLASH_Y}, platform::Point{FLASH_X, FLASH_Y}, -1);
}

}  // namespace hud
