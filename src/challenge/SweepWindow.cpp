/*
 * Runs the parts of the sweep window that don't depend on its mode. configBaseUI() must come
 * first: it finds the parts, builds the log layer with its scroll bars and wires the buttons to
 * the callbacks set by the view. rebuildLog() then redraws the whole log from the model's rounds,
 * taking rows from a pool that clearMsg() refills, and puts the round marker below them. Link taps
 * in the rows end in showItemTip().
 */
#include "challenge/SweepWindow.h"

#include "challenge/SaoDangItem.h"
#include "challenge/SaoDangLang.h"
#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "formation/dantiao/CentreWindow.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/ClickItem.h"
#include "ui/ScrollBar.h"
#include "ui/SymbolParts.h"

namespace challenge {

namespace {

// The marker's idle frame, and the first of the frames it loops while shown.
constexpr int MARKER_IDLE_FRAME = 1;
constexpr int MARKER_PLAY_FRAME = 2;

}  // namespace

SweepWindow::SweepWindow(std::string assetName) : m_assetName(std::move(assetName)) {}

SweepWindow::~SweepWindow() = default;

platform::DisplayObjectContainerPtr SweepWindow::content() const {
  // The wrapper is made once and kept, so the layer and reposition() act on the same object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void SweepWindow::configBaseUI() {
  TitleWindow::configBaseUI();
  m_btnStart = ui::requirePart(*this, "_BtnStart");
  m_btnClose = ui::requirePart(*this, "_BtnClose");
  m_btnCancel = ui::requirePart(*this, "_BtnCancel");
  m_txtTip = ui::requirePart(*this, "_TxtTip");
  m_checkBox = ui::requirePart<ui::ClickItem>(*this, "_CheckBox");
  m_list = ui::requirePart<platform::DisplayObjectContainer>(*this, "_McMonster");
  m_listText = ui::requirePart<platform::TextField>(*m_list, "_TxtMonster");
  m_listText->setWordWrap(true);
  m_listText->setMultiline(true);
  m_listText->setAutoSize(platform::TextFieldAutoSize::Left);

  // The area part only marks a place: its position and size are read before it is removed, then
  // handed to the log layer and its bar.
  const auto area = ui::requirePart(*this, "_mcArea");
  m_logPlace = {area->x(), area->y()};
  const double areaWidth = area->width();
  const double areaHeight = area->height();
  _spriteInstance->removeChild(area);
  m_logLayer = std::make_shared<platform::Sprite>();
  m_logLayer->setX(m_logPlace.x);
  m_logLayer->setY(m_logPlace.y);
  _spriteInstance->addChild(m_logLayer);
  m_logBar = ui::ScrollBar::create();
  m_logBar->setShowWidth(areaWidth);
  m_logBar->setShowHeight(areaHeight);
  m_logBar->setVisibleScrollbar(false);
  m_listBar = ui::ScrollBar::create();
  m_listBar->setShowWidth(m_list->width());
  m_listBar->setShowHeight(m_list->height());
  m_listBar->setVisibleScrollbar(false);

  m_marker = std::dynamic_pointer_cast<platform::MovieClip>(
      core::View::getInstance().getAssetsObject(m_assetName, "McFighting"));
  if (!m_marker) throw std::logic_error("symbol McFighting is missing");
  m_markerText = ui::requirePart<platform::TextField>(*m_marker, "_Txt");
  m_marker->gotoAndStop(MARKER_IDLE_FRAME);
  const int last = m_marker->totalFrames();
  // The script on the last frame sends the clip back to frame 2: with 10 frames it plays 2 to 10
  // over and over and never returns to idle frame 1. A clip of 2 frames or fewer has nothing to
  // loop. The weak pointer keeps the clip from owning itself through its own script.
  m_marker->addFrameScript(last, [clip = std::weak_ptr<platform::MovieClip>(m_marker), last] {
    const auto marker = clip.lock();
    if (marker && last > MARKER_PLAY_FRAME) marker->gotoAndPlay(MARKER_PLAY_FRAME);
  });

  // The callbacks are read at tap time, so they can be set after this runs, and a tap with none
  // set does nothing.
  const auto onTap = [this](const char* name, std::function<void()> action) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [action = std::move(action)](platform::Event&) { action(); });
  };
  onTap("_BtnClose", [this] {
    if (const auto callback = m_onClose) callback();
  });
  onTap("_BtnCancel", [this] {
    if (const auto callback = m_onStop) callback();
  });
  onTap("_BtnGotoEquip", [this] {
    if (const auto callback = m_onGotoEquip) callback();
  });
  onTap("_BtnStart", [this] {
    // The choice is collected at the tap from the derived layout, so it reflects the controls as
    // they stand then.
    if (const auto callback = m_onStart) callback(choice());
  });
}

// The title window's own close ends in the same callback as _BtnClose, after the base class has
// done its part.
void SweepWindow::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback may close this window.
  if (const auto callback = m_onClose) callback();
}

// Only the maximum stage size counts for centring; the minimum size and the clip are ignored.
void SweepWindow::reposition(int, int, int maxWidth, int maxHeight, platform::Point) {
  formation::dantiao::centreWindow(*content(), maxWidth, maxHeight);
}

// Rows go to the pool for reuse instead of being destroyed. The layer returns to its marked place,
// undoing any shift since it was set up.
void SweepWindow::clearMsg() {
  for (const auto& row : m_rows) {
    m_logLayer->removeChild(row->content());
    m_pool.push_back(row);
  }
  m_rows.clear();
  removeMarker();
  m_logLayer->setX(m_logPlace.x);
  m_logLayer->setY(m_logPlace.y);
}

// Starts from an empty layer each time. If 2 rows were shown and the log now holds 3 rounds, both
// come back from the pool and one is made new.
void SweepWindow::rebuildLog(const SaoDangData::Log& log, int round) {
  clearMsg();
  for (const SaoDangData::RoundEntry& entry : log.rounds) {
    std::shared_ptr<SaoDangItem> row;
    if (!m_pool.empty()) {
      row = m_pool.back();
      m_pool.pop_back();
    } else {
      row = std::make_shared<SaoDangItem>(m_assetName);
      // Set only on new rows, as pooled ones keep theirs. The callback is tied to the window's
      // life and doesn't prolong it; the window owns the rows, so owning it back would form a
      // cycle.
      row->setOnTxtClick(platform::whileAlive(
          this, [](SweepWindow& self, const std::string& link) { self.showItemTip(link); }));
    }
    // The data goes in before the row joins the layer, because the next row's place is taken from
    // the layer's height. A reused row's old text is overwritten here.
    row->setData(entry);
    row->setX(0);
    row->setY(m_logLayer->height() + ITEM_GAP_Y);
    m_logLayer->addChild(row->content());
    m_rows.push_back(std::move(row));
  }
  placeMarker(round);
  m_logBar->setShowBottom(true);
  // The target is set last, when the rows and the marker are all in place.
  m_logBar->setTarget(m_logLayer);
}

// Rounds count from 0, so round 0 reads as 1. The layer's height must be taken while the marker is
// off it, or the marker would be counted too; rebuildLog() ensures this through clearMsg().
void SweepWindow::placeMarker(int round) {
  m_markerText->setText(core::Lang::sprintf(SaoDangLang::FightingCurr(), round + 1));
  m_marker->setX(MARKER_X);
  m_marker->setY(m_logLayer->height());
  m_logLayer->addChild(m_marker);
  m_marker->gotoAndPlay(MARKER_PLAY_FRAME);
}

// Works whether or not the marker is on show, which clearMsg() relies on at the first build.
// Stopping at the idle frame keeps it from playing on while hidden.
void SweepWindow::removeMarker() {
  if (m_marker->parent()) m_marker->parent()->removeChild(m_marker);
  m_marker->gotoAndStop(MARKER_IDLE_FRAME);
}

void SweepWindow::setList(const std::string& text) {
  m_listText->setText(text);
  // An empty text takes the list away from its scroll bar, leaving nothing to scroll.
  m_listBar->setTarget(text.empty() ? nullptr : m_list);
}

void SweepWindow::lockCheckBox(bool locked) { enable(m_checkBox, !locked); }

// A control that isn't interactive is still greyed; only the mouse part is skipped.
void SweepWindow::enable(const platform::DisplayObjectPtr& control, bool on) {
  if (const auto interactive = std::dynamic_pointer_cast<platform::InteractiveObject>(control)) {
    interactive->setMouseEnabled(on);
  }
  ui::setGreyed(*control, !on);
}

bool SweepWindow::autoSell() const { return m_checkBox->checked(); }

void SweepWindow::showItemTip(const std::string& link) {
  platform::Stage* stage = _spriteInstance->stage();
  // Off the stage there is no loop to run the tip on, and before setTip() no service to show it,
  // so the tap is dropped.
  if (stage == nullptr || m_tip == nullptr) return;
  m_itemTip.show(stage->loop(), *m_tip, link);
}

}  // namespace challenge
