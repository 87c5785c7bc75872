/*
 * Prepares dramas by id and plays them one at a time on a black holder over the screen layer. init
 * fills one of two caches, quest or ordinary, and play looks the drama up there, hides the chat
 * and puts the content on the holder. When the drama ends, dramaEnd brings events and chat back,
 * runs the caller's end action and then takes the holder off, at once or after a delay.
 */
#include "mission/DramView.h"

#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "chat/ChatView.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "launcher/NativeOperator.h"
#include "mission/DramaManage.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "town/screen/ScreenView.h"
#include "ui/CustomMouseCursor.h"

namespace mission {

DramView::DramView() : m_holder(std::make_shared<platform::Sprite>()) {
  // The cover is child 0 of the holder for good; empty relies on that place when it removes what
  // lies above it.
  auto cover = std::make_shared<platform::Shape>();
  cover->graphics().beginFill(0x000000);
  cover->graphics().drawRect(0, 0, COVER_WIDTH, COVER_HEIGHT);
  cover->graphics().endFill();
  m_holder->addChild(cover);
}

DramView::~DramView() {
  clearCache(m_cache);
  clearCache(m_questCache);
}

void DramView::init(int videoId, const std::string& file, bool isQuest) {
  Cache& dramas = cache(isQuest);
  // A second init with the same id keeps the drama already cached, even if the file differs.
  if (dramas.count(videoId) != 0) return;
  auto drama = std::make_shared<DramaManage>();
  dramas[videoId] = drama;
  // Without a controller or player info the drama gets empty strings for the player's sign, suffix
  // and name.
  const auto player = _ctrl ? _ctrl->playerCtrl()->playerInfo() : nullptr;
  drama->initXMLUrl(file, player ? player->sign : "", player ? player->signSuffix : "",
                    player ? player->name : "");
}

std::shared_ptr<IDrama> DramView::cached(int videoId, bool isQuest) const {
  const Cache& dramas = isQuest ? m_questCache : m_cache;
  const auto found = dramas.find(videoId);
  return found == dramas.end() ? nullptr : found->second;
}

void DramView::play(int videoId, bool toWar, EndAction onEnd, bool isSee, bool isQuest) {
  const auto drama = cached(videoId, isQuest);
  // A drama never prepared has nothing to show: the caller goes on at once.
  if (!drama) {
    if (onEnd) onEnd(false);
    return;
  }
  // Lets dramaEnd notice that its end action has started another drama.
  ++m_plays;
  _view->closeEvent();
  m_id = videoId;
  m_isQuest = isQuest;
  m_onEnd = std::move(onEnd);
  m_isSee = isSee;
  // Cancels a close still waiting from the previous drama, which would otherwise take the new one
  // off mid-play.
  m_delays.clear();
  _view->chat()->chatVisible(false);
  empty();
  if (const auto content = drama->content()) m_holder->addChild(content);
  if (const auto& layer = _view->screen()->screenLayer()) layer->addChild(m_holder);
  drama->play(
      toWar, platform::whileAlive(this, [](DramView& self) { self.dramaEnd(); }),
      platform::whileAlive(this, [](DramView& self, const std::string& text, bool hideLoading) {
        self.dramaProgress(text, hideLoading);
      }));
  ui::CustomMouseCursor::show();
}

void DramView::play(int videoId, bool toWar, std::function<void()> onEnd, bool isSee,
                    bool isQuest) {
  play(videoId, toWar, EndAction([onEnd](bool) {
         if (onEnd) onEnd();
       }),
       isSee, isQuest);
}

void DramView::dramaProgress(const std::string& text, bool hideLoading) {
  _view->showLoading(text, 100);
  if (hideLoading) _view->hideLoading();
}

void DramView::dramaEnd() {
  _view->openEvent();
  _view->chat()->chatVisible(true);
  const auto drama = cached(m_id, m_isQuest);
  // Read before the end action runs, because that action may start another drama and change m_id
  // or clear the cache. The action is copied for the same reason, as play overwrites m_onEnd.
  const bool toWar = drama && drama->toWar();
  const auto onEnd = m_onEnd;
  const int plays = m_plays;
  if (onEnd) onEnd(toWar);
  // An end action that plays the next drama keeps the holder for it.
  if (plays != m_plays) return;
  if (!toWar || m_isSee) {
    close();
    return;
  }
  // On the way to a battle the holder stays up for WAR_HOLD_MS; a replay (m_isSee) or a drama
  // without a battle closes at once above.
  m_delays.delay(
      launcher::NativeOperator::loop(),
      platform::whileAlive(this, [](DramView& self) { self.close(); }), WAR_HOLD_MS);
}

void DramView::close() {
  m_delays.clear();
  if (const auto parent = m_holder->parent()) parent->removeChild(m_holder);
  empty();
}

void DramView::empty() {
  while (m_holder->numChildren() > 1) m_holder->removeChildAt(1);
}

void DramView::clearCache(Cache& dramas) {
  for (const auto& [id, drama] : dramas) drama->Clear();
  dramas.clear();
}

// Clears only the ordinary dramas and leaves the quest ones cached. Closing first takes the
// content off the holder before its drama is cleared.
void DramView::Clear() {
  close();
  clearCache(m_cache);
}

void DramView::clearQuestDrama() {
  close();
  clearCache(m_questCache);
}

bool DramView::inStage() const { return m_holder->parent() != nullptr; }

}  // namespace mission

namespace core {

std::shared_ptr<mission::DramView> View::drama() { return createObject<mission::DramView>(); }

}  // namespace core
