/*
 * Presents a mission's result as a sequence driven by the enter-frame event. configBaseUI first
 * creates the number clips and finds the other parts; update then stores a record and restarts the
 * sequence, which playFrame carries forward until the leave button shows. Both ways of closing
 * meet in closeHandler, which runs the owner's callback and resets the window.
 */
#include "mission/reward/MissionReward.h"

#include <string>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/utils/LangManager.h"
#include "mission/MissionType.h"
#include "mission/reward/MCMarkNum.h"
#include "mission/reward/PlaceholderSlot.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace mission {
namespace {

// The prestige caption of the reward line.
constexpr int kPrestigeText = 11;

}  // namespace

MissionReward::MissionReward() { setSpriteInstance("MissionReward", ASSET); }

MissionReward::~MissionReward() = default;

platform::DisplayObjectContainerPtr MissionReward::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void MissionReward::configBaseUI() {
  TitleWindow::configBaseUI();
  m_score = replacePlaceholder("_AllScore1");
  m_limit = replacePlaceholder("_AllScore2");
  m_star = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_star"));
  if (m_star) m_star->gotoAndStop(1);
  m_reward = std::dynamic_pointer_cast<platform::TextField>(getChild("_reward"));
  if (m_reward) {
    m_reward->setText("");
    m_reward->setMouseEnabled(false);
  }
  m_quit = getChild("_quit");
  if (m_quit) {
    // Stays hidden until playFrame has finished the sequence.
    m_quit->setVisible(false);
    m_listeners.listen(*m_quit, platform::MouseEvent::CLICK,
                       [this](platform::Event& event) { closeHandler(event); });
  }
}

std::shared_ptr<MCMarkNum> MissionReward::replacePlaceholder(const char* name) {
  auto number = std::make_shared<MCMarkNum>();
  fillPlaceholder(*this, name, *number);
  return number;
}

// Needs configBaseUI to have run, since m_score and m_limit are used without a null check.
void MissionReward::update(const MissionData::Reward& record) {
  m_record = record;
  if (m_star) {
    // The grade clip ignores the description.
    m_star->gotoAndStop(record.level);
    // Starts the grade transparent; playFrame takes an alpha below 1 as a fade still to be done.
    m_star->setAlpha(0);
  }
  m_score->toScore(record.score);
  m_limit->Num(MissionType::MISSION_SCORE_LIMIT);
  // Drops the listener of an unfinished run, so a repeated update does not advance the roll-up
  // twice a frame.
  m_frames.clear();
  m_frames.listen(*_spriteInstance, platform::Event::ENTER_FRAME,
                  [this](platform::Event&) { playFrame(); });
}

void MissionReward::playFrame() {
  if (!m_record) return;
  if (!m_score->isOK()) {
    m_score->passPart();
    if (m_record->rep != 0 && m_reward) {
      m_reward->setText(core::LangManager::Text(kPrestigeText) + "+" +
                        std::to_string(m_record->rep));
    }
    // Returning here keeps the fade from starting before the score has reached its target.
    return;
  }
  // From 0, twelve steps of 0.08 reach only 0.96, so the fade takes about thirteen frames.
  if (m_star && m_star->alpha() < 1) {
    m_star->setAlpha(m_star->alpha() + STAR_FADE_STEP);
    return;
  }
  // The sequence is over, so the window stops listening to frames until the next update.
  m_frames.clear();
  if (m_quit) m_quit->setVisible(true);
}

void MissionReward::onCloseHandler(platform::Event& event) { closeHandler(event); }

void MissionReward::closeHandler(platform::Event& event) {
  event.stopImmediatePropagation();
  // The callback may release this layout's owner; it runs from a copy.
  if (const auto callback = m_onClose) callback();
  clear();
}

void MissionReward::clear() {
  if (m_quit) m_quit->setVisible(false);
  m_record.reset();
  if (m_reward) m_reward->setText("");
  m_frames.clear();
}

}  // namespace mission
