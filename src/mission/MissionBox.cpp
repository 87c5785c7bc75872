/*
 * Builds the parts common to the mission boxes on top of a symbol of the "ChooseMission" movie.
 * makeSymbol comes first, since the hit area and the part lookups need the symbol; addHitArea
 * comes next, since the highlight events and the pane's tip hang on `_btn`. Steps whose symbol,
 * clip or tip is absent are skipped. Listeners are held in one scope, which clearBox empties along
 * with the rest.
 */
#include "mission/MissionBox.h"

#include "core/utils/HtmlFormat.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"

namespace mission {

namespace {

platform::TextFieldPtr textOf(const platform::DisplayObjectPtr& child) {
  return std::dynamic_pointer_cast<platform::TextField>(child);
}

}  // namespace

// Also runs after an explicit clear; the tip, hit area and icon are null by then and their steps
// are skipped.
MissionBox::~MissionBox() { clearBox(); }

void MissionBox::makeSymbol(const std::string& className, const std::string& holderName) {
  m_holderName = holderName;
  setSpriteInstance(className, "ChooseMission");
}

// Null when the named inner clip is absent or is no container; part then finds nothing.
platform::DisplayObjectContainerPtr MissionBox::holder() const {
  if (m_holderName.empty()) return Instance();
  return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild(m_holderName));
}

platform::DisplayObjectPtr MissionBox::part(const std::string& name) const {
  const auto inner = holder();
  return inner ? inner->getChildByName(name) : nullptr;
}

void MissionBox::addHitArea(std::function<void()> onHit) {
  if (!_spriteInstance) return;
  _btn = std::make_shared<platform::Sprite>();
  _btn->setName("_btn");
  setHitHeight(HIT_SIZE);
  _btn->setButtonMode(true);
  _btn->setUseHandCursor(true);
  _spriteInstance->addChild(_btn);
  // The active flag is tested at the click, so setActive works without binding the listener again.
  m_listeners.listen(*_btn, platform::MouseEvent::CLICK, [this, onHit](platform::Event&) {
    if (m_active && onHit) onHit();
  });
  // On an inactive box the pointer turns the highlight off rather than on.
  m_listeners.listen(*_btn, platform::MouseEvent::MOUSE_OVER,
                     [this](platform::Event&) { showHighlight(m_active); });
  m_listeners.listen(*_btn, platform::MouseEvent::MOUSE_OUT,
                     [this](platform::Event&) { showHighlight(false); });
}

void MissionBox::setActive(bool on) {
  m_active = on;
  if (_btn) _btn->setUseHandCursor(on);
}

void MissionBox::setHitHeight(double height) {
  if (!_btn) return;
  _btn->graphics().clear();
  // The fill has alpha 0: it cannot be seen, yet the drawn shape is what catches the pointer. A
  // sprite with nothing drawn would get no clicks or hovers.
  _btn->graphics().beginFill(0, 0);
  _btn->graphics().drawRect(0, 0, HIT_SIZE, height);
  _btn->graphics().endFill();
}

void MissionBox::showHighlight(bool on) const {
  if (const auto shive = part("_Shive")) shive->setVisible(on);
}

// Replaces any earlier icon. The image joins the `_BossIcon` slot only once it has loaded, and
// onLoaded runs even when that slot is missing.
void MissionBox::loadIcon(const std::string& url, std::function<void()> onLoaded) {
  if (m_icon) m_icon->destroy();
  m_icon = ui::Image::create(url);
  m_icon->onComplete = [this, onLoaded] {
    const auto slot = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("_BossIcon"));
    if (slot) slot->addChild(m_icon);
    if (onLoaded) onLoaded();
  };
}

void MissionBox::fillPane(const std::string& name, const std::string& power,
                          const std::string& awards, bool graded, const std::string& rank) {
  // Name and power arrive as bare text and are formatted here; awards is already HTML and is set
  // as it comes.
  if (const auto text = textOf(m_pane->getChild("_Name"))) text->setHtmlText(plain(name));
  if (const auto text = textOf(m_pane->getChild("_Power"))) text->setHtmlText(plain(power));
  const auto award = textOf(m_pane->getChild("_AwardItem"));
  if (award) {
    award->setHtmlText("");
    award->setAutoSize(platform::TextFieldAutoSize::Left);
    award->setHtmlText(awards);
  }
  const auto line = m_pane->getChild("_Line2");
  const auto grade = m_pane->getChild("_Rank");
  const auto label = m_pane->getChild("_RankLabel");
  // The layout follows the award text's height, so it has to come after that text is set. With the
  // text at y 60 and 30 high, the line goes to 90 and the grade with its label to 93. Ungraded,
  // those two go to 0 and are hidden along with the line.
  if (line && award) line->setY(award->y() + award->height());
  gotoLabel(grade, rank);
  for (const auto& child : {line, grade, label}) {
    if (child) child->setVisible(graded);
  }
  if (grade) grade->setY(graded && line ? line->y() + 3 : 0);
  if (label && grade) label->setY(grade->y());
}

void MissionBox::tipPane() {
  if (m_tip && _btn) m_tip->addTarget(_btn, platform::DisplayObjectPtr(m_pane->content()));
}

void MissionBox::addTipTarget(const platform::DisplayObjectPtr& target, const std::string& html) {
  if (m_tip && target) m_tip->addTarget(target, html);
}

void MissionBox::removeTipTarget(const platform::DisplayObjectPtr& target) {
  if (m_tip && target) m_tip->removeTarget(target);
}

void MissionBox::onClick(const platform::DisplayObjectPtr& child, std::function<void()> action) {
  if (!child) return;
  m_listeners.listen(*child, platform::MouseEvent::CLICK,
                     [action = std::move(action)](platform::Event&) { action(); });
}

// Drops the listeners first, as their actions refer to this box. The tip target has to be removed
// while both `m_tip` and `_btn` are still set, hence before either is reset.
void MissionBox::clearBox() {
  m_listeners.clear();
  if (m_tip && _btn) m_tip->removeTarget(_btn);
  m_tip = nullptr;
  if (m_pane) m_pane->clear();
  if (m_icon) m_icon->destroy();
  m_icon = nullptr;
  if (_btn && _spriteInstance) _spriteInstance->removeChild(_btn);
  _btn = nullptr;
  if (_spriteInstance) _spriteInstance->removeChildren();
  baseClear();
}

std::string MissionBox::plain(const std::string& text) {
  return core::HtmlFormat::format(text, PANE_TEXT_SIZE, PLAIN_COLOR);
}

std::string MissionBox::highlight(const std::string& text) {
  return core::HtmlFormat::format(text, PANE_TEXT_SIZE, HIGHLIGHT_COLOR);
}

std::string MissionBox::itemNames(const MissionType::TownMission& town) {
  std::string html;
  for (std::size_t i = 0; i < town.award.size(); ++i) {
    if (i > 0) html += plain("、");
    // Colours pair with awards by index; an award beyond the end of the colour list is plain
    // white. Three awards with two colours leave the third white.
    const std::uint32_t color = i < town.color.size() ? town.color[i] : PLAIN_COLOR;
    html += core::HtmlFormat::format(town.award[i], PANE_TEXT_SIZE, color);
  }
  return html;
}

void MissionBox::gotoFrame(const platform::DisplayObjectPtr& clip, int frame) {
  if (const auto movie = std::dynamic_pointer_cast<platform::MovieClip>(clip)) {
    movie->gotoAndStop(frame);
  }
}

// Looks the label up before jumping, so an empty or unknown label leaves the clip on its current
// frame.
void MissionBox::gotoLabel(const platform::DisplayObjectPtr& clip, const std::string& label) {
  const auto movie = std::dynamic_pointer_cast<platform::MovieClip>(clip);
  if (!movie || label.empty()) return;
  for (const auto& each : movie->labels()) {
    if (each.name == label) {
      movie->gotoAndStop(label);
      return;
    }
  }
}

}  // namespace mission
