/*
 * Loads the login movie, places it on screen and turns its button clicks into the onLogin and
 * onExit callbacks. State set from outside is kept in fields and written to the movie by apply(),
 * so it may be set before the movie has loaded; layout() ends with apply() to catch up. clear()
 * detaches the screen and takes its connecting animation apart.
 */
#include "launcher/Login.h"

#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/Log.h"
#include "launcher/URI.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace launcher {

namespace {

platform::TextField* textField(const platform::DisplayObjectContainerPtr& mc,
                               std::string_view name) {
  return dynamic_cast<platform::TextField*>(mc->getChildByName(name).get());
}

// Detaches every descendant, depth first, stopping the clips among them first.
void takeApart(const platform::DisplayObjectPtr& object) {
  auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
  if (!container) return;
  while (container->numChildren() > 0) {
    // The local pointer keeps the child alive after its removal, so its own children can still be
    // detached.
    platform::DisplayObjectPtr child = container->getChildAt(0);
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child)) clip->stop();
    container->removeChild(child);
    takeApart(child);
  }
}

}  // namespace

LoginPtr Login::create() {
  // Loading is a separate step because shared_from_this() works only once a shared_ptr owns the
  // object, which is not yet so in the constructor.
  LoginPtr login(new Login());
  login->load();
  return login;
}

Login::~Login() {
  if (m_file) m_file->release();
}

void Login::load() {
  m_file = File::create();
  // The file is held by this object and holds these callbacks; a strong pointer in them would form
  // a cycle and keep both alive.
  std::weak_ptr<Login> weak = std::static_pointer_cast<Login>(shared_from_this());
  m_file->onComplete = [weak] {
    if (auto login = weak.lock()) login->layout();
  };
  m_file->onError = [weak] {
    if (auto login = weak.lock()) Log::error(0, "login screen:", login->m_file->errorText());
  };
  m_file->load(std::string("assets/login") + URI::MOVIE_SUFFIX);
}

void Login::layout() {
  m_mc = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(m_file->getClassObject("MC"));
  // A movie without a display container under "MC" leaves m_mc null, and apply() then does
  // nothing.
  if (!m_mc) return;
  addChild(m_mc);
  m_mc->setScaleX(Config::MapScaleX());
  m_mc->setScaleY(Config::MapScaleY());
  // The movie's point (400, 240) lands on half of ScreenRX() and ScreenRY() at any scale. With
  // ScreenRX() 1000 and a scale of 1, x is 500 - 400 = 100.
  m_mc->setX(Config::ScreenRX() / 2.0 - 400 * Config::MapScaleX());
  m_mc->setY(Config::ScreenRY() / 2.0 - 240 * Config::MapScaleY());
  if (auto* server = textField(m_mc, "_txtServerIp")) server->setText(URI::domain());
  // The movie's own error text is saved before apply() can overwrite it; it serves as the fallback
  // when no other text is given.
  if (auto* error = textField(m_mc, "_txtError")) m_movieErrorText = error->text();
  m_btn = m_mc->getChildByName("_btn");
  m_btnExit = m_mc->getChildByName("_btnExit");
  if (m_btn) {
    m_buttonListeners.listen(*m_btn, platform::MouseEvent::CLICK,
                             [this](platform::Event&) { clickLogin(); });
  }
  if (m_btnExit) {
    m_buttonListeners.listen(*m_btnExit, platform::MouseEvent::CLICK,
                             [this](platform::Event&) { clickExit(); });
  }
  apply();
}

void Login::apply() {
  if (!m_mc) return;
  if (auto* field = textField(m_mc, "_txt")) field->setText(m_userId);
  if (auto error = m_mc->getChildByName("_txtError")) error->setVisible(m_showError);
  if (auto* error = textField(m_mc, "_txtError")) {
    error->setText(m_errorText.empty() ? m_movieErrorText : m_errorText);
  }
  if (auto connecting = m_mc->getChildByName("mc")) connecting->setVisible(m_showConnecting);
}

void Login::clickLogin() {
  // The domain is set before onLogin runs, so the callback already works with the server the
  // player typed.
  if (auto* server = textField(m_mc, "_txtServerIp")) URI::setDomain(server->text());
  const auto* field = textField(m_mc, "_txt");
  // Without an id field in the movie, the id from setUserId() is used.
  const std::string id = field != nullptr ? field->text() : m_userId;
  // The callback may take the screen down; the animation is shown on what is left.
  if (onLogin) onLogin(id);
  showMc(true);
}

void Login::clickExit() {
  if (onExit) onExit();
  clear();
}

void Login::setUserId(const std::string& id) {
  m_userId = id;
  apply();
}

// An empty text shows the movie's own message. The connecting animation is hidden, since the
// attempt is over.
void Login::showError(const std::string& text) {
  m_showError = true;
  m_errorText = text;
  m_showConnecting = false;
  apply();
}

void Login::showMc(bool show) {
  m_showConnecting = show;
  apply();
}

void Login::clear() {
  // The listeners go first, so no click can reach this object once it is off the screen.
  m_buttonListeners.clear();
  // Without a parent there is nothing to detach from, so a repeated clear() passes over this step.
  if (auto holder = parent()) holder->removeChild(shared_from_this());
  if (!m_mc) return;
  if (auto connecting = m_mc->getChildByName("mc")) {
    m_mc->removeChild(connecting);
    takeApart(connecting);
  }
}

}  // namespace launcher
