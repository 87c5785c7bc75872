#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/ListenerScope.h"
#include "platform/core/declarations.h"
#include "platform/display/Sprite.h"
#include "platform/text/declarations.h"

namespace ui {

// Makes the number of one text field blink when it changes: the old text blinks in the
// blink colour, then the new text shows in the normal colour. Never shown itself.
class ChangeColor : public platform::Sprite {
 public:
  explicit ChangeColor(platform::Loop& loop);
  ~ChangeColor() override;

  // Money values shortened with the units of a hundred million and ten thousand.
  static std::string shorten(double value);

  void textColorForCoins(const platform::TextFieldPtr& field, double value,
                         std::uint32_t blinkColor, std::uint32_t normalColor = 0xFFFFFF,
                         int size = 12, bool bold = false);
  void textColorForIngot(const platform::TextFieldPtr& field, double value,
                         std::uint32_t blinkColor, std::uint32_t normalColor = 0xFFFFFF,
                         int size = 12, bool bold = false);
  void textColorForCpom(const platform::TextFieldPtr& field, const std::string& text,
                        std::uint32_t blinkColor, std::uint32_t normalColor = 0xFFFFFF,
                        int size = 12, bool bold = false);
  void textColor(const platform::TextFieldPtr& field, int value, std::uint32_t blinkColor,
                 std::uint32_t normalColor = 0xFFFFFF, int size = 12, bool bold = false);
  void newTextColor(const platform::TextFieldPtr& field, std::uint32_t blinkColor,
                    std::uint32_t normalColor = 0xFFFFFF, int size = 12, bool bold = false);
  // Sets both the blink steps per change and the steps left.
  void setDownTimer(int count);
  // Stops the timer and forgets the field; the object is not used after it.
  void clear();

  bool playing() const { return m_playing; }

 private:
  // Returns true when this was the first call (the field is now bound).
  bool bind(const platform::TextFieldPtr& field);
  void store(std::uint32_t blinkColor, std::uint32_t normalColor, int size, bool bold);
  void startBlinking();
  void show(const std::string& text, std::uint32_t color);
  void showEnd();
  void onTimer();

  bool m_firstCall = true;
  platform::TextFieldPtr m_field;
  std::string m_oldText;
  std::string m_newText;
  std::uint32_t m_normalColor = 0xFFFFFF;
  std::uint32_t m_blinkColor = 0;
  int m_size = 12;
  bool m_bold = false;
  int m_count = 6;
  int m_counter = 0;
  std::unique_ptr<platform::Timer> m_timer;
  platform::ListenerScope m_timerListener;
  bool m_playing = false;
};

}  // namespace ui
