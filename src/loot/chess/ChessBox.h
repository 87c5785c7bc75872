#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"

namespace ui {
class Image;
}  // namespace ui

namespace loot {

// One cell of the dice board (symbol "ChessBox" of "Chess", 45 × 34): two looks, `bg` kept
// hidden and `box` shown, and the square's picture, stood on 0.75 of the cell's height.
class ChessBox : public core::BaseSpritePane {
 public:
  static constexpr double WIDTH = 45;
  static constexpr double HEIGHT = 34;

  ChessBox();
  ~ChessBox() override;

  platform::DisplayObjectPtr content() const { return _spriteInstance; }
  // The picture at that path; none removes it. The path it shows already changes nothing.
  void icon(const std::optional<std::string>& url);
  const std::optional<std::string>& iconUrl() const { return m_url; }
  // The look: 0 or 1.
  void bgType(int type);
  int bgType() const { return m_bgType; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  platform::MovieClipPtr m_bg;
  platform::MovieClipPtr m_box;
  platform::SpritePtr m_iconLayer;
  std::shared_ptr<ui::Image> m_picture;
  std::optional<std::string> m_url;
  int m_bgType = 0;
};

}  // namespace loot
