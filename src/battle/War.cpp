/*
 * Runs one battle from scene to outcome. The launcher fills in the data through the setters, then
 * init() binds the pictures, builds the scene and creates a Battle, which starts after a delay
 * counted by the shared frame scheduler. The end arrives through battleFinish() or the view-result
 * button, and allFinish() picks the auto close or a panel. The panels lead either to replay(),
 * which swaps in a new Battle, or to leave(), which reports the outcome and clears the window.
 * Several slots are static, so clear() has to empty them.
 */
#include "battle/War.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>
#include <utility>
#include <variant>

#include "battle/Battle.h"
#include "battle/MonsterType.h"
#include "battle/WarData.h"
#include "battle/WarLang.h"
#include "battle/WarReport.h"
#include "battle/WarResources.h"
#include "battle/WarSportReport.h"
#include "battle/WarType.h"
#include "battle/display/CustomFrameClip.h"
#include "battle/role/BossBanShouRen.h"
#include "battle/role/BossHeiXueLong.h"
#include "battle/role/Role.h"
#include "character/PlayerController.h"
#include "character/VIPType.h"
#include "core/Engine.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "crafting/EquipView.h"
#include "fatecard/room/MingPaiRoomView.h"
#include "formation/DeployView.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "mission/ChooseMissionView.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/system/Clipboard.h"
#include "progress/QiShuView.h"
#include "shell/alert/IAlert.h"
#include "shell/tip/ITip.h"

namespace battle {

namespace {

// The lose panel's shortcuts: each opens a window of the game.
struct Shortcut {
  // Instance name looked up among the lose panel's children; a panel without that child gets no
  // shortcut.
  const char* button;
  std::shared_ptr<core::SubView> (*window)(core::View& view);
};
const Shortcut kShortcuts[] = {
    {"_btnDeploy",
     [](core::View& view) -> std::shared_ptr<core::SubView> { return view.deploy(); }},
    {"_btnStrengthen",
     [](core::View& view) -> std::shared_ptr<core::SubView> { return view.equip(); }},
    {"_btnMingPai",
     [](core::View& view) -> std::shared_ptr<core::SubView> { return view.mingpairoom(); }},
    {"_btnQishu", [](core::View& view) -> std::shared_ptr<core::SubView> { return view.qishu(); }},
};

// The unit's class without its namespace.
std::string classNameOf(const Role& unit) {
  int status = 0;
  // With null buffers __cxa_demangle allocates the text by malloc, so it is copied into `name` and
  // then released with free(). If demangling fails, the raw type name is used.
  // "battle::BossHeiXueLong" ends as "BossHeiXueLong".
  char* demangled = abi::__cxa_demangle(typeid(unit).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : typeid(unit).name();
  std::free(demangled);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

platform::DisplayObjectPtr childOf(const platform::DisplayObjectContainerPtr& parent,
                                   const char* name) {
  return parent ? parent->getChildByName(name) : nullptr;
}

void show(const platform::DisplayObjectPtr& child, bool on) {
  if (child) child->setVisible(on);
}

// Centres a panel in the design screen, rounded down.
void centre(platform::DisplayObject& panel) {
  // A panel 301 wide leaves 499, and integer division puts it at x = 249.
  panel.setX(static_cast<int>(War::WIDTH - panel.width()) / 2);
  panel.setY(static_cast<int>(War::HEIGHT - panel.height()) / 2);
}

// False while there is no controller or no player yet, so the button stays hidden by default.
bool canSkipReport() {
  auto* ctrl = core::Engine::ctrl();
  const auto player = ctrl != nullptr ? ctrl->playerCtrl() : nullptr;
  return player && character::VIPType::canIngoreWarReport(static_cast<int>(player->vipLevel()));
}

}  // namespace

War::War(platform::Loop& loop, platform::Clipboard& clipboard)
    : m_loop(loop), m_clipboard(clipboard) {
  // The hook is static and captures a bare `this`, so clear() must drop it before the window is
  // gone.
  Role::onTip() = [this](Role& unit, const std::string& text) {
    fail("有问题的{" + unit.originSign + ":" + classNameOf(unit) + ":" + text + "} 图片资源！");
  };
}

// clear() also runs from here, where shared_from_this() throws std::bad_weak_ptr; keep calls to it
// and to content() out of the teardown.
War::~War() { clear(); }

platform::DisplayObjectContainerPtr War::content() const {
  // In a const method shared_from_this() gives a pointer to const, hence the two casts. It throws
  // std::bad_weak_ptr if no shared_ptr owns the window.
  return std::const_pointer_cast<War>(std::static_pointer_cast<const War>(shared_from_this()));
}

void War::setBackground(platform::BitmapDataPtr picture) {
  // The window disposes the picture it replaces, so the caller must not go on using the old one.
  // init() is what puts the new bitmap on the display list, so set it before that.
  if (m_background && m_background->bitmapData()) m_background->bitmapData()->dispose();
  m_background = std::make_shared<platform::Bitmap>(std::move(picture));
}

void War::setWarResources(launcher::FilePtr library) {
  // Copied first, because the move into the static slot below leaves the parameter empty.
  m_library = library;
  WarResources::Lib() = std::move(library);
}

void War::setRoleBitmapDatas(std::shared_ptr<RoleBitmapDatas> table) {
  m_roleBitmapDatas = std::move(table);
}

const IBattleOwner::RoleBitmapDatas& War::roleBitmapDatas() const {
  // A static empty table lets the method return a reference even when the launcher gave none.
  static const RoleBitmapDatas none;
  return m_roleBitmapDatas ? *m_roleBitmapDatas : none;
}

bool War::bothPlayer() const { return !WarType::hasMonster(m_warType); }

// --- Start

void War::init() {
  // On failure initResource() has already shown the message and queued the losing outcome, so the
  // scene is left unbuilt.
  if (!initResource()) return;
  if (m_background) addChild(m_background);
  if (const auto up = WarResources::bitmapData(WarResources::EdgeUp())) {
    m_edgeUp = std::make_shared<platform::Bitmap>(up);
    m_edgeUp->setWidth(WIDTH);
    addChild(m_edgeUp);
  }
  if (const auto down = WarResources::bitmapData(WarResources::EdgeDown())) {
    m_edgeDown = std::make_shared<platform::Bitmap>(down);
    m_edgeDown->setWidth(WIDTH);
    m_edgeDown->setY(HEIGHT - m_edgeDown->height());
    addChild(m_edgeDown);
  }
  if (m_icon) {
    m_icon->setX((WIDTH - m_icon->width()) / 2);
    m_icon->setY(3);
    addChild(m_icon);
  }
  // Added before the stage and therefore beneath it; coverResultLayer() raises it when a panel
  // opens.
  m_resultLayer = std::make_shared<platform::Sprite>();
  addChild(m_resultLayer);
  initBattle();
  m_scheduler.start(*this);
  setScaleX(launcher::Config::MapScaleX());
  setScaleY(launcher::Config::MapScaleY());
  showResultButton(canSkipReport());
}

bool War::initResource() {
  // bind() returns the name of what is missing, and an empty string when everything was found.
  if (const std::string missing = WarResources::bind(); !missing.empty()) {
    fail(missing);
    return false;
  }
  m_effects = {{"Defense", WarResources::bitmapData(WarResources::DefenseBmd())}};
  // The large bosses draw from the frames the launcher loaded under their signs, or none.
  const std::pair<const char*, BossRole::FramesPtr& (*)()> bosses[] = {
      {MonsterType::BossBanShouRen, &BossBanShouRen::frames},
      {MonsterType::BossHeiXueLong, &BossHeiXueLong::frames}};
  for (const auto& [sign, frames] : bosses) {
    // The slot is static, so it is emptied first; otherwise a boss absent from this table could
    // draw from frames set for an earlier window. An entry holding another kind of picture data
    // also leaves it null.
    frames() = nullptr;
    if (!m_roleBitmapDatas) continue;
    const auto it = m_roleBitmapDatas->find(sign);
    if (it == m_roleBitmapDatas->end()) continue;
    if (const auto* loaded = std::get_if<BossFramesPtr>(&it->second)) frames() = *loaded;
  }
  return true;
}

// `depth` is the child index for the new stage. replay() passes the old stage's index to keep the
// layer order; -1 puts it on top.
void War::initBattle(int depth) {
  m_stageCount = 1;
  m_stage = std::make_shared<Battle>(*this, m_loop);
  if (depth >= 0 && depth <= numChildren()) {
    addChildAt(m_stage, depth);
  } else {
    addChild(m_stage);
  }
  m_stage->setMyScaleX(1);
  m_stage->setMyScaleY(1);
  // The report and the kind go in before init(), and init() comes before the placement, which
  // measures the stage.
  m_stage->setWarData(m_warData);
  m_stage->setWarType(m_warType);
  m_stage->init();
  const auto offset = m_warData ? m_warData->offset : std::array<int, 2>{0, 0};
  // A stage 700 wide with offset 10 lands at (800 - 700) / 2 - 10 = 40. One 300 high with no
  // vertical offset gets y = 480 - 300 - 60 = 120.
  m_stage->setX(((WIDTH - static_cast<int>(m_stage->width())) >> 1) - offset[0]);
  m_stage->setY(HEIGHT - m_stage->height() - STAGE_BOTTOM - offset[1]);
  // Held weakly, because replay() or clear() may drop this stage before the delay has run out; the
  // callback then does nothing.
  delay(START_DELAY, [stage = std::weak_ptr<Battle>(m_stage)] {
    if (const auto running = stage.lock()) running->start();
  });
}

void War::replay() {
  // Only the fill and the mouse are switched off. The layer's click listener stays, since
  // onContinueWar() may still have to handle the click that started this replay.
  uncoverResultLayer();
  // Lets allFinish() open a win or lose panel again for the new run.
  m_reportShown = false;
  m_scheduler.stop();
  int depth = -1;
  // Stopped before the old stage is taken apart, so that no frame callback works on it meanwhile.
  if (m_stage) {
    // Read before removeChild(), after which the stage has no index.
    depth = getChildIndex(m_stage);
    removeChild(m_stage);
    m_stage->stop();
    m_stage->clear();
  }
  m_scheduler.start(*this);
  initBattle(depth);
  showResultButton(false);
}

// --- Scheduler

void War::delay(int frames, Callback callback) { m_scheduler.delay(frames, std::move(callback)); }

void War::addFrameProcess(FrameScheduler::Key key, Callback callback) {
  m_scheduler.addFrameProcess(std::move(key), std::move(callback));
}

void War::removeFrameProcess(const FrameScheduler::Key& key) {
  m_scheduler.removeFrameProcess(key);
}

// --- The battle's end

void War::battleFinish(Battle& stage) {
  // With one stage the first call makes the count 1, which is not below 1, so the battle ends at
  // once. The count is then reset for the next run.
  if (++m_finishCount < m_stageCount) return;
  m_finishCount = 0;
  allFinish(stage.win());
}

void War::allFinish(bool win) {
  if (m_clearing) return;
  if (m_autoClose) {
    // The launcher closes this window from the callback: both stay alive for the call.
    const auto keep = shared_from_this();
    const auto onClose = m_onClose;
    if (onClose) onClose(win);
    return;
  }
  if (WarType::hasSportReport(m_warType)) {
    showSportReport(win);
    return;
  }
  // The view-result button and the battle's own end can both arrive here in one run; the second is
  // dropped until replay() resets the flag. The sport panel has its own guards.
  if (m_reportShown) return;
  m_reportShown = true;
  if (win) {
    warWin();
  } else {
    warLose();
  }
}

void War::fail(const std::string& message) {
  // A fault reported during teardown is ignored, since the outcome can no longer be delivered.
  if (m_clearing) return;
  m_scheduler.stop();
  confirm(message);
  // After the handler that found the fault: the stage may be on the stack.
  m_listeners.delay(
      m_loop, [this] { leave(false); }, 0);
}

void War::leave(bool win) {
  // A local copy, because clear() empties m_onClose and the launcher may call close() from inside
  // the callback.
  const auto onClose = m_onClose;
  if (onClose) onClose(win);
  clear();
}

// Hiding only detaches the button; the next showing makes a new instance with its own listener.
// Asking for a button that is already on display changes nothing.
void War::showResultButton(bool show) {
  if (!show) {
    if (m_resultButton && m_resultButton->parent()) removeChild(m_resultButton);
    return;
  }
  if (m_resultButton && m_resultButton->parent()) return;
  m_resultButton = WarResources::instance(WarResources::ViewResult());
  if (!m_resultButton) return;
  // A button 80 wide stands at x = 800 - 80 - 15 = 705.
  m_resultButton->setX(WIDTH - m_resultButton->width() - 15);
  m_resultButton->setY(HEIGHT - m_resultButton->height() - 10);
  addChild(m_resultButton);
  m_listeners.listen(*m_resultButton, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // Ends the run with the stage's result without waiting for the playback to finish.
    if (m_stage) allFinish(m_stage->win());
  });
}

void War::confirm(const std::string& text, Callback callback) {
  // Without an alert nothing is shown and the callback is not run, so no required step may depend
  // on it.
  if (m_alert == nullptr) return;
  m_alert->setYesLabel("确定");
  m_alert->show(text, 1, [callback = std::move(callback)](unsigned) {
    if (callback) callback();
  });
}

void War::copyReport() {
  m_clipboard.setText(m_reportUrl);
  if (m_onCopy) m_onCopy();
}

bool War::heroMission() const {
  // Reads the mission window's current type at the time of the call, not a value stored with the
  // report.
  return core::View::getInstance().chooseMission()->missionType == mission::ChooseMissionView::HERO;
}

// --- Win and lose panels

void War::coverResultLayer(const platform::DisplayObjectPtr& panel) {
  auto& fill = m_resultLayer->graphics();
  fill.clear();
  // A fully transparent fill over the whole design screen gives the layer an area to click on, so
  // a click beside the panel also counts as continuing.
  fill.beginFill(0x000000, 0);
  fill.drawRect(0, 0, WIDTH, HEIGHT);
  fill.endFill();
  m_resultLayer->addChild(panel);
  m_resultLayer->setMouseEnabled(true);
  // The stage was added after the layer, so the layer has to move to the top to be seen and
  // clicked.
  setChildIndex(m_resultLayer, numChildren() - 1);
  centre(*panel);
  // Drops a listener left from an earlier panel, so that one click runs onContinueWar() once.
  m_resultLayerClick.clear();
  m_resultLayerClick.listen(*m_resultLayer, platform::MouseEvent::CLICK,
                            [this](platform::Event& event) { onContinueWar(event); });
}

void War::uncoverResultLayer() {
  // Still null when init() stopped at its resources, and clear() comes through here even then.
  if (!m_resultLayer) return;
  m_resultLayer->graphics().clear();
  m_resultLayer->setMouseEnabled(false);
}

void War::warWin() {
  if (m_onWin) m_onWin();
  try {
    // The constructor can throw; fail() then ends even a won battle with the outcome false.
    m_winPanel = std::make_shared<WarReport>(m_tip, m_goodsIconUrl);
  } catch (const std::exception& error) {
    fail(error.what());
    return;
  }
  coverResultLayer(m_winPanel->content());
  if (m_warData) {
    m_winPanel->setPackNotEnough(m_warData->packFullFlag == 2);
    m_winPanel->awardExperiences = m_warData->awardExperiences;
    m_winPanel->awardItems = m_warData->awardItems;
    m_winPanel->awardMoneys = {m_warData->awardMoney[0], m_warData->awardMoney[1]};
  }
  m_winPanel->onSendChat = [this] {
    if (m_onSendChat && m_warData) m_onSendChat(m_warData->reportLabel, m_warData->reportData);
  };
  m_winPanel->onCopy = [this] { copyReport(); };
  // m_winPanel stays set on purpose: the same click goes on to the result layer, where
  // onContinueWar() needs the panel to recognise the button and then releases it.
  m_winPanel->onReplay = [this] {
    m_resultLayer->removeChild(m_winPanel->content());
    replay();
  };
  m_winPanel->init();
}

void War::warLose() {
  // The cast also yields null for an instance that is no container, so both cases end in fail().
  m_losePanel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      WarResources::instance(WarResources::LoseReport()));
  if (!m_losePanel) {
    fail("LoseReport");
    return;
  }
  coverResultLayer(m_losePanel);
  const auto replayButton = childOf(m_losePanel, "_Replay");
  const auto copyButton = childOf(m_losePanel, "_Copy");
  const auto sendButton = childOf(m_losePanel, "_SendChat");
  show(sendButton, false);
  const bool hero = heroMission();
  show(copyButton, hero);
  show(replayButton, hero);
  // Skips a button the panel lacks, and collects the listeners in one scope that removeLosePanel()
  // can clear together.
  const auto listen = [this](const platform::DisplayObjectPtr& button, std::function<void()> run) {
    if (button) {
      m_loseListeners.listen(*button, platform::MouseEvent::CLICK,
                             [run = std::move(run)](platform::Event&) { run(); });
    }
  };
  listen(replayButton, [this] {
    // Takes the panel off the display but keeps m_losePanel, by which onContinueWar() recognises
    // this click.
    removeLosePanel();
    replay();
  });
  listen(copyButton, [this] { copyReport(); });
  listen(sendButton, [this] {
    if (m_onSendChat && m_warData) m_onSendChat(m_warData->reportLabel, m_warData->reportData);
  });
  if (m_tip != nullptr) {
    if (replayButton) m_tip->addTarget(replayButton, WarLang::REPLAY());
    if (copyButton) m_tip->addTarget(copyButton, WarLang::COPY());
    if (sendButton) m_tip->addTarget(sendButton, WarLang::SEND_CHAT());
  }
  // The click goes on to the result layer as well, so a shortcut opens its window and also
  // continues past the panel.
  for (const Shortcut& shortcut : kShortcuts) {
    listen(childOf(m_losePanel, shortcut.button),
           [window = shortcut.window] { window(core::View::getInstance())->show(); });
  }
}

void War::removeLosePanel() {
  if (!m_losePanel) return;
  m_loseListeners.clear();
  if (m_tip != nullptr) {
    // The tip outlives the panel, so the targets added in warLose() are taken out again; keep the
    // two lists of names alike.
    for (const char* name : {"_SendChat", "_Replay", "_Copy"}) {
      if (const auto button = childOf(m_losePanel, name)) m_tip->removeTarget(button);
    }
  }
  if (m_losePanel->parent()) m_losePanel->parent()->removeChild(m_losePanel);
}

// Handles a click anywhere on the result layer after the button's own listener: copying keeps the
// panel open, replaying only tidies up, and anything else closes the panel and moves on.
void War::onContinueWar(platform::Event& event) {
  const auto* target = dynamic_cast<const platform::DisplayObject*>(event.target());
  const auto named = [&](const platform::DisplayObjectPtr& panel, const char* name) {
    const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel);
    const auto button = childOf(container, name);
    if (!button || target == nullptr) return false;
    const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button);
    // The target can be a part inside the button, so its descendants count as the button too.
    return button.get() == target || (holder && holder->contains(target));
  };
  const platform::DisplayObjectPtr panel =
      m_winPanel ? platform::DisplayObjectPtr(m_winPanel->content()) : m_losePanel;
  // Returns before the listener is cleared, so a later click can still close the panel.
  if (named(panel, "_Copy")) return;
  m_resultLayerClick.clear();
  // The button's listener has already removed the panel and restarted the battle; only the
  // pointers are left to release.
  if (named(panel, "_Replay")) {
    if (m_winPanel) m_winPanel->clear();
    m_winPanel.reset();
    m_losePanel.reset();
    return;
  }
  // Taken before the pointer is reset below, because an existing win panel is what marks the
  // outcome.
  const bool win = m_winPanel != nullptr;
  if (m_winPanel) {
    m_resultLayer->removeChild(m_winPanel->content());
    m_winPanel->clear();
    m_winPanel.reset();
  } else {
    removeLosePanel();
    m_losePanel.reset();
  }
  if (m_inGame) {
    leave(win);
  } else {
    replay();
  }
}

// --- The sport panel

void War::showSportReport(bool win) {
  auto& view = core::View::getInstance();
  // The library stays registered with the view after the first load, so later battles build the
  // panel at once.
  if (view.hasResource(WarSportReport::ASSET)) {
    buildSportReport(win);
    return;
  }
  // A load is already under way; its callback carries the outcome of the first request.
  if (m_sportMovie) return;
  m_sportMovie = launcher::File::create();
  // The load can outlive the window: its callbacks act only while the window stands.
  m_sportMovie->onComplete = platform::whileAlive(this, [win](War& self) {
    core::View::getInstance().addResource(WarSportReport::ASSET, self.m_sportMovie);
    self.m_sportMovie.reset();
    self.buildSportReport(win);
  });
  // Without the library no panel appears, but the launcher still gets the real outcome.
  m_sportMovie->onError = platform::whileAlive(this, [win](War& self) {
    self.m_sportMovie.reset();
    self.leave(win);
  });
  m_sportMovie->load(m_sportReportUrl);
}

void War::buildSportReport(bool win) {
  if (m_sportPanel || m_clearing) return;
  try {
    m_sportPanel = std::make_shared<WarSportReport>(m_tip);
  } catch (const std::exception& error) {
    fail(error.what());
    return;
  }
  m_sportPanel->showButtonsFor(m_warType, m_inGame);
  const auto panel = m_sportPanel->content();
  addChild(panel);
  centre(*panel);
  m_sportPanel->setIsWin(win);
  m_sportPanel->setAwardText(m_sportAwardText);
  if (m_strategy && m_warData) {
    // Any winner other than the attacker counts as the defender, and the two names swap places
    // accordingly.
    const bool attackerWon = m_warData->winId == m_warData->attackerId;
    m_sportPanel->setWinInfo(WarSportReport::winnerSentence(
        attackerWon ? m_warData->attackerName : m_warData->defenderName,
        attackerWon ? m_warData->defenderName : m_warData->attackerName));
  }
  // Reaches the panel through `this`; a captured shared pointer would make the panel own itself
  // through its callbacks. The reset comes last because the two steps before it use the panel.
  const auto dropPanel = [this] {
    removeChild(m_sportPanel->content());
    m_sportPanel->clear();
    m_sportPanel.reset();
  };
  m_sportPanel->onQuit = [this, dropPanel, win] {
    dropPanel();
    if (m_inGame) {
      leave(win);
    } else {
      replay();
    }
  };
  // This panel hangs on the window, not on the result layer, so it has to be dropped here without
  // help from onContinueWar().
  m_sportPanel->onReplay = [this, dropPanel] {
    dropPanel();
    replay();
  };
  m_sportPanel->onCopy = [this] { copyReport(); };
  m_sportPanel->onSendChat = [this] {
    if (m_onSendChat && m_warData) m_onSendChat(m_warData->reportLabel, m_warData->reportData);
  };
}

// --- Teardown

void War::close(bool) { clear(); }

void War::clear() {
  uncoverResultLayer();
  // Set before the rest is undone, so that allFinish(), fail() and buildSportReport() return at
  // once if the teardown triggers them. It is not set back, so a cleared window cannot be used for
  // another battle.
  m_clearing = true;
  CustomFrameClip::setBitmapList(nullptr);
  if (m_icon && m_icon->parent()) removeChild(m_icon);
  m_icon.reset();
  if (m_background && m_background->parent()) removeChild(m_background);
  m_background.reset();
  // The edge pictures are disposed here, while the launcher's icon and background are only
  // detached.
  for (auto* edge : {&m_edgeUp, &m_edgeDown}) {
    if (!*edge) continue;
    if ((*edge)->bitmapData()) (*edge)->bitmapData()->dispose();
    if ((*edge)->parent()) removeChild(*edge);
    edge->reset();
  }
  WarResources::empty();
  m_library.reset();
  m_sportMovie.reset();
  // Closing this way reports no outcome; leave() calls its own copy beforehand.
  m_onClose = nullptr;
  m_winPanel.reset();
  m_losePanel.reset();
  m_sportPanel.reset();
  m_resultLayerClick.clear();
  m_loseListeners.clear();
  // Stopped before the stage is cleared below, so no frame callback meets a half-cleared battle.
  m_scheduler.stop();
  if (m_resultButton) {
    if (m_resultButton->parent()) removeChild(m_resultButton);
    m_resultButton.reset();
  }
  m_listeners.clear();
  if (m_stage) {
    m_stage->clear();
    if (m_stage->parent()) removeChild(m_stage);
    m_stage.reset();
  }
  m_roleBitmapDatas.reset();
  // Disposed only after the stage that draws with these pictures is gone.
  for (auto& [name, picture] : m_effects) {
    if (picture) picture->dispose();
  }
  m_effects.clear();
  // From here on the state is static and shared by all units, so it would otherwise carry over
  // into the next battle.
  Role::bitmapList().clear();
  if (Role::onTip()) Role::onTip() = nullptr;
  Role::clearStroke();
  BossBanShouRen::frames() = nullptr;
  BossHeiXueLong::frames() = nullptr;
}

}  // namespace battle
