/*
 * Runs a prize wheel as a state machine driven by a timer. Each tick advances the phase in
 * stepPhase(), brings the angle back under 360 degrees and lets draw() show the result. play()
 * starts a spin towards a given slot; the phases then follow one another until finishSpin()
 * returns the wheel to idle and calls onPlayCom. The phase lives in the run context while angle,
 * lights and picture belong to the layout, so clear() has to reset the phase itself.
 * configBaseUI() must have placed the boxes before a tick or a spin.
 */
#include "familywar/Clifford.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/RunContext.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/NumberText.h"
#include "family/Family.h"
#include "family/FamilyLevelConfig.h"
#include "familywar/ItemBox.h"
#include "items/ItemBase.h"
#include "items/ItemInfo.h"
#include "items/ItemTip.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawToBitmap.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

// Starts as ready, so a check of the phase passes even before a wheel has been built.
struct WheelState {
  int state = Clifford::STATUE_READY;
};

constexpr double kSlotDegrees = 360.0 / Clifford::MAX_RANDOM_ITEM_NUM;
// Below this a fading light counts as out: twenty steps of 0.05 leave a rounding rest.
constexpr double kDark = 1e-9;

int readInt(const core::CustomObject::Record& row, const std::string& name) {
  return core::NumberText::readInt(core::CustomObject::field(row, name));
}

}  // namespace

// The speed comes from the braking distance: a start speed v that loses 0.5 each tick covers about
// v * v + v / 2 degrees. From angle 0 to slot 3 the distance is 108 + 1800 = 1908, so v =
// sqrt(1909), about 43.69. The 88 steps add up to about 1930.9, which is 130.9 after five turns
// and lies inside slot 3 (108 to 144). The v / 2 surplus carries the pointer off the slot's edge,
// so a change of FRICTION, EXTRA_TURNS or the slot count needs this sum redone.
void Clifford::Motion::aim(int slot) {
  const double distance = std::trunc(kSlotDegrees * slot - angle) + 360.0 * EXTRA_TURNS;
  speed = std::sqrt(2 * FRICTION * distance + 1);
}

bool Clifford::Motion::spin() {
  // Stops before a used-up speed, which can end below zero, would turn the pointer back.
  if (speed <= STOP_SPEED) return false;
  angle += speed;
  speed -= FRICTION;
  return true;
}

// Slot k covers the angles from k * 36 up to (k + 1) * 36: 130.9 gives 3.63 and so slot 3. The
// clamp keeps the index valid for an angle outside the circle.
int Clifford::Motion::slot() const {
  return std::clamp(static_cast<int>(angle / 360 * MAX_RANDOM_ITEM_NUM), 0,
                    MAX_RANDOM_ITEM_NUM - 1);
}

// One subtraction is enough: a tick adds 2 degrees when idle and less than 47 at the start of a
// spin.
void Clifford::Motion::wrap() {
  if (angle >= 360) angle -= 360;
}

int& Clifford::state() { return core::RunContext::current().get<WheelState>().state; }

Clifford::Clifford() { setSpriteInstance("win", ASSET); }

Clifford::~Clifford() {
  if (m_timer) m_timer->stop();
  m_listeners.clear();
}

platform::DisplayObjectContainerPtr Clifford::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

// The box takes over the placeholder's position and its depth among the children. It goes in
// before the placeholder comes out, because the child index is read from the placeholder.
std::shared_ptr<ItemBox> Clifford::placeBox(const char* placeholder) {
  const auto place = ui::requirePart(*this, placeholder);
  auto box = std::make_shared<ItemBox>(ASSET);
  box->setX(place->x());
  box->setY(place->y());
  box->setNum(0);
  box->setLock(false);
  _spriteInstance->addChildAt(box->content(), _spriteInstance->getChildIndex(place));
  _spriteInstance->removeChild(place);
  return box;
}

void Clifford::configBaseUI() {
  TitleWindow::configBaseUI();
  m_tabs.bind(*this, m_listeners);
  for (int k = 0; k < MAX_RANDOM_ITEM_NUM; ++k) {
    m_slots[k].box = placeBox(("_item" + std::to_string(k)).c_str());
  }
  m_centre = placeBox("_item");
  const std::pair<const char*, std::function<void()> IClifford::*> buttons[] = {
      {"_Clifford", &IClifford::onClifford},
      {"_autoClifford", &IClifford::onAutoClifford},
      {"_autoCliffordCancel", &IClifford::onCancelAuto}};
  for (const auto& [name, callback] : buttons) {
    // The callback member is read at the click, not here, so the owner can set it after the layout
    // is built; an unset one does nothing.
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [this, callback = callback](platform::Event&) {
                         // A copy: the callback may release this layout.
                         if (const std::function<void()> run = this->*callback) run();
                       });
  }
  visibleResetBtn(false);
  setMode(MODE_NORMAL);
  // The timer comes after the boxes, since a tick reads the first slot and the centre without a
  // null check.
  m_timer = std::make_unique<platform::Timer>(core::View::getInstance().stage()->loop(), TICK_MS);
  m_listeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { onTick(); });
  m_timer->start();
}

void Clifford::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // clear() empties onclose, so the local copy keeps the function alive if the callback leads
  // there.
  if (const std::function<void()> callback = onclose) callback();
}

void Clifford::setMode(int mode) {
  m_mode = mode;
  ui::requirePart(*this, "_autoClifford")->setVisible(mode == MODE_NORMAL);
  ui::requirePart(*this, "_autoCliffordCancel")->setVisible(mode == MODE_AUTO);
}

void Clifford::visibleResetBtn(bool visible) {
  ui::requirePart(*this, "_BtnReset")->setVisible(visible);
}

// Without an own family the texts stay as they are, but a stopped timer is started again in either
// case.
void Clifford::update(std::int64_t contribute) {
  if (const family::FamilyPtr own = family::Family::SelfFamily()) {
    const auto text = [this](const char* name, const std::string& value) {
      ui::requirePart<platform::TextField>(*this, name)->setText(value);
    };
    const int allowed = own->cliffordNumMax();
    // The counter shows prayers used, not left: 5 allowed with 2 left reads "3/5".
    const int used = allowed - own->cliffordNumLeft();
    text("_level", std::to_string(own->Level));
    text("_contribute", std::to_string(contribute));
    text("_num", std::to_string(used) + "/" + std::to_string(allowed));
    text("_cost", std::to_string(readInt(
                      family::FamilyLevelConfig::getFamilyLevelconfig(own->Level), "clifforcost")));
  }
  if (m_timer && !m_timer->running()) m_timer->start();
}

// The old hover tip is taken off first, so a box that is refilled or emptied does not keep the tip
// of its former prize.
void Clifford::showPrize(ItemBox& box, const Slot& slot) {
  if (m_tip) m_tip->removeTarget(box.content());
  if (!slot.item) {
    box.setIcon(nullptr);
    box.setNum(0);
    return;
  }
  box.setIcon(ui::Image::create(slot.item->icon()));
  box.setNum(slot.num);
  if (m_tip && slot.info) {
    m_tip->addTarget(box.content(), platform::DisplayObjectPtr(slot.info->getTipsSprite1("", "")));
  }
}

// Reads the keys item0 to item9 and num0 to num9. If no item can be made for an id, the slot's
// info stays null and its box is emptied. finishSpin() shows what the winning slot holds at that
// moment, so a call during a spin also affects the prize shown.
void Clifford::updateRandomItems(const core::CustomObject::Record& row) {
  for (int k = 0; k < MAX_RANDOM_ITEM_NUM; ++k) {
    Slot& slot = m_slots[k];
    slot.id = readInt(row, "item" + std::to_string(k));
    slot.num = readInt(row, "num" + std::to_string(k));
    slot.item = items::ItemBase::CreateItem(slot.id, false);
    slot.info.reset();
    if (slot.item) {
      slot.info = std::make_shared<items::ItemInfo>();
      slot.info->parseItem(*slot.item, false);
    }
    slot.box->setItemId(slot.id);
    showPrize(*slot.box, slot);
  }
}

// The auto stop button is left out, so auto mode can be ended while the wheel turns.
void Clifford::setPrayButtons(bool usable) {
  for (const char* name : {"_Clifford", "_autoClifford"}) {
    const auto button = ui::requirePart<platform::InteractiveObject>(*this, name);
    button->setFilters(usable ? std::vector<platform::BitmapFilterPtr>{}
                              : core::FilterUtils::grayFilterArr());
    button->setMouseEnabled(usable);
  }
}

// An index outside the slots is ignored and leaves the wheel as it was. Otherwise the last prize
// leaves the centre and the spin starts from wherever the idle light stands.
void Clifford::play(int index) {
  if (index < 0 || index >= MAX_RANDOM_ITEM_NUM) return;
  setPrayButtons(false);
  if (m_tip) m_tip->removeTarget(m_centre->content());
  m_centre->setIcon(nullptr);
  m_centre->setNum(0);
  // A picture is still here if the previous spin was cut short while it was being lifted.
  if (m_picture) {
    _spriteInstance->removeChild(m_picture);
    m_picture.reset();
  }
  m_winner = index;
  state() = STATUE_PLAYING;
  m_motion.aim(index);
}

void Clifford::onTick() {
  // The wrap stands between step and draw, so that draw() picks the slot from an angle below 360.
  stepPhase();
  m_motion.wrap();
  draw();
}

// A slot listed twice loses strength twice per tick. This happens in a fast spin, when the light
// returns to a slot before the 20 ticks of its fading are over.
void Clifford::fade() {
  for (const int lit : m_lit) m_slots[lit].strength -= FADE;
}

void Clifford::stepPhase() {
  const double pictureWidth = m_slots[0].box->width();
  const double pictureHeight = m_slots[0].box->height();
  // Half of what the picture grows by: a box 40 wide becomes 68, so the picture sits 14 further
  // left to stay centred.
  const double dW = pictureWidth * (BIG_SCALE - 1) / 2;
  const double dH = pictureHeight * (BIG_SCALE - 1) / 2;
  const double centreX = m_centre->x();
  const double centreY = m_centre->y();
  switch (state()) {
    case STATUE_READY:
      m_motion.angle += IDLE_SPEED;
      fade();
      break;
    case STATUE_PLAYING:
      // spin() runs on each tick here. After the pointer has stopped, the phase waits until the
      // last lights have faded, so the blinking starts on a dark wheel.
      if (!m_motion.spin() && m_lit.empty()) {
        state() = STATUE_RESULT_FLASH;
        m_blink = 0;
        m_blinkStep = BLINK_STEP;
        m_blinkCount = 0;
      }
      fade();
      break;
    case STATUE_RESULT_FLASH:
      // The value swings from 0 past 1 and back below 0 in steps of 0.5. It first drops below 0 on
      // tick 7 and then every 8 ticks; the fourth time, on tick 31, passes BLINKS and ends the
      // phase.
      m_blink += m_blinkStep;
      if (m_blink > 1) {
        m_blinkStep = -m_blinkStep;
      } else if (m_blink < 0) {
        m_blinkStep = -m_blinkStep;
        ++m_blinkCount;
      }
      if (m_blinkCount > BLINKS) {
        m_scale = 1;
        m_pictureX = m_slots[m_winner].box->x();
        m_pictureY = m_slots[m_winner].box->y();
        state() = STATUE_RESULT_SCALE_BIG;
      }
      break;
    case STATUE_RESULT_SCALE_BIG:
      // Each tick covers a fifth of the remaining way, so the scale nears 1.7 without reaching it.
      // The 0.01 margin ends the phase after 20 ticks.
      m_scale += (BIG_SCALE - m_scale) / APPROACH;
      m_pictureX = std::trunc(m_pictureX + (centreX - dW - m_pictureX) / APPROACH);
      m_pictureY = std::trunc(m_pictureY + (centreY - dH - m_pictureY) / APPROACH);
      if (m_scale + 0.01 >= BIG_SCALE) {
        // Snaps to the exact goal, because truncating to whole pixels can leave the position a few
        // pixels short.
        m_scale = BIG_SCALE;
        m_pictureX = centreX - dW;
        m_pictureY = centreY - dH;
        m_hold = 0;
        state() = STATUE_RESULT_BIG_SHOWING;
      }
      break;
    case STATUE_RESULT_BIG_SHOWING:
      if (++m_hold >= HOLD_TICKS) state() = STATUE_RESULT_SCALE_SMALL;
      break;
    case STATUE_RESULT_SCALE_SMALL:
      m_scale += (1 - m_scale) / APPROACH;
      m_pictureX = std::trunc(m_pictureX + (centreX - m_pictureX) / APPROACH);
      m_pictureY = std::trunc(m_pictureY + (centreY - m_pictureY) / APPROACH);
      // A wider margin than on the way up: the scale is within 0.1 of 1 after 9 ticks, and
      // finishSpin() sets the exact end values.
      if (m_scale - 0.1 <= 1) finishSpin();
      break;
    default:
      break;
  }
}

// The wheel is idle and its buttons work again before the callback runs, because the callback may
// ask for the next prayer at once.
void Clifford::finishSpin() {
  m_scale = 1;
  m_pictureX = m_centre->x();
  m_pictureY = m_centre->y();
  showPrize(*m_centre, m_slots[m_winner]);
  if (m_picture) {
    _spriteInstance->removeChild(m_picture);
    m_picture.reset();
  }
  state() = STATUE_READY;
  setPrayButtons(true);
  // A copy: the callback may release this layout.
  if (const std::function<void()> callback = onPlayCom) callback();
}

void Clifford::draw() {
  switch (state()) {
    case STATUE_READY:
    case STATUE_PLAYING: {
      // A slot is lit when the pointer enters it, not while it rests there. Above 36 degrees per
      // tick the pointer can jump over slots, and those stay dark.
      if (const int pointed = m_motion.slot(); pointed != m_pointed) {
        m_pointed = pointed;
        m_slots[pointed].strength = MaxItemFilterStrength;
        m_slots[pointed].box->lightClip()->setAlpha(1);
        m_lit.push_back(pointed);
      }
      for (const int lit : m_lit) {
        m_slots[lit].box->lightClip()->setAlpha(std::max(0.0, m_slots[lit].strength));
      }
      // Entries of the same slot share one strength, so duplicates leave the list together.
      std::erase_if(m_lit, [this](int lit) {
        if (m_slots[lit].strength > kDark) return false;
        m_slots[lit].box->lightClip()->setAlpha(0);
        return true;
      });
      break;
    }
    case STATUE_RESULT_FLASH:
      m_slots[m_winner].box->lightClip()->setAlpha(std::clamp(m_blink, 0.0, 1.0));
      break;
    case STATUE_RESULT_SCALE_BIG:
    case STATUE_RESULT_BIG_SHOWING:
    case STATUE_RESULT_SCALE_SMALL:
      // The winner's box is drawn into a bitmap once per spin, and the later ticks move and scale
      // that copy. The size is at least 1 by 1, even for an empty box.
      if (!m_picture) {
        const ItemBox& winner = *m_slots[m_winner].box;
        auto bitmap = std::make_shared<platform::BitmapData>(
            std::max(1, static_cast<int>(winner.width())),
            std::max(1, static_cast<int>(winner.height())), true, 0);
        platform::drawToBitmap(*bitmap, *winner.content());
        m_picture = std::make_shared<platform::Bitmap>(bitmap);
        _spriteInstance->addChild(m_picture);
      }
      m_picture->setX(m_pictureX);
      m_picture->setY(m_pictureY);
      m_picture->setScaleX(m_scale);
      m_picture->setScaleY(m_scale);
      break;
    default:
      break;
  }
}

// Tips are removed while the boxes still exist, and the base is cleared last because the picture
// is taken off its sprite. Missing boxes are skipped, so a second call finds nothing left to
// release in them.
void Clifford::clear() {
  if (m_timer) m_timer->stop();
  // A spin goes with its layout: the next one starts idle.
  state() = STATUE_READY;
  m_listeners.clear();
  if (m_picture && _spriteInstance) _spriteInstance->removeChild(m_picture);
  m_picture.reset();
  for (Slot& slot : m_slots) {
    if (!slot.box) continue;
    if (m_tip) m_tip->removeTarget(slot.box->content());
    slot.box->clear();
    slot = {};
  }
  if (m_centre) {
    if (m_tip) m_tip->removeTarget(m_centre->content());
    m_centre->clear();
    m_centre.reset();
  }
  m_tabs.clear();
  onclose = nullptr;
  onClifford = nullptr;
  onAutoClifford = nullptr;
  onCancelAuto = nullptr;
  onPlayCom = nullptr;
  baseClear();
}

}  // namespace familywar
