/*
 * Draws a tip's rows as text fields and icon boxes, and recycles the fields through a pool kept in
 * the current run's context. updateTip stores the rows and drops the old drawing; draw then runs
 * at once on the stage, or later from the ADDED_TO_STAGE listener. m_drawn tells that listener
 * whether the drawing still matches the rows, so a tip shown again unchanged is not rebuilt.
 * Fields in use are held in m_fields until clear, which the destructor also runs, sends them back.
 */
#include "progress/research/QiShuTip.h"

#include "core/RunContext.h"
#include "core/utils/FilterUtils.h"
#include "launcher/URI.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/GlowFilter.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "ui/HBox.h"
#include "ui/Image.h"

namespace progress {

namespace {

constexpr double kTextX = 3;
constexpr double kListX = 4;
constexpr double kFieldPadding = 5;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct FieldPool {
  std::vector<platform::TextFieldPtr> fields;
};

std::vector<platform::TextFieldPtr>& pool() {
  return core::RunContext::current().get<FieldPool>().fields;
}

}  // namespace

std::shared_ptr<QiShuTip> QiShuTip::create() {
  auto tip = std::shared_ptr<QiShuTip>(new QiShuTip());
  tip->setMouseEnabled(false);
  tip->setMouseChildren(false);
  tip->setFilters({core::FilterUtils::filter2()});
  // The handler gets the bare pointer through whileAlive; capturing the shared_ptr would make the
  // tip own itself and never be freed.
  tip->addEventListener(platform::Event::ADDED_TO_STAGE,
                        platform::whileAlive(tip.get(), [](QiShuTip& self, platform::Event&) {
                          if (!self.m_drawn) self.draw();
                        }));
  return tip;
}

QiShuTip::~QiShuTip() { clear(); }

std::size_t QiShuTip::pooledFields() { return pool().size(); }

platform::TextFieldPtr QiShuTip::field(const std::string& html) {
  platform::TextFieldPtr text;
  if (pool().empty()) {
    text = std::make_shared<platform::TextField>();
    text->setSelectable(false);
    text->setMouseEnabled(false);
    platform::TextFormat format;
    format.font = "宋体";
    format.color = kWhite;
    format.leading = 1;
    format.align = platform::TextFormatAlign::Left;
    text->setDefaultTextFormat(format);
    text->setAutoSize(platform::TextFieldAutoSize::Left);
  } else {
    // Format and mouse settings were made at creation and stay with the field through the pool, so
    // a reused one needs just its text and height.
    text = pool().back();
    pool().pop_back();
  }
  text->setHtmlText(html);
  // Comes after setHtmlText because it measures the new text: a text height of 14 gives 19.
  text->setHeight(text->textHeight() + kFieldPadding);
  m_fields.push_back(text);
  return text;
}

platform::DisplayObjectPtr QiShuTip::icon(const std::string& file) {
  auto square = std::make_shared<platform::Sprite>();
  // Fully transparent, yet it gives the sprite a 14 by 14 extent for the box to lay out, whatever
  // the image's own state.
  square->graphics().beginFill(0, 0);
  square->graphics().drawRect(0, 0, ICON_SIZE, ICON_SIZE);
  square->graphics().endFill();
  square->addChild(ui::Image::create(launcher::URI::commonIconUrl() + file));
  return square;
}

void QiShuTip::updateTip(const std::string& title, TipRows rows) {
  clear();
  m_title = title;
  m_rows = std::move(rows);
  if (stage()) draw();
}

void QiShuTip::draw() {
  clear();
  // Set after clear, which resets the flag.
  m_drawn = true;
  for (std::size_t index = 0; index < m_rows.size(); ++index) {
    const TipRow& row = m_rows[index];
    platform::DisplayObjectPtr drawn;
    if (!row.list) {
      drawn = field(row.parts.empty() ? std::string() : row.parts.front().text);
      drawn->setX(kTextX);
    } else {
      auto box = ui::HBox::create();
      for (const TipRow::Part& part : row.parts) {
        if (!part.icon.empty()) box->addItem(icon(part.icon));
        box->addItem(field(part.text));
      }
      drawn = box;
      drawn->setX(kListX);
    }
    drawn->setY(ROW_HEIGHT * static_cast<double>(index));
    addChild(drawn);
  }
}

void QiShuTip::clear() {
  if (!m_fields.empty()) {
    auto& shared = pool();
    for (auto& text : m_fields) {
      // A field of a list row sits in its box, not directly in the tip, so it is taken from its
      // actual parent before another tip can reuse it.
      if (const auto parent = text->parent()) parent->removeChild(text);
      shared.push_back(std::move(text));
    }
    m_fields.clear();
  }
  while (numChildren() > 0) removeChildAt(0);
  m_drawn = false;
}

}  // namespace progress
