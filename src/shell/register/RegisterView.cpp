/*
 * Carries role creation from the window to the story panel. show() loads the movie if needed and
 * opens the layout; a start tap sends the request, and the reply either shows a refusal or passes
 * the figure on and closes this view. A request that is not sent, or not answered in time, gives
 * the start control back through the layout's error().
 */
#include "shell/register/RegisterView.h"

#include <map>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/register/DramaRegisterView.h"
#include "shell/register/Register.h"
#include "shell/register/RegisterLang.h"

namespace shell {

namespace {

constexpr const char* kAsset = "Register";

using character::Mod_Player;

// The refusal text of each result code that is no success; codes not listed show the
// unknown-error text.
std::string refusalText(int code) {
  // Storing functions instead of strings delays the language lookup until a refusal is shown,
  // rather than when this static map is first built.
  static const std::map<int, std::string (*)()> texts{
      {Mod_Player::SAME_NAME, &RegisterLang::CREATEROLE_SAME_NAME},
      {Mod_Player::ILLEGAL_NAME, &RegisterLang::CREATEROLE_ILLEGAL_NAME},
      {Mod_Player::TOP_LIMIT, &RegisterLang::CREATEROLE_TOPLIMIT},
  };
  const auto found = texts.find(code);
  return found == texts.end() ? RegisterLang::CREATEROLE_UNKNOWN_ERROR() : found->second();
}

}  // namespace

void RegisterView::show() {
  // A repeated call while the window is open or its movie is loading does nothing.
  if (m_layout || m_loading) return;
  if (_view->hasResource(kAsset)) {
    open();
    return;
  }
  m_loading = true;
  _view->loadResources({kAsset}, std::make_shared<core::LoadResponder>(
                                     platform::whileAlive(this, [](RegisterView& self) {
                                       self.m_loading = false;
                                       self.open();
                                     })));
}

void RegisterView::open() {
  if (m_layout) return;
  m_layout = core::Layout::getInstance().createLayoutObject<Register>(false, *_view->stage());
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  // The content joins the popup layer before init(), which centres the layout using the position
  // of the content's parent.
  _popupLayer->addView(self(), m_layout->content());
  m_layout->setOnStart(platform::whileAlive(this, [](RegisterView& self, const std::string& name,
                                                     int roleId) { self.onStart(name, roleId); }));
  m_layout->init(core::Structure::minStageWidth, core::Structure::minStageHeight,
                 core::Structure::maxStageWidth, core::Structure::maxStageHeight);
  _view->stage()->setMouseChildren(true);
}

void RegisterView::onStart(const std::string& name, int roleId) {
  // The listener is made once and kept, because clear() must cancel the same object that was
  // passed to call().
  if (!m_replyListener) {
    m_replyListener =
        core::DataListener(platform::whileAlive(this, [](RegisterView& self) { self.onReply(); }));
  }
  const core::CallResult result = _data->call(
      Mod_Player::Register, m_replyListener,
      {launcher::Config::USER_ID(), roleId,
       core::DataUtils::transStrToByteArray(name, core::DataUtils::SIZE32, core::DataUtils::CODE)});
  // A request the connection dropped gets no answer: give the start control back now.
  if (result != core::CallResult::Sent) {
    m_layout->error(RegisterLang::CREATEROLE_UNKNOWN_ERROR());
    return;
  }
  // An earlier wait is dropped, so the 10 seconds run from this request. The timeout itself does
  // not cancel the reply listener.
  stopWaiting();
  m_waiting.delay(
      _view->stage()->loop(),
      [this] {
        if (m_layout) m_layout->error(RegisterLang::CREATEROLE_UNKNOWN_ERROR());
      },
      REPLY_TIMEOUT_MS);
}

void RegisterView::onReply() {
  stopWaiting();
  if (!m_layout) return;
  // The listener carries no result, so the code is read from the player data.
  const int code = _data->createObject<character::PlayerData>()->created;
  if (code != Mod_Player::SUCCEED) {
    m_layout->error(refusalText(code));
    return;
  }
  // The figure leaves this window's clip before its movie is unloaded.
  platform::DisplayObjectPtr figure;
  if (const auto list = m_layout->list()) {
    // Stopped first, so that the playing timeline does not change the clip's children while the
    // figure is taken out.
    list->stop();
    if (list->numChildren() > 0) figure = list->removeChildAt(0);
  }
  const auto drama = _view->dramaRegister();
  // The story view stores the figure until its layout opens, so it can be handed over before
  // show(). An empty clip gives a null figure, which the story leaves out.
  drama->setRoleIcon(figure);
  drama->show();
  close();
}

void RegisterView::stopWaiting() { m_waiting.clear(); }

void RegisterView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void RegisterView::clear() {
  // The wait and the reply listener end before the layout is dropped, so neither a timeout nor a
  // late answer acts on a closed window.
  stopWaiting();
  if (m_replyListener) _data->cancelPatch(Mod_Player::Register, m_replyListener);
  if (m_layout) {
    m_layout->clear();
    m_layout.reset();
  }
  _ui = {};
  _view->removeResource(kAsset);
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::RegisterView> View::registerView() {
  return createObject<shell::RegisterView>();
}

}  // namespace core
