/*
 * Forwards the game's requests to a native extension context and returns the context's reply text.
 * The context is requested once, in the constructor; while it is null, each request returns a
 * failure text instead. An alert has two results: the immediate reply, and a later status event
 * whose level is handed to the callback as the answer.
 */
#include "launcher/GameEngineExtension.h"

#include <memory>

#include "launcher/StatusEvent.h"

namespace launcher {

GameEngineExtension::GameEngineExtension(const std::string& extensionId)
    : m_context(ExtensionContext::createExtensionContext(extensionId, "")) {}

std::string GameEngineExtension::initGame(const std::vector<ExtensionValue>& values) {
  // Five values still go through; six return "call failed" without reaching the extension.
  if (!m_context || values.size() > MAX_INIT_VALUES) return "call failed";
  return m_context->call(INIT_ENGINE, values);
}

// The listener captures the shared pointer, so it sees the id stored after listen() returns; a
// captured number would stay 0.
std::string GameEngineExtension::alert(const std::string& title, const std::string& yesLabel,
                                       const std::string& noLabel, AlertCallback callback) {
  if (!m_context) return "alert::call failed";
  const std::string result = m_context->call(ALRET, {title, yesLabel, noLabel});
  // The listener removes itself on the first answer; the id is known only after adding it.
  auto id = std::make_shared<platform::ListenerId>(0);
  *id = m_alertListeners.listen(*m_context, StatusEvent::STATUS,
                                [this, id, callback = std::move(callback)](platform::Event& e) {
                                  auto* status = dynamic_cast<StatusEvent*>(&e);
                                  // A status event with another code leaves the listener in place,
                                  // still waiting for its answer.
                                  if (status == nullptr || status->code != ALERT_EVENT) return;
                                  m_alertListeners.remove(*id);
                                  if (callback) callback(status->level);
                                });
  return result;
}

std::string GameEngineExtension::notify(const std::string& text) {
  return m_context ? m_context->call(NOTIFY, {text}) : "alert::call failed";
}

std::string GameEngineExtension::getUserId() {
  return m_context ? m_context->call(GET_USEID) : "alert::call failed";
}

}  // namespace launcher
