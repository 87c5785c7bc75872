/*
 * Keeps the run's extension contexts by id and routes named calls and statuses through them;
 * createExtensionContext only looks up, so install must have run for the id first.
 */
#include "launcher/ExtensionContext.h"

#include "core/RunContext.h"
#include "launcher/StatusEvent.h"

namespace launcher {

namespace {

struct Installed {
  std::map<std::string, ExtensionContextPtr> contexts;
};

}  // namespace

std::map<std::string, ExtensionContextPtr>& ExtensionContext::installed() {
  return core::RunContext::current().get<Installed>().contexts;
}

ExtensionContextPtr ExtensionContext::createExtensionContext(const std::string& extensionId,
                                                             const std::string&) {
  const auto found = installed().find(extensionId);
  return found == installed().end() ? nullptr : found->second;
}

// A second install under the same id replaces the entry; holders of the earlier context keep it
// alive and go on using it.
void ExtensionContext::install(const std::string& extensionId, ExtensionContextPtr context) {
  installed()[extensionId] = std::move(context);
}

void ExtensionContext::setFunction(const std::string& name, Function function) {
  m_functions[name] = std::move(function);
}

std::string ExtensionContext::call(const std::string& name,
                                   const std::vector<ExtensionValue>& args) {
  const auto found = m_functions.find(name);
  // An empty answer can mean a missing function or one that returned "", as NOTIFY does on the
  // desktop.
  return found == m_functions.end() ? std::string() : found->second(args);
}

void ExtensionContext::dispatchStatus(const std::string& code, const std::string& level) {
  StatusEvent event(code, level);
  dispatchEvent(event);
}

}  // namespace launcher
