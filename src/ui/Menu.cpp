/*
 * Fills a column of text cells and keeps them between lists. initList() adds cells only when there
 * are too few, refills them by position and blanks the surplus. Each cell's name holds its
 * position, which onCellClick() reads back to find the data. Hovering draws a bar on the menu's
 * own graphics, and leaving the menu clears it.
 */
#include "ui/Menu.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace ui {

using platform::MouseEvent;
using platform::TextField;

Menu::Menu() = default;

void Menu::initList(const Labels& labels, std::optional<std::vector<std::any>> data, int cellWidth,
                    int cellHeight_, int vspace, std::uint32_t focusColor_, int size) {
  maxW = cellWidth;
  focusColor = focusColor_;
  cellHeight = cellHeight_;
  tfList.clear();
  if (data) {
    dataList = std::move(*data);
  } else {
    dataList.clear();
    // A missing label still gets an empty value, so data and cells keep the same positions.
    for (const auto& label : labels) dataList.emplace_back(label ? std::any(*label) : std::any());
  }
  if (m_outListener.empty())
    m_outListener.listen(*this, MouseEvent::ROLL_OUT,
                         [this](platform::Event&) { graphics().clear(); });
  while (numChildren() < static_cast<int>(labels.size()))
    addChild(makeCell(cellWidth, cellHeight_, size));

  for (int i = numChildren() - 1; i >= 0; --i) {
    auto cell = std::static_pointer_cast<TextField>(getChildAt(i));
    cell->setName(std::to_string(i));
    const bool labelled = i < static_cast<int>(labels.size()) && labels[i];
    if (labelled) {
      cell->setMouseEnabled(true);
      cell->setHtmlText("<p align=\"center\"><font color=\"#fff200\">" + *labels[i] +
                        "</font></p>");
      cell->setX(0);
      // With height 18 and vspace 2, cell 2 stands at y 40.
      cell->setY(i * (cellHeight_ + vspace));
    } else {
      cell->setX(0);
      cell->setY(0);
      cell->setText("");
      cell->setMouseEnabled(false);
    }
    maxW = std::max(maxW, static_cast<int>(cell->textWidth()) + 3);
    tfList.push_back(cell);
  }
  // Waits for the loop's end, when the widest text is known, so that cells and bar share one
  // width.
  for (const auto& cell : tfList) cell->setWidth(maxW);
}

platform::TextFieldPtr Menu::makeCell(int cellWidth, int cellHeight_, int size) {
  auto cell = std::make_shared<TextField>();
  platform::TextFormat format;
  format.size = size;
  cell->setDefaultTextFormat(format);
  cell->setWidth(cellWidth);
  cell->setHeight(cellHeight_);
  cell->setSelectable(false);
  // The cell owns these listeners, so capturing its shared_ptr would keep it alive for ever.
  TextField* raw = cell.get();
  cell->addEventListener(MouseEvent::CLICK, [this, raw](platform::Event&) { onCellClick(*raw); });
  cell->addEventListener(MouseEvent::ROLL_OVER,
                         [this, raw](platform::Event&) { onCellOver(*raw); });
  return cell;
}

void Menu::onCellOver(const TextField& cell) {
  graphics().clear();
  graphics().beginFill(focusColor, 1);
  graphics().drawRect(0, cell.y() + 1, maxW, cellHeight);
  graphics().endFill();
}

void Menu::onCellClick(const TextField& cell) {
  const std::size_t position = std::stoul(cell.name());
  // When the data are shorter than the labels, the cells beyond them report an empty value.
  if (onTextClick) onTextClick(position < dataList.size() ? dataList[position] : std::any());
}

}  // namespace ui
