/*
 * Shows three ways to offer incense, remembers the chosen one and hands it to the owner when the
 * player confirms. configBaseUI() binds the parts and selects option 1; the owner then feeds in
 * level, counts and VIP level through the update methods, and gets clicks back through public
 * callbacks. Options count from 1 here, while the configured modes behind their texts count from
 * 0.
 */
#include "familywar/FamilyIncense.h"

#include <string>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/Lang.h"
#include "family/FamilyLang.h"
#include "familywar/FamilyIncenseLang.h"
#include "familywar/FamilyIncenseType.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/Button.h"
#include "ui/ClickItem.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

// Radio buttons sharing this name form one group, so checking one unchecks the others.
constexpr const char* kRadioGroup = "incense";

using Condition = std::string (*)();
// Functions and not strings, so each text is fetched when updateLevel() needs it. The index is the
// mode: entry 0 belongs to option 1.
constexpr Condition kConditions[FamilyIncense::OPTIONS] = {
    &family::FamilyLang::FAMILY_INCENSE_CONDITION1, &family::FamilyLang::FAMILY_INCENSE_CONDITION2,
    &family::FamilyLang::FAMILY_INCENSE_CONDITION3};

void showHand(const platform::DisplayObjectPtr& target) {
  // Button mode belongs to Sprite, so a target of another type is left without the hand cursor.
  if (const auto sprite = std::dynamic_pointer_cast<platform::Sprite>(target)) {
    sprite->setButtonMode(true);
  }
}

}  // namespace

FamilyIncense::FamilyIncense() { setSpriteInstance("FamilyIncense", ASSET); }

FamilyIncense::~FamilyIncense() { m_listeners.clear(); }

platform::DisplayObjectContainerPtr FamilyIncense::content() const {
  // Created on the first call and kept, so that later calls give the same object that was put on
  // the layer.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilyIncense::configBaseUI() {
  TitleWindow::configBaseUI();
  m_level = ui::requirePart<platform::TextField>(*this, "_level");
  m_count = ui::requirePart<platform::TextField>(*this, "_count");
  for (int n = 1; n <= OPTIONS; ++n) {
    // The part names count from 1 and the array from 0: n = 3 binds "_sb3", "_t3" and "_r3" to
    // m_options[2].
    Option& option = m_options[static_cast<std::size_t>(n - 1)];
    const std::string number = std::to_string(n);
    option.clip = ui::requirePart<platform::DisplayObjectContainer>(*this, "_sb" + number);
    option.text = ui::requirePart<platform::TextField>(*option.clip, "_t" + number);
    option.radio = ui::requirePart<ui::ClickItem>(*this, "_r" + number);
    option.radio->setGroup(kRadioGroup);
    showHand(option.clip);
    showHand(option.radio);
    // The clip with the text selects the option as well as the small radio button does.
    for (const platform::DisplayObjectPtr& target :
         {platform::DisplayObjectPtr(option.clip), platform::DisplayObjectPtr(option.radio)}) {
      m_listeners.listen(*target, platform::MouseEvent::CLICK,
                         [this, n](platform::Event&) { choose(n); });
    }
  }
  // Has to follow the loop, since choose() uses the radio button found there. It makes m_option
  // and the checked button agree from the start.
  choose(1);
  // Each runs a copy of its callback: the callback may release this layout.
  onButton("_ok", [this] {
    if (const auto ok = onOk) ok(m_option);
  });
  onButton("_buyTimes", [this] {
    if (const auto buy = onBuy) buy();
  });
  onButton("_cancel", [this] {
    if (const auto cancel = onCancel) cancel();
  });
}

void FamilyIncense::onButton(const char* name, std::function<void()> action) {
  m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                     [action = std::move(action)](platform::Event&) { action(); });
}

void FamilyIncense::choose(int option) {
  // Checks the button from code because a click on the text clip does not reach it. The option
  // must lie between 1 and OPTIONS, as it indexes the array unchecked.
  m_options[static_cast<std::size_t>(option - 1)].radio->setChecked(true);
  m_option = option;
}

void FamilyIncense::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  if (const auto close = onClose) close();
}

void FamilyIncense::updateIncenseTimes(int current, int total) { updateCount(current, total); }

void FamilyIncense::updateCount(int current, int total) {
  m_count->setText(std::to_string(current) + "/" + std::to_string(total));
}

void FamilyIncense::updateVipLevel(int value) {
  m_vipLevel = value;
  // Also gives the buy button its caption, so the button is labelled only once the VIP level has
  // been passed in.
  ui::requirePart<ui::Button>(*this, "_buyTimes")->setText(FamilyIncenseLang::BTN_BUY());
}

void FamilyIncense::updateLevel(int value) {
  m_level->setText(std::to_string(value));
  for (int mode = 0; mode < OPTIONS; ++mode) {
    const JossStick* row = FamilyIncenseType::getFamilyIncenseByMode(mode);
    // A mode without a configured row keeps the text it already has.
    if (!row) continue;
    // With a cost rate of 1500 at family level 8, cost() gives 12000 and the text shows "1万";
    // reward and reputation are worked out likewise.
    m_options[static_cast<std::size_t>(mode)].text->setText(
        core::Lang::sprintf(kConditions[mode](), FamilyIncenseLang::hundredFormat(row->cost(value)),
                            FamilyIncenseLang::hundredFormat(row->reward(value)),
                            FamilyIncenseLang::hundredFormat(row->reputation(value))));
  }
}

void FamilyIncense::clear() {
  // Listeners go first, so no click can arrive while the callbacks are being emptied.
  m_listeners.clear();
  onClose = nullptr;
  onOk = nullptr;
  onBuy = nullptr;
  onCancel = nullptr;
  baseClear();
}

}  // namespace familywar
