/*
 * Draws the bracket window and turns clicks in it into callbacks. configBaseUI readies the pair
 * clips and the champion clip, then builds the frame with its viewport; updateLineList later fills
 * one round per call and setWinner the champion clip. A click on a pair reports the pair that
 * updateLineList last stored in its PairClip. The listeners of a running drag have a scope of
 * their own, so that ending the drag leaves the lasting ones alone.
 */
#include "familywar/FamilyWarBetting.h"

#include <cmath>

#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "familywar/BettingRecord.h"
#include "familywar/FamilyLogo.h"
#include "familywar/FamilyWarBettingLang.h"
#include "familywar/FamilyWarRule.h"
#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/ScrollRect.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

// Round r's not-yet-shown state text, r from 1.
std::string (*const kOpenTexts[FamilyWarBetting::ROUNDS])() = {
    &FamilyWarBettingLang::OPEN16, &FamilyWarBettingLang::OPEN8, &FamilyWarBettingLang::OPEN4,
    &FamilyWarBettingLang::OPEN2, &FamilyWarBettingLang::OPEN1};

// The final's state text by its stage.
std::string finalState(int stage) {
  // A stage outside the three named ones, such as a final that has not begun, falls back to the
  // text the clip started with.
  switch (stage) {
    case RoundStage::DECIDED:
      return FamilyWarBettingLang::WAR_OVER();
    case RoundStage::FOUGHT:
      return FamilyWarBettingLang::CURRENT_WAR();
    case RoundStage::BETTING:
      return FamilyWarBettingLang::CURRENT_OPEN();
    default:
      return FamilyWarBettingLang::OPEN1();
  }
}

// The count halves with each round: 16 for round 1, 16 >> 2 = 4 for round 3 and 1 for round 5. It
// is also part of the clip names, so round 3 uses line4_1 to line4_4.
int pairsOf(int round) { return 16 >> (round - 1); }

void removePart(platform::DisplayObjectContainer& clip, const char* name) {
  clip.removeChild(ui::requirePart(clip, name));
}

// Runs a copy: the callback may release this layout.
void run(const std::function<void()>& callback) {
  if (const auto copy = callback) copy();
}

}  // namespace

FamilyWarBetting::FamilyWarBetting() { setSpriteInstance("FamilyWarBetting", ASSET); }

FamilyWarBetting::~FamilyWarBetting() { clear(); }

platform::DisplayObjectContainerPtr FamilyWarBetting::content() const { return m_frame; }

void FamilyWarBetting::configBaseUI() {
  ui::requirePart(*this, "close")->setVisible(false);
  for (int round = 1; round <= ROUNDS; ++round) {
    auto& pairs = m_rounds[static_cast<std::size_t>(round - 1)];
    // Sized before the first setUpPair call and not again: the click listeners keep references to
    // these elements, and a later resize could move them and leave the references dangling.
    pairs.resize(static_cast<std::size_t>(pairsOf(round)));
    for (int number = 1; number <= pairsOf(round); ++number) {
      setUpPair(round, number, pairs[static_cast<std::size_t>(number - 1)]);
    }
  }
  const auto winner = ui::requirePart<platform::DisplayObjectContainer>(*this, "winner");
  ui::requirePart(*winner, "MCTitle")->setVisible(false);
  ui::requirePart(*winner, "TFWinner")->setVisible(false);
  ui::requirePart(*winner, "MCLong");
  ui::requirePart<platform::DisplayObjectContainer>(*winner, "MCHead");
  buildFrame();
}

void FamilyWarBetting::setUpPair(int round, int number, PairClip& pair) {
  const std::string name = "line" + std::to_string(pairsOf(round)) + "_" + std::to_string(number);
  pair.clip = ui::requirePart<platform::DisplayObjectContainer>(*this, name);
  platform::DisplayObjectContainer& clip = *pair.clip;
  if (round == 1) {
    pair.tfa = ui::requirePart<platform::TextField>(clip, "TFA");
    pair.tfb = ui::requirePart<platform::TextField>(clip, "TFB");
    pair.tfa->setText("");
    pair.tfb->setText("");
  } else {
    // Later rounds show no names; their lines tell who went on.
    for (const char* part : {"TFA", "TFB", "guessA", "guessB"}) removePart(clip, part);
  }
  pair.state = ui::requirePart<platform::TextField>(clip, "TFState");
  pair.state->setText(kOpenTexts[round - 1]());
  pair.guess = ui::requirePart(clip, "guess");
  pair.otherView = ui::requirePart(clip, "otherView");
  pair.lineA = ui::requirePart(clip, "lineA");
  pair.lineB = ui::requirePart(clip, "lineB");
  const auto selfView = ui::requirePart(clip, "selfView");
  for (const auto& hidden : {pair.guess, selfView, pair.otherView, pair.lineA, pair.lineB}) {
    hidden->setVisible(false);
  }
  // The flag tells the owner which kind of button was pressed: 0 for guess, 1 for either view
  // button. The listener reads the pair at click time, so it need not be set anew when the round
  // is refreshed.
  m_listeners.listen(*pair.guess, platform::MouseEvent::CLICK,
                     [this, &pair, round](platform::Event&) { onPairButton(pair, round, 0); });
  for (const auto& view : {selfView, pair.otherView}) {
    m_listeners.listen(*view, platform::MouseEvent::CLICK,
                       [this, &pair, round](platform::Event&) { onPairButton(pair, round, 1); });
  }
}

void FamilyWarBetting::onPairButton(const PairClip& pair, int round, int flag) {
  // A clip that has not been given a pair yet has no first family, and its click is ignored. A bye
  // goes out with GUID_INVALID as the second family.
  if (!pair.info.a) return;
  const std::string a = pair.info.a->guid;
  const std::string b = pair.info.b ? pair.info.b->guid : core::DataUtils::GUID_INVALID;
  // The callback is copied before the call, as in run, and the GUIDs are copies too, so they stay
  // valid if the callback releases this layout.
  if (const auto view = m_onView) view(a, b, flag, round);
}

void FamilyWarBetting::buildFrame() {
  m_frame = std::dynamic_pointer_cast<platform::Sprite>(
      core::View::getInstance().getAssetsObject(ASSET, "Win"));
  if (!m_frame) throw std::logic_error("Win is no sprite class");
  m_frame->setScaleX(launcher::Config::MapScaleX());
  m_frame->setScaleY(launcher::Config::MapScaleY());
  const auto mask = ui::requirePart(*m_frame, "_mask");
  // The mask part gives both the content's position and the viewport's size, so changing it in the
  // asset moves or resizes the visible area as well.
  Instance()->setX(mask->x());
  Instance()->setY(mask->y());
  m_frame->addChild(Instance());
  m_viewport =
      std::make_unique<platform::ScrollRect>(*m_frame, Instance(), mask->width(), mask->height());
  m_listeners.listen(*m_frame, platform::Event::CLOSE, [this](platform::Event& event) {
    // The event is stopped first because the callback may release this layout; nothing here may
    // touch a member after run.
    event.stopImmediatePropagation();
    run(m_onClose);
  });
  m_listeners.listen(*ui::requirePart(*m_frame, "_rule"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { showRules(); });
  m_listeners.listen(*ui::requirePart(*m_frame, "_record"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { run(m_onViewRecord); });
  m_listeners.listen(*Instance(), platform::MouseEvent::MOUSE_DOWN,
                     [this](platform::Event&) { startDrag(); });
}

void FamilyWarBetting::startDrag() {
  platform::Stage* stage = m_frame->stage();
  if (!stage) return;
  m_dragFrom = {m_frame->mouseX(), m_frame->mouseY()};
  m_offsetFrom = m_viewport->offset();
  // A second press without a mouse-up in between starts the drag afresh instead of doubling its
  // listeners. They sit on the stage, so the drag also follows the pointer outside the content.
  m_dragListeners.clear();
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_MOVE,
                         [this](platform::Event&) { drag(); });
  m_dragListeners.listen(*stage, platform::MouseEvent::MOUSE_UP,
                         [this](platform::Event&) { stopDrag(); });
}

void FamilyWarBetting::drag() {
  const platform::Point travel = platform::Point{m_frame->mouseX(), m_frame->mouseY()} - m_dragFrom;
  // The content moves at twice the pointer's travel. From an offset of 100, a pointer 30 to the
  // right gives 100 - 2 * 30 = 40. Travel is measured from where the drag began, not from the last
  // move, so the rounding to whole numbers does not add up.
  m_viewport->setOffset(
      {std::trunc(m_offsetFrom.x - 2 * travel.x), std::trunc(m_offsetFrom.y - 2 * travel.y)});
}

void FamilyWarBetting::stopDrag() { m_dragListeners.clear(); }

void FamilyWarBetting::centre(platform::DisplayObject& panel) const {
  // The panel becomes a child of the scaled frame and is placed in the frame's own units, so the
  // map scale is divided out first. A frame 1200 wide at scale 1.5 counts as 800, and a panel 300
  // wide then gets x = (800 - 300) >> 1 = 250.
  const auto frameWidth = static_cast<int>(m_frame->width() / launcher::Config::MapScaleX());
  const auto frameHeight = static_cast<int>(m_frame->height() / launcher::Config::MapScaleY());
  panel.setX((frameWidth - static_cast<int>(panel.width())) >> 1);
  panel.setY((frameHeight - static_cast<int>(panel.height())) >> 1);
}

void FamilyWarBetting::showRules() {
  // Built and centred at the first call; later calls add the same panel again.
  if (!m_rule) {
    m_rule = std::make_shared<FamilyWarRule>();
    centre(*m_rule->Instance());
  }
  m_frame->addChild(m_rule->Instance());
}

void FamilyWarBetting::updateBettingRecord(const std::string& html) {
  if (!m_record) {
    m_record = std::make_shared<BettingRecord>();
    centre(*m_record->Instance());
  }
  // Set on each call, since the panel is kept and would otherwise still hold the previous record.
  m_record->setText(html);
  m_frame->addChild(m_record->Instance());
}

void FamilyWarBetting::updateLineList(int round, const BracketRound& pairs, int stage) {
  if (round < 1 || round > ROUNDS) return;
  const auto index = static_cast<std::size_t>(round - 1);
  const bool final = round == ROUNDS;
  for (std::size_t n = 0; n < m_rounds[index].size(); ++n) {
    PairClip& clip = m_rounds[index][n];
    clip.state->setText("");
    // The round may hold fewer pairs than there are clips. A clip without a pair loses both
    // buttons and its state text, except in the final, which still names its stage.
    if (n >= pairs.size() || !pairs[n].a) {
      clip.guess->setVisible(false);
      clip.otherView->setVisible(false);
      if (final) clip.state->setText(finalState(stage));
      continue;
    }
    // Copies the pair, but its entries stay the model's own, so the pointers rely on the model
    // keeping those entries alive.
    clip.info = pairs[n];
    const BracketEntry& a = *clip.info.a;
    const bool betting = a.pass[index] == RoundStage::BETTING;
    // With a pair of two families exactly one of the two buttons shows: guess while betting is
    // open and no bet is placed, otherView in every other case. A bye hides both again below.
    clip.guess->setVisible(betting && !a.hasGuess);
    clip.otherView->setVisible(!betting || a.hasGuess);
    if (clip.tfa) clip.tfa->setText(a.name);
    if (!clip.info.b) {
      clip.lineA->setVisible(true);
      clip.lineB->setVisible(false);  // no line left over from the pair shown before
      clip.guess->setVisible(false);
      clip.otherView->setVisible(false);
      clip.state->setText(FamilyWarBettingLang::DIRECT_SUCCESS());
      if (clip.tfb) clip.tfb->setText("");
    } else {
      if (clip.tfb) clip.tfb->setText(clip.info.b->name);
      const int threshold = round - 1;
      // step counts the rounds won, so a line shows once its family has won this round. In round 2
      // the threshold is 1: a family with step 1 has only reached the round, one with step 2 has
      // won it.
      clip.lineA->setVisible(a.step > threshold);
      clip.lineB->setVisible(clip.info.b->step > threshold);
    }
    // Comes last so that in the final the stage text replaces the bye text set above.
    if (final) clip.state->setText(finalState(stage));
  }
}

void FamilyWarBetting::setWinner(const BracketEntry* winner) {
  // Without a winner the champion clip is left as it stands.
  if (!winner) return;
  const auto panel = ui::requirePart<platform::DisplayObjectContainer>(*this, "winner");
  ui::requirePart(*panel, "MCTitle")->setVisible(true);
  const auto name = ui::requirePart<platform::TextField>(*panel, "TFWinner");
  name->setVisible(true);
  name->setText(winner->name);
  ui::requirePart(*panel, "MCLong")->setVisible(false);
  ui::holdPicture(*ui::requirePart<platform::DisplayObjectContainer>(*panel, "MCHead"),
                  familyLogo(winner->icon));
}

void FamilyWarBetting::clear() {
  // The listeners capture this and the drag uses the viewport, so both scopes are emptied before
  // the viewport goes. The rule and record panels are taken off their parent before the pointers
  // to them are dropped.
  m_dragListeners.clear();
  m_listeners.clear();
  m_onClose = nullptr;
  m_onView = nullptr;
  m_onViewRecord = nullptr;
  m_viewport.reset();
  for (const auto& panel :
       {m_rule ? m_rule->Instance() : nullptr, m_record ? m_record->Instance() : nullptr}) {
    if (panel && panel->parent()) panel->parent()->removeChild(panel);
  }
  m_rule.reset();
  m_record.reset();
  if (m_frame && m_frame->parent()) m_frame->parent()->removeChild(m_frame);
  baseClear();
}

}  // namespace familywar
