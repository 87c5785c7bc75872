/*
 * Builds a column of rows from the records and passes a tapped row's record to the owner together
 * with the stored player data. New records replace the old rows, while the width is read only as
 * rows are built.
 */
#include "chat/DownBox.h"

#include "platform/display/Sprite.h"

namespace chat {

namespace {

constexpr double kRowX = 0.5;

}  // namespace

DownBox::DownBox() : m_content(std::make_shared<platform::Sprite>()) {}

void DownBox::releaseRows() {
  for (const auto& row : m_rows) {
    row->clear();
    m_content->removeChild(row->content());
  }
  m_rows.clear();
}

void DownBox::setBoxData(const std::vector<DownBoxRecord>& records) {
  releaseRows();
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto row = std::make_shared<MCBox>();
    row->setText(records[i].name);
    row->setMcData(records[i]);
    row->setMcWidth(_boxWidth);
    row->setBoxId(static_cast<int>(i));
    row->setX(kRowX);
    // With rows 20 high, row 3 stands at y = 60.
    row->setY(static_cast<double>(i) * row->rowHeight());
    m_content->addChild(row->content());
    row->setOnSendData([this](const DownBoxRecord& record, int index) {
      // A tapped row ignores taps until released, so it is released before the owner hears of the
      // choice.
      m_rows[static_cast<std::size_t>(index)]->setIsPitch(false);
      if (_onSendData) _onSendData(record, _onPlayerData);
    });
    m_rows.push_back(std::move(row));
  }
}

void DownBox::clear() {
  releaseRows();
  _onPlayerData.reset();
}

}  // namespace chat
