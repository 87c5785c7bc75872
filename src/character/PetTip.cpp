/*
 * Lays out a tooltip from a list of entries, moving a running y down by the height of the text
 * just placed. updateTip first empties the tooltip through clear, which returns its text fields to
 * a pool, and then place takes fields back out of that pool before it creates new ones. The pool
 * belongs to the run context, so a field used by one tooltip may turn up next in another. Texts
 * and separator lines sit on the inner content sprite.
 */
#include "character/PetTip.h"

#include "core/RunContext.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace character {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kLineColor = 0x3D3835;
constexpr double kFieldWidth = 120;
constexpr double kValueWidth = 60;
constexpr double kPooledHeight = 16;

// The text fields of every pet tooltip not in use, for the run.
struct TipFields {
  // Used as a stack: giveBack appends and place takes from the end.
  std::vector<platform::TextFieldPtr> free;
};

TipFields& fields() { return core::RunContext::current().get<TipFields>(); }

platform::TextFormat sharedFormat(std::uint32_t color) {
  platform::TextFormat format;
  format.font = "宋体";
  format.color = color;
  format.leading = 1;
  format.align = platform::TextFormatAlign::Left;
  return format;
}

// Gives the container's text fields back to the pool and takes them off it.
void giveBack(platform::DisplayObjectContainer& container) {
  // Runs from the last child to the first, because removing a child shifts the indices of those
  // after it.
  for (int i = container.numChildren() - 1; i >= 0; --i) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(container.getChildAt(i));
    // Other children stay where they are, which is how the content sprite survives
    // giveBack(*this).
    if (!field) continue;
    container.removeChildAt(i);
    field->setHeight(kPooledHeight);
    fields().free.push_back(std::move(field));
  }
}

}  // namespace

PetTip::PetTip() {
  setMouseEnabled(false);
  setMouseChildren(false);
  m_content->setMouseEnabled(false);
  m_content->setMouseChildren(false);
  setFilters({core::FilterUtils::filter2()});
  addChild(m_content);
}

void PetTip::updateTip(const std::string& name, std::vector<Entry> entries) {
  m_tipName = name;
  m_tipList = std::move(entries);
  clear();
  double y = 0;
  for (const Entry& entry : m_tipList) {
    // The line is drawn at the current y, which stays unchanged, so the next row starts at the
    // same height.
    if (entry.size() == 1 && entry[0] == "---") {
      platform::Graphics& lines = m_content->graphics();
      lines.lineStyle(1, kLineColor);
      lines.moveTo(2, y);
      lines.lineTo(250, y);
    } else if (entry.size() == 1) {
      y += place(entry[0], 3, y, kFieldWidth, kWhite)->height();
    } else if (entry.size() >= 2) {
      // The left pair has its label at 3 and value at 60, the right one at 150 and 210. Only the
      // right column's last field sets the row height, and texts beyond the second are ignored.
      column(entry[0], 3, 60, y);
      y += column(entry[1], 150, 210, y)->height();
    }
  }
}

void PetTip::clear() {
  giveBack(*this);
  giveBack(*m_content);
  m_content->graphics().clear();
  addChild(m_content);
}

platform::TextFieldPtr PetTip::column(const std::string& text, double x, double valueX, double y) {
  // Splits at the first bar only: "a|b|c" gives the label "a" and the value "b|c".
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return place(text, x, y, kFieldWidth, kWhite);
  place(text.substr(0, bar), x, y, kFieldWidth, kWhite);
  return place(text.substr(bar + 1), valueX, y, kValueWidth, kGreen);
}

platform::TextFieldPtr PetTip::place(const std::string& markup, double x, double y, double width,
                                     std::uint32_t color) {
  std::vector<platform::TextFieldPtr>& pool = fields().free;
  platform::TextFieldPtr field;
  if (pool.empty()) {
    field = std::make_shared<platform::TextField>();
    field->setMouseEnabled(false);
  } else {
    field = std::move(pool.back());
    pool.pop_back();
  }
  // A pooled field still carries the look and place of its last use, so colour, width, text,
  // height and position are all set again.
  field->setDefaultTextFormat(sharedFormat(color));
  field->setWidth(width);
  field->setHtmlText(markup);
  // Measured after the text is set; a text height of 14 gives a field height of 19.
  field->setHeight(field->textHeight() + 5);
  field->setX(x);
  field->setY(y);
  m_content->addChild(field);
  return field;
}

}  // namespace character
