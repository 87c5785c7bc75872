#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/text/declarations.h"
#include "progress/research/TipRow.h"

namespace progress {

// The hover tip of a research entry: its rows top-down, 18 pixels apart. A text row is one
// text field; a list row is a horizontal box of text fields and 14 × 14 bead icons. The rows
// are drawn when the tip is on the stage, so that refilling every list build costs only the
// shown tip a drawing. The text fields come from one pool that every tip of the run shares
// and gets back on `clear`.
class QiShuTip : public platform::Sprite {
 public:
  static constexpr double ROW_HEIGHT = 18;
  static constexpr double ICON_SIZE = 14;

  static std::shared_ptr<QiShuTip> create();
  ~QiShuTip() override;

  // Keeps the title (not drawn) and the rows, drawn now when on the stage, else once there.
  void updateTip(const std::string& title, TipRows rows);
  // Returns the drawing's text fields to the pool.
  void clear();

  const std::string& title() const { return m_title; }
  const TipRows& rows() const { return m_rows; }
  // Text fields waiting in the shared pool.
  static std::size_t pooledFields();

 private:
  QiShuTip() = default;
  void draw();
  platform::TextFieldPtr field(const std::string& html);
  platform::DisplayObjectPtr icon(const std::string& file);

  std::string m_title;
  TipRows m_rows;
  std::vector<platform::TextFieldPtr> m_fields;
  bool m_drawn = false;
};

}  // namespace progress
