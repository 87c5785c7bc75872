#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/SubView.h"
#include "shell/tip/TipType.h"

namespace shell {

class HackToolTip;
class ITip2;
class Tip2;

// The pop-up notice service: one notice with icon, title and content, centred over the
// windows and the message box for one second. A new notice replaces the one up, and one
// asked for while the notice's movie loads replaces the one waiting.
class Tip2View : public core::SubView {
 public:
  // The title as given; no content shows the default content text.
  void showTip(const std::string& title, std::optional<std::string> content = std::nullopt,
               int type = TipType::TIP);
  // The same request path for the warning about cheating tools, on its own notice.
  void showHackToolTip(const std::string& title, std::optional<std::string> content = std::nullopt,
                       int type = TipType::TIP);
  // Hides the notices at once.
  void hideTip();
  // Centres the notices on the usable stage.
  void reposition();
  // The notices, made on first use on the tip layer; the "Tip2" movie must be loaded.
  ITip2& tip();
  ITip2& hackToolTip();

  void show() override {}
  void close() override {}
  void clear() override {}

 private:
  struct Request {
    std::string title;
    std::optional<std::string> content;
    int type = TipType::TIP;
    ITip2& (Tip2View::*notice)() = &Tip2View::tip;
  };
  // Waits for the movie, replacing a request that waits already.
  void request(Request request);

  std::shared_ptr<Tip2> m_tip;
  std::shared_ptr<HackToolTip> m_hackToolTip;
  std::optional<Request> m_request;
};

}  // namespace shell
