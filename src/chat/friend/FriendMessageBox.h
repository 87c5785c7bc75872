#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class Image;
}

namespace chat {

struct PrivateLine;

// The box of the unread-message notice (symbol "MessageBox" of the "FriendMessage" movie): the
// sender's head picture, his line in a rich text field and his count of unread lines, with the
// add, open and ignore buttons. It slides in on a 40 ms timer, starting fully transparent.
class FriendMessageBox : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "FriendMessage";
  static constexpr int TICK_MS = 40;
  enum Phase { IDLE = 0, SLIDING = 1 };

  FriendMessageBox();
  ~FriendMessageBox() override;

  platform::SpritePtr content() const { return _spriteInstance; }
  // The GUID of the sender shown.
  const std::string& player() const { return m_player; }
  int phase() const { return m_phase; }
  bool sliding() const;
  // How far the box has risen since its line was handed in.
  double risen() const { return m_risen; }
  const std::shared_ptr<platform::RichTextField>& text() const { return m_text; }

  // Shows the line's title and text and starts the slide.
  void setMsg(const PrivateLine& line);
  void setCount(std::size_t count);
  // The head picture at that address; the same address keeps the one shown.
  void setHead(const std::string& url);
  // Transparent, invisible and empty, the timer stopped.
  void hide();

  void setOnAdd(std::function<void()> fn) { m_onAdd = std::move(fn); }
  void setOnOpen(std::function<void()> fn) { m_onOpen = std::move(fn); }
  void setOnIgnore(std::function<void()> fn) { m_onIgnore = std::move(fn); }

 protected:
  void configBaseUI() override;

 private:
  void onTick();

  std::shared_ptr<platform::RichTextField> m_text;
  std::shared_ptr<ui::Image> m_head;
  std::string m_headUrl;
  std::string m_player;
  int m_phase = IDLE;
  double m_risen = 0;
  std::unique_ptr<platform::Timer> m_timer;
  std::function<void()> m_onAdd;
  std::function<void()> m_onOpen;
  std::function<void()> m_onIgnore;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
