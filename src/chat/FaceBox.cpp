/*
 * Lays the faces out as a grid of buttons, each with a highlight that follows the pointer, and
 * reports a click with the clicked cell. The cell's name is the code that appendCode puts into an
 * input. After clear() the grid is empty and stays so, since only the constructor fills it.
 */
#include "chat/FaceBox.h"

#include <cstdio>

#include "core/mvc/window/View.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace chat {

namespace {

constexpr const char* kAsset = "Chat";
constexpr double kMargin = 2;
constexpr double kGap = 5;
constexpr double kFaceOffset = 1;

}  // namespace

void FaceBox::appendCode(platform::TextField& input, const std::string& code) {
  input.setText(input.text() + code);
  input.setSelection(input.length(), input.length());
}

FaceBox::FaceBox() {
  core::View& view = core::View::getInstance();
  m_cells.reserve(FACE_COUNT);
  for (int n = 1; n <= FACE_COUNT; ++n) {
    const int i = n - 1;
    Cell cell;
    cell.btn = std::dynamic_pointer_cast<platform::Sprite>(view.getAssetsObject(kAsset, "EipBtn"));
    // Columns come from the remainder and rows from the quotient: face 23 has i = 22, so it stands
    // in column 2 of row 2, both counted from 0.
    cell.btn->setX(kMargin + (cell.btn->width() + kGap) * (i % COLUMNS));
    cell.btn->setY(kMargin + (i / COLUMNS) * (cell.btn->height() + kGap));
    const auto highlight = cell.btn->getChildByName("_Black");
    highlight->setAlpha(0);
    addChild(cell.btn);
    // Room for two digits and the closing zero, enough up to face 99.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", n);
    cell.eip = view.getAssetsObject(kAsset, std::string("eip") + digits);
    cell.eip->setX(kFaceOffset);
    cell.eip->setY(kFaceOffset);
    cell.btn->addChild(cell.eip);
    cell.name = std::string("*") + digits;
    cell.id = n;
    m_listeners.listen(*cell.btn, platform::MouseEvent::ROLL_OVER,
                       [highlight](platform::Event&) { highlight->setAlpha(1); });
    m_listeners.listen(*cell.btn, platform::MouseEvent::ROLL_OUT,
                       [highlight](platform::Event&) { highlight->setAlpha(0); });
    // The click keeps the index, not the cell, because the local cell is moved into m_cells at the
    // end of the pass.
    m_listeners.listen(*cell.btn, platform::MouseEvent::CLICK, [this, i](platform::Event&) {
      if (m_onSendEip) m_onSendEip(m_cells[static_cast<std::size_t>(i)]);
    });
    m_cells.push_back(std::move(cell));
  }
}

FaceBox::~FaceBox() = default;

void FaceBox::clear() {
  // Listeners go first, so that no click can index m_cells once it is empty.
  m_listeners.clear();
  for (const Cell& cell : m_cells) {
    cell.btn->removeChild(cell.eip);
    removeChild(cell.btn);
  }
  m_cells.clear();
}

}  // namespace chat
