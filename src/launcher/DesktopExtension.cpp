/*
 * Stands in for the store platform's native side by filling an ExtensionContext with plain
 * functions. install builds the context, gives it its functions and registers it; calls then come
 * in through ExtensionContext::call, and reports go back as statuses posted to the loop. The loop
 * must outlive the context's functions, which hold it by reference.
 */
#include "launcher/DesktopExtension.h"

#include <memory>

#include "core/Engine.h"
#include "core/mvc/window/View.h"
#include "launcher/GameEngineExtension.h"
#include "launcher/KuGameEngineExtension.h"
#include "launcher/PoGameEngineExtension.h"
#include "platform/core/Loop.h"
#include "platform/system/Application.h"
#include "shell/system/SystemView.h"

namespace launcher {

ExtensionContextPtr DesktopExtension::install(platform::Loop& loop, const Options& options) {
  auto context = std::make_shared<ExtensionContext>();
  // The functions stored in the context hold report; a shared pointer here would make the context
  // own itself and never be freed.
  std::weak_ptr<ExtensionContext> weak = context;
  auto report = [&loop, weak](std::string code, std::string level) {
    loop.post([weak, code = std::move(code), level = std::move(level)] {
      if (auto alive = weak.lock()) alive->dispatchStatus(code, level);
    });
  };
  context->setFunction(GameEngineExtension::INIT_ENGINE,
                       [report, uid = options.uid](const std::vector<ExtensionValue>&) {
                         if (!uid.empty()) report(GameEngineExtension::LOGIN_EVENT, uid);
                         return "desktop " + platform::Application::osName();
                       });
  context->setFunction(GameEngineExtension::ALRET,
                       [report, answer = options.alertAnswer](const std::vector<ExtensionValue>&) {
                         report(GameEngineExtension::ALERT_EVENT, answer);
                         return std::string("alert");
                       });
  context->setFunction(GameEngineExtension::NOTIFY,
                       [](const std::vector<ExtensionValue>&) { return std::string(); });
  context->setFunction(GameEngineExtension::GET_USEID,
                       [uid = options.uid](const std::vector<ExtensionValue>&) { return uid; });
  // Both ids share one context, so a status reaches listeners that came through either id.
  ExtensionContext::install(KuGameEngineExtension::EXTENSION_ID, context);
  ExtensionContext::install(PoGameEngineExtension::EXTENSION_ID, context);
  return context;
}

std::function<void()> DesktopExtension::quitQuestion() {
  return [] {
    core::View* view = core::Engine::view();
    // There may be no view yet, so that is tested first. escapeClosedWindows runs next, and the
    // question is asked only when it returns false.
    if (view != nullptr && !view->escapeClosedWindows()) view->system()->askToExit();
  };
}

}  // namespace launcher
