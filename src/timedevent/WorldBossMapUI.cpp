/*
 * Drives the boss panel by looking its parts up by instance name: configBaseUI wires them, and the
 * setters write HTML, clip frames and visibility straight into them. The life bar is worked out
 * from a current and a full life kept here, so liftMax has to run before lift for the bar to use
 * the new scale. The revive countdown compares a target moment with the loop's clock on a
 * repeating timer and hides its panel once the moment has passed. The destructor runs clear too,
 * so it has to cope with a panel that was cleared before.
 */
#include "timedevent/WorldBossMapUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/mvc/window/View.h"
#include "mission/MapLang.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "scene/MapStatic.h"
#include "timedevent/BossInfoLang.h"
#include "timedevent/MCBossKill.h"
#include "ui/Label.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace timedevent {

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;

// Ranks one to three take these in order; from the fourth row on kOtherColour is used.
constexpr const char* kRankColours[] = {"#FFCC33", "#0099FF", "#009900"};
constexpr const char* kOtherColour = "#FFFFFF";
constexpr int kMargin = 5;
constexpr int kRankGap = 25;

platform::Loop& loop() { return core::View::getInstance().stage()->loop(); }

std::string rowText(const HurtRow& row, bool own) {
  const std::string hurt = std::to_string(row.hurt);
  return own ? BossInfoLang::BossHurt2(hurt, row.rate, row.money)
             : BossInfoLang::BossHurt1(hurt, row.rate, row.money);
}

}  // namespace

WorldBossMapUI::WorldBossMapUI() { setSpriteInstance("WorldBossMapUI", ASSET); }

WorldBossMapUI::~WorldBossMapUI() { clear(); }

void WorldBossMapUI::configBaseUI() {
  const auto head = ui::requirePart<DisplayObjectContainer>(*this, "_MCHead");
  ui::requirePart<platform::TextField>(*head, "TFName");
  ui::requirePart<MovieClip>(*head, "MCLift");
  ui::requirePart<platform::TextField>(*head, "TFHealth");
  // The clips stand still on their first frame until the scene view sets them.
  for (const auto& clip :
       {ui::requirePart<MovieClip>(*head, "MCLift"), ui::requirePart<MovieClip>(*this, "_MCHead"),
        ui::requirePart<MovieClip>(*this, "_btnRank"), btnAutoJoin()}) {
    // Frame 1 is the lowest bar frame for the life clip, the closed state for the rank toggle and
    // the off state for the auto-fight button.
    clip->gotoAndStop(1);
  }
  // Both switches are needed: this one covers the head itself, the next one the parts inside it.
  head->setMouseEnabled(false);
  head->setMouseChildren(false);
  ui::requirePart<platform::TextField>(*this, "_TFGuWu")->setMouseEnabled(false);
  ui::requirePart<DisplayObject>(*this, "_killtip")->setVisible(false);

  m_rank = std::make_shared<MCBossKill>();
  ui::placeInstead(*this, "_MCRank", m_rank->content());
  m_scroll = ui::ScrollBar::create();
  m_scroll->setShowWidth(RANK_WIDTH);
  m_scroll->setShowHeight(RANK_HEIGHT);
  m_scroll->setVisibleScrollbar(false);
  m_scroll->setVisible(false);
  Instance()->addChild(m_scroll);
  // Must follow the creation of m_rank, which reset uses without a check.
  reset();

  const auto fuhuo = ui::requirePart<DisplayObjectContainer>(*this, "_mcFuHuo");
  fuhuo->setVisible(false);
  // Hidden to match the toggle's first frame. toggleRank works out the next state from that frame
  // alone, so the two have to start in step.
  m_rank->content()->setVisible(false);
  m_listeners.listen(*Instance(), platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { reposition(); });
  m_listeners.listen(*ui::requirePart(*fuhuo, "_btn"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // Calls a local copy, so the function stays alive even if it replaces
                       // m_onFuHuo while running. An unset callback makes the click do nothing.
                       if (const auto revive = m_onFuHuo) revive();
                     });
  m_listeners.listen(*ui::requirePart(*this, "_btnRank"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) { toggleRank(); });
}

platform::DisplayObjectPtr WorldBossMapUI::btnExp() const {
  return ui::requirePart(*this, "_BtnExp");
}
platform::DisplayObjectPtr WorldBossMapUI::btnIngot() const {
  return ui::requirePart(*this, "_BtnIngot");
}
platform::DisplayObjectPtr WorldBossMapUI::btnReset() const {
  return ui::requirePart(*this, "_BtnReset");
}
platform::DisplayObjectPtr WorldBossMapUI::btnCancel() const {
  return ui::requirePart(*this, "_BtnOut");
}
platform::MovieClipPtr WorldBossMapUI::btnAutoJoin() const {
  return ui::requirePart<MovieClip>(*this, "_BtnAutoJoin");
}
platform::DisplayObjectPtr WorldBossMapUI::mcAutoWar() const {
  return ui::requirePart(*this, "_MCAutoWar");
}

void WorldBossMapUI::toggleRank() {
  const auto toggle = ui::requirePart<MovieClip>(*this, "_btnRank");
  // Frame 1 means closed, so a click there opens the list and moves on to frame 2.
  const bool open = toggle->currentFrame() == 1;
  toggle->gotoAndStop(open ? 2 : 1);
  m_rank->content()->setVisible(open);
  m_scroll->setVisible(open);
}

bool WorldBossMapUI::rankOpen() const { return m_rank->content()->visible(); }

// Touches only the ranking, the two text lines and the kill tip. The life values and the revive
// panel keep their state.
void WorldBossMapUI::reset() {
  m_rank->reset();
  timeString("");
  guwuString("");
  ui::requirePart(*this, "_killtip")->setVisible(false);
}

// The text goes in as markup without escaping, so callers escape boss and player names beforehand.
void WorldBossMapUI::setHtml(const DisplayObjectContainer& parent, const std::string& field,
                             const std::string& html) {
  ui::requirePart<platform::TextField>(parent, field)->setHtmlText(html);
}

void WorldBossMapUI::msgString(const std::string& html) {
  setHtml(*ui::requirePart<DisplayObjectContainer>(*this, "_MCTFMSG"), "_TFMSG", html);
}
void WorldBossMapUI::timeString(const std::string& html) { setHtml(*Instance(), "_TFTime", html); }
void WorldBossMapUI::guwuString(const std::string& html) { setHtml(*Instance(), "_TFGuWu", html); }

void WorldBossMapUI::bossName(const std::string& html) {
  setHtml(*ui::requirePart<DisplayObjectContainer>(*this, "_MCHead"), "TFName", html);
}

void WorldBossMapUI::bossFrame(int frame) {
  ui::requirePart<MovieClip>(*this, "_MCHead")->gotoAndStop(frame);
}

// The floor of 1 keeps barFrame from dividing by zero. The bar and its text change only at the
// next lift.
void WorldBossMapUI::liftMax(int lifeMax) { m_lifeMax = std::max(lifeMax, 1); }

int WorldBossMapUI::barFrame() const {
  // In 64 bits: life × 200 passes the int range for a boss of some ten million points.
  const std::int64_t frame = std::int64_t{m_life} * (BAR_FRAMES - 1) / m_lifeMax + 1;
  return static_cast<int>(std::clamp<std::int64_t>(frame, 1, BAR_FRAMES));
}

void WorldBossMapUI::lift(int life) {
  m_life = std::max(life, 0);
  const auto head = ui::requirePart<DisplayObjectContainer>(*this, "_MCHead");
  ui::requirePart<MovieClip>(*head, "MCLift")->gotoAndStop(barFrame());
  ui::requirePart<platform::TextField>(*head, "TFHealth")
      ->setText(std::to_string(m_life) + "/" + std::to_string(m_lifeMax));
}

void WorldBossMapUI::killmoney(int money) {
  const auto tip = ui::requirePart<DisplayObjectContainer>(*this, "_killtip");
  tip->setVisible(true);
  const double tenThousands = money / 10000.0;
  std::string text = std::to_string(money);
  // Exactly 10000 stays "10000", since the test is strict. 20000 becomes "2W" and 12345 becomes
  // "1.2345W", as %g drops trailing zeros.
  if (tenThousands > 1) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.10gW", tenThousands);
    text = shown;
  }
  ui::requirePart<ui::Label>(*tip, "_money")->setText(text);
}

// The first row is the viewer's own and takes no rank number; the others are ranked in the order
// given, without sorting. No rows, or an own damage of 0, gives the "no damage" text.
void WorldBossMapUI::killRank(std::vector<HurtRow> rows) {
  std::string html = "<font color='#00FF00'>";
  const bool hasOwn = !rows.empty() && rows.front().hurt > 0;
  html += hasOwn ? rowText(rows.front(), true) : BossInfoLang::BossUnHurt();
  html += "</font><br/>";
  // The empty case is tested first because size() - 1 would wrap to a huge unsigned number. Twelve
  // rows leave eleven others, of which ten are shown.
  const std::size_t shown = std::min<std::size_t>(rows.empty() ? 0 : rows.size() - 1, RANK_ROWS);
  for (std::size_t i = 0; i < shown; ++i) {
    const HurtRow& row = rows[i + 1];
    const char* colour = i < std::size(kRankColours) ? kRankColours[i] : kOtherColour;
    html += std::string("<font color='") + colour + "'>" + std::to_string(i + 1) + ". " +
            platform::escapeHtml(row.name) + " " + rowText(row, false) + "</font><br/>";
  }
  m_rank->html(html);
  m_scroll->setTarget(m_rank->content());
}

// Hiding also stops the countdown, but showing does not start it: fuHuoLeftTime does that.
void WorldBossMapUI::visibleMcFuHuo(bool visible) {
  ui::requirePart(*this, "_mcFuHuo")->setVisible(visible);
  if (!visible && m_timer) m_timer->stop();
}

bool WorldBossMapUI::counting() const { return m_timer && m_timer->running(); }

// The moment is a point on the loop's clock in milliseconds, not a duration. One that has already
// passed starts no countdown.
void WorldBossMapUI::fuHuoLeftTime(std::int64_t moment) {
  m_fuhuoMoment = moment;
  if (moment <= loop().getTimer()) return;
  if (!m_timer) {
    m_timer = std::make_unique<platform::Timer>(loop(), TICK_MS);
    m_timerListeners.listen(*m_timer, platform::Timer::TIMER,
                            [this](platform::Event&) { updateFuHuo(); });
  }
  m_timer->start();
  // Writes the text at once instead of leaving it stale until the first tick.
  updateFuHuo();
}

void WorldBossMapUI::updateFuHuo() {
  const std::int64_t left = m_fuhuoMoment - loop().getTimer();
  const auto fuhuo = ui::requirePart<DisplayObjectContainer>(*this, "_mcFuHuo");
  if (left <= 0) {
    if (m_timer) m_timer->stop();
    fuhuo->setVisible(false);
    return;
  }
  // Rounded to the nearest second: 1500 ms shows 2, 1499 ms shows 1, and the last 499 ms show 0
  // before the panel hides.
  const auto seconds = static_cast<long long>(std::llround(static_cast<double>(left) / 1000));
  ui::requirePart<platform::TextField>(*fuhuo, "_txt")
      ->setText(std::to_string(seconds) + mission::MapLang::Resurrection());
}

void WorldBossMapUI::reposition() {
  const int stageW = scene::MapStatic::stageW();
  const int stageH = scene::MapStatic::stageH();
  const auto head = ui::requirePart(*this, "_MCHead");
  // Each half is cut to a whole number, so the head lands on a whole pixel: a stage of 1001 and a
  // head of 301 give 500 - 150 = 350. The text lines below hang from this x, so the head is placed
  // first.
  head->setX(stageW / 2 - static_cast<int>(head->width()) / 2);
  for (const char* name : {"_TFTime", "_TFGuWu"})
    ui::requirePart(*this, name)->setX(head->x() + 50);
  mcAutoWar()->setX(head->x() + 111);
  const auto fuhuo = ui::requirePart(*this, "_mcFuHuo");
  fuhuo->setX(stageW / 2 - static_cast<int>(fuhuo->width()) / 2);
  fuhuo->setY(stageH / 2 - static_cast<int>(fuhuo->height()) / 2);
  for (const char* name : {"_MCTFMSG", "_BtnOut", "_btnRank"}) {
    const auto part = ui::requirePart(*this, name);
    part->setX(stageW - part->width() - kMargin);
  }
  const auto out = btnCancel();
  const auto autoJoin = btnAutoJoin();
  // Measured from the leave button, which the loop above must already have moved.
  autoJoin->setX(out->x() - autoJoin->width() - kMargin);
  // Uses the fixed list width, so the place does not shift with the text shown: a toggle at x 900
  // puts the list at 900 - 318 - 25 = 557.
  m_rank->content()->setX(ui::requirePart(*this, "_btnRank")->x() - RANK_WIDTH - kRankGap);
  const auto tip = ui::requirePart(*this, "_killtip");
  tip->setX(stageW / 2 - static_cast<int>(tip->width()) / 2);
}

void WorldBossMapUI::clear() {
  // Without an instance there is nothing to undo. The parts below are tested as well, since the
  // timer exists only after a first countdown.
  if (!Instance()) return;
  if (m_scroll) m_scroll->setTarget(nullptr);
  m_timerListeners.clear();
  if (m_timer) m_timer->stop();
  m_listeners.clear();
  baseClear();
  Instance()->removeChildren();
}

}  // namespace timedevent
