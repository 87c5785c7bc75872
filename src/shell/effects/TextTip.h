#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/declarations.h"
#include "platform/display/Sprite.h"
#include "platform/text/declarations.h"

namespace shell {

// Short texts that rise 100 px over about two seconds while fading out, several at once.
// The owner adds the object to its window and calls show for each text.
class TextTip : public platform::Sprite {
 public:
  static constexpr std::int64_t STEP_MS = 50;
  static constexpr double RISE = 2.5;  // pixels per step
  static constexpr double DISTANCE = 100;

  explicit TextTip(platform::Loop& loop);
  ~TextTip() override;

  // Shows the HTML text with its top left at (x, y) in this container.
  void show(const std::string& text, double x, double y);

  // Text size and filters of fields made from now on; pooled fields keep theirs.
  int Size = 20;
  std::vector<platform::BitmapFilterPtr> textFilter;

 private:
  struct Rising {
    platform::TextFieldPtr field;
    double risen = 0;
  };

  platform::TextFieldPtr makeField() const;
  void onTimer();

  std::unique_ptr<platform::Timer> m_timer;
  std::vector<Rising> m_rising;  // in the order of show
  std::vector<platform::TextFieldPtr> m_pool;
};

}  // namespace shell
