/*
 * Draws one pet offer into a movie symbol and turns a tap on its button into a call of the owner's
 * callback. A subclass passes an entry to draw, which stores it, replaces the picture and picks
 * the look; recruitable then decides from the stored entry both how the button looks and whether
 * recruit goes through. The listeners capture the cell itself, so they are dropped in clearCell
 * and again in the destructor.
 */
#include "crafting/PetRecruitCell.h"

#include "core/utils/FilterUtils.h"
#include "crafting/PetRecruitLang.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/Image.h"

namespace crafting {

namespace {

// Where the picture sits inside `_Icon`.
constexpr double kPictureInset = 2;

const std::vector<platform::BitmapFilterPtr> kNoFilters;

}  // namespace

// Gives a channel value of 200 as 200 × 0.6 + 87 = 207 in red but only 120 in green and blue,
// hence the red tint.
const platform::ColorTransform& PetRecruitCell::lockedTransform() {
  static const platform::ColorTransform locked{
      .redMultiplier = 0.6, .greenMultiplier = 0.6, .blueMultiplier = 0.6, .redOffset = 87};
  return locked;
}

PetRecruitCell::PetRecruitCell(const std::string& symbol, const std::string& asset) {
  setSpriteInstance(symbol, asset);
}

PetRecruitCell::~PetRecruitCell() { m_listeners.clear(); }

void PetRecruitCell::configBaseUI() {
  // The highlight starts hidden and is looked up by name again at each roll event, so a symbol
  // without it simply shows none.
  if (const auto shive = getChild("_Shive")) shive->setVisible(false);
  if (const auto mark =
          std::dynamic_pointer_cast<platform::InteractiveObject>(getChild("_McHadRecruit"))) {
    mark->setMouseEnabled(false);
  }
  for (const auto& [type, on] : {std::pair{platform::MouseEvent::ROLL_OVER, true},
                                 std::pair{platform::MouseEvent::ROLL_OUT, false}}) {
    m_listeners.listen(*_spriteInstance, type, [this, on = on](platform::Event&) {
      if (const auto shive = getChild("_Shive")) shive->setVisible(on);
    });
  }
  if (const auto button = getChild("_BtnRecruit")) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { recruit(); });
  }
}

// False with no entry, so a cell that was emptied cannot recruit the pet it showed before.
bool PetRecruitCell::recruitable() const {
  return m_entry && m_entry->open && !m_entry->hadRecruit;
}

void PetRecruitCell::recruit() {
  if (!recruitable()) return;
  const PetRecruitEntry entry = *m_entry;  // the callback may redraw this cell
  if (const RecruitCallback callback = m_onRecruit) callback(entry);
}

void PetRecruitCell::setText(const char* child, const std::string& text) const {
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild(child))) {
    field->setText(text);
  }
}

// Without an entry the cell is only hidden: its old texts and picture stay until the next draw
// with an entry replaces them.
void PetRecruitCell::draw(std::optional<PetRecruitEntry> entry) {
  m_entry = std::move(entry);
  setVisible(m_entry.has_value());
  if (!m_entry) return;
  showPicture(m_entry->icon);
  setText("_TxtName", m_entry->name);
  setText("_TxtAttack", PetRecruitLang::Attack() + std::to_string(m_entry->attackEffect));
  setText("_TxtDefense", PetRecruitLang::Defense() + std::to_string(m_entry->defenseEffect));
  setText("_TxtHp", PetRecruitLang::Hp() + std::to_string(m_entry->hpEffect));
  if (const auto name = std::dynamic_pointer_cast<platform::TextField>(getChild("_TxtName"))) {
    name->setTextColor(m_entry->nameColor);
  }
  m_picture->setColorTransform({});
  m_picture->setFilters(kNoFilters);
  const auto mark = getChild("_McHadRecruit");
  if (mark) mark->setVisible(false);
  // Locked is tested first, so a pet that is both locked and recruited gets the dim red picture
  // and no mark.
  if (!m_entry->open) {
    m_picture->setColorTransform(lockedTransform());
  } else if (m_entry->hadRecruit) {
    m_picture->setFilters(core::FilterUtils::grayFilterArr());
    if (mark) mark->setVisible(true);
  }
  if (const auto button =
          std::dynamic_pointer_cast<platform::InteractiveObject>(getChild("_BtnRecruit"))) {
    const bool enabled = recruitable();
    button->setMouseEnabled(enabled);
    button->setFilters(enabled ? kNoFilters : core::FilterUtils::grayFilterArr());
  }
}

// Starts loading a new picture in place of the old one. It joins `_Icon` only when the load
// completes, so the holder stays empty until then.
void PetRecruitCell::showPicture(const std::string& url) {
  const auto holder =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_Icon"));
  dropPicture();
  m_picture = ui::Image::create(url);
  m_picture->setX(kPictureInset);
  m_picture->setY(kPictureInset);
  // The handler is stored in the picture itself, so a strong pointer here would make the picture
  // own itself and never be freed. With weak ones, a load that ends after the cell was redrawn or
  // cleared finds nothing and adds nothing.
  std::weak_ptr<ui::Image> weak = m_picture;
  std::weak_ptr<platform::DisplayObjectContainer> into = holder;
  m_picture->onComplete = [weak, into] {
    const auto picture = weak.lock();
    const auto target = into.lock();
    if (picture && target) target->addChild(picture);
  };
}

void PetRecruitCell::dropPicture() {
  if (!m_picture) return;
  // A picture whose load has not completed was never added to `_Icon` and has no parent yet.
  if (const auto parent = m_picture->parent()) parent->removeChild(m_picture);
  m_picture->destroy();
  m_picture.reset();
}

void PetRecruitCell::clearCell() {
  m_listeners.clear();
  m_onRecruit = nullptr;
  dropPicture();
  baseClear();
}

}  // namespace crafting
