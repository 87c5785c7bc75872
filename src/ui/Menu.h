#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/text/declarations.h"

namespace ui {

// A vertical list of text cells; the cell under the pointer gets a filled bar and a click
// reports the cell's data.
class Menu : public platform::Sprite {
 public:
  // A label that is none leaves its position empty.
  using Labels = std::vector<std::optional<std::string>>;

  Menu();

  // The data default to the labels themselves.
  void initList(const Labels& labels, std::optional<std::vector<std::any>> data = std::nullopt,
                int cellWidth = 32, int cellHeight = 18, int vspace = 0,
                std::uint32_t focusColor = 0x5D482C, int size = 20);

  std::function<void(const std::any& data)> onTextClick;
  int maxW = 0;
  int cellHeight = 18;
  std::uint32_t focusColor = 0x5D482C;
  // The cells touched by the last initList, from the last to the first.
  std::vector<platform::TextFieldPtr> tfList;
  std::vector<std::any> dataList;

 private:
  platform::TextFieldPtr makeCell(int cellWidth, int cellHeight, int size);
  void onCellOver(const platform::TextField& cell);
  void onCellClick(const platform::TextField& cell);

  platform::ListenerScope m_outListener;
};

}  // namespace ui
