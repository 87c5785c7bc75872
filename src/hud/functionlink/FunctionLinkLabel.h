#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "hud/EventQueueData.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/TextFormat.h"
#include "platform/text/declarations.h"

namespace hud {

// A timed queue's link label: the queue's icon and a line naming its state, with the time left
// while it is busy. It counts its queue down and writes the time back into the queue store;
// a tap opens, uses or speeds up the queue through the callbacks the HUD sets. The symbol
// `FunctionLinkLabel` of the "ToolBar" movie: `_Text`, `_icon`, `_Bg`.
class FunctionLinkLabel : public core::BaseSpritePane {
 public:
  using IdCallback = std::function<void(int)>;
  using LinkCallback = std::function<void(const std::string&)>;

  FunctionLinkLabel();

  // Binds the label to the queue, takes its time left and colours and puts in its icon.
  void setData(const EventQueueDataPtr& data);
  // Recounts the time left, writes it into the queue store and redraws.
  void updateTime();
  int LiftTime() const { return m_liftTime; }
  int EventId() const { return m_queue ? m_queue->EventId : 0; }
  // A busy queue's tap: its id.
  void setOnClick(IdCallback callback) { m_onClick = std::move(callback); }
  // A usable queue's tap: the row's `targetui`.
  void setOnLink(LinkCallback callback) { m_onLink = std::move(callback); }
  // An unopened queue's tap: its id.
  void setOnOpen(IdCallback callback) { m_onOpen = std::move(callback); }
  void setHtmlText(const std::string& html);
  std::string htmlText() const;
  const platform::SpritePtr& content() const { return _spriteInstance; }
  void clear();

  // The free-queue hint, shared by all labels: whether it is asked for, and the queue it
  // points at (-1 for none).
  static void GuideTip(bool on);
  static bool guideTip();
  static int guideQueueId();

 protected:
  void configBaseUI() override;

 private:
  void redraw();
  void onTap();
  std::int64_t now() const;

  EventQueueDataPtr m_queue;
  int m_liftTime = 0;
  std::int64_t m_endTime = 0;
  platform::TextFormat m_freeFormat;
  platform::TextFormat m_busyFormat;
  platform::TextFormat m_unopenFormat;
  platform::DisplayObjectPtr m_icon;
  platform::TextFieldPtr m_text;
  IdCallback m_onClick;
  LinkCallback m_onLink;
  IdCallback m_onOpen;
  platform::ListenerScope m_listeners;
};

}  // namespace hud
