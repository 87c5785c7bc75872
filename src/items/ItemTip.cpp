/*
 * Lays out tooltip rows as a column of text fields with an icon, separator lines, option buttons
 * and an optional line on top. updateTip stores the texts and lays out at once only when the
 * sprite is on the stage; otherwise the listener set in create does so when the sprite is added.
 * Each layout begins with clear, which returns the text fields to a pool shared by the tips of the
 * run and the icon images to their cache. The option buttons outlive this cycle and change only
 * through setOptions.
 */
#include "items/ItemTip.h"

#include <string>

#include "core/RunContext.h"
#include "core/utils/FilterUtils.h"
#include "items/BoxGrid.h"
#include "items/BoxIconCache.h"
#include "items/ItemBasic.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "platform/text/Utf8.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/CustomComponent.h"
#include "ui/Image.h"

namespace items {

namespace {

constexpr double kTextX = 3;
constexpr double kTop = 3;
constexpr double kRowExtra = 8;
constexpr double kRowGap = 4;
constexpr double kTopLine = 20;
constexpr double kOptionX = 200;
constexpr double kOptionY = 10;
constexpr double kOptionW = 100;
constexpr double kOptionH = 45;
constexpr double kOptionGap = 3;
constexpr std::uint32_t kSeparator = 0x3D3835;

struct Shared {
  std::vector<platform::TextFieldPtr> pool;
};

std::vector<platform::TextFieldPtr>& pool() {
  return core::RunContext::current().get<Shared>().pool;
}

const platform::TextFormat& textFormat() {
  static const platform::TextFormat format = [] {
    platform::TextFormat f;
    f.font = "宋体";
    f.align = platform::TextFormatAlign::Left;
    f.leading = 5;
    f.color = 0xFFFFFF;
    return f;
  }();
  return format;
}

// The plain text of the field's first line.
std::string firstLineText(const platform::TextField& field) {
  // The search counts code points, not bytes: a Chinese character takes three bytes in UTF-8 and
  // would throw off the character index.
  const std::u32string text = platform::toUtf32(field.text());
  std::size_t end = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (field.getLineIndexOfChar(static_cast<int>(i)) > 0) {
      end = i;
      break;
    }
  }
  return platform::toUtf8(text.substr(0, end));
}

}  // namespace

std::shared_ptr<ItemTip> ItemTip::create() {
  std::shared_ptr<ItemTip> tip(new ItemTip());
  // The tip owns this listener, so capturing a shared pointer to the tip would make a cycle and
  // keep it alive forever.
  tip->m_listeners.listen(*tip, platform::Event::ADDED_TO_STAGE,
                          [raw = tip.get()](platform::Event&) {
                            if (raw->m_changed && !raw->m_tipName.empty()) raw->layout();
                          });
  return tip;
}

ItemTip::ItemTip() : basic(ItemBasic::empty()), m_content(std::make_shared<platform::Sprite>()) {
  addChild(m_content);
  setFilters({core::FilterUtils::filter2()});
}

ItemTip::~ItemTip() = default;

void ItemTip::updateTip(const std::string& title, std::vector<std::string> rows) {
  m_tipName = title;
  // An empty list gets one blank row, because the bottom text needs a last row to join.
  if (rows.empty()) rows.emplace_back();
  rows.back() += "\n" + bottomString;
  m_tipList = std::move(rows);
  m_changed = true;
  if (stage() != nullptr) layout();
}

// Only the data is dropped; the fields already drawn stay until the next layout or clear.
void ItemTip::reset() {
  m_tipList.clear();
  m_tipName.clear();
  basic = ItemBasic::empty();
  m_changed = true;
}

void ItemTip::clear() {
  auto& fields = pool();
  for (const auto& field : m_fields) {
    // Another tip may take this field next, so it has to leave its present parent before it enters
    // the pool.
    if (const auto parent = field->parent()) parent->removeChild(field);
    field->setWidth(180);
    field->setHeight(20);
    fields.push_back(field);
  }
  m_fields.clear();
  if (m_iconBox) {
    if (const auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            m_iconBox->getChildByName("Icon"))) {
      for (const auto& child : icon->children()) {
        BoxIconCache::putIn(std::dynamic_pointer_cast<ui::Image>(child));
      }
      icon->removeChildren();
    }
  }
  removeChildren();
  addChild(m_content);
  m_content->removeChildren();
  m_lines.clear();
  // The icon box and the options survive a clear and are attached again, while the top line and
  // separators are made anew by layout.
  if (m_iconBox) m_content->addChild(m_iconBox);
  if (m_optionCanvas && m_optionCanvas->numChildren() > 0) m_content->addChild(m_optionCanvas);
}

platform::TextFieldPtr ItemTip::takeField(const std::string& html, double width, bool wrap) {
  auto& fields = pool();
  platform::TextFieldPtr field;
  if (fields.empty()) {
    field = std::make_shared<platform::TextField>();
    field->setSelectable(false);
    field->setMultiline(true);
    field->setDefaultTextFormat(textFormat());
  } else {
    field = fields.back();
    fields.pop_back();
  }
  // A pooled field still carries its last user's settings, so wrapping, width and text are set on
  // every take. The caller sets the height once the text can be measured.
  field->setWordWrap(wrap);
  field->setWidth(width);
  field->setHtmlText(html);
  m_fields.push_back(field);
  return field;
}

void ItemTip::placeIcon() {
  // The box is fetched once and then kept. Without a map instance the tip has no icon until a
  // later layout finds one.
  if (!m_iconBox && scene::MapStatic::mapInstance() != nullptr) {
    m_iconBox = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        scene::MapStatic::mapInstance()->boxObj());
    if (m_iconBox) m_content->addChild(m_iconBox);
  }
  if (!m_iconBox) return;
  // Visibility is set on each layout, so an ordinary item shown after a soul item gets its box
  // back.
  m_iconBox->setVisible(!basic.isMingHun);
  if (basic.isMingHun) return;
  m_iconBox->setX(kIconX);
  m_iconBox->setY(kIconY);
  const auto icon = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      m_iconBox->getChildByName("Icon"));
  if (icon) icon->addChild(BoxIconCache::getOut(basic.getImgUrl(0), true));
}

void ItemTip::layout() {
  clear();
  placeIcon();
  double y = kTop;
  // Needs the field's width and text to be set, since the height comes from the wrapped text. At y
  // 3, a text height of 17 with 8 extra gives a field 25 high and moves y to 28.
  const auto place = [this, &y](const platform::TextFieldPtr& field, double extra) {
    field->setHeight(field->textHeight() + extra);
    field->setX(kTextX);
    field->setY(y);
    m_content->addChild(field);
    y += field->height();
  };
  place(takeField(m_tipName, kWidth, false), 0);
  const int stars = std::atoi(basic.strength.c_str());
  // A strength of "0", "-1" or text that is not a number gives no star row.
  if (stars >= 1) place(takeField(std::to_string(stars) + "星", kWidth, false), 0);
  for (std::size_t i = 0; i < m_tipList.size(); ++i) {
    std::string row = m_tipList[i];
    // A trial field at the measuring width shows where the first row would wrap, and a newline is
    // put into the row after that first line. The search compares plain text with HTML, so a line
    // interrupted by a tag is not found and the row stays as it is.
    if (i == 0 && !basic.isEquip) {
      const auto measure = takeField(row, kMeasureWidth, true);
      if (measure->numLines() > 1) {
        const std::string first = firstLineText(*measure);
        const auto at = row.find(first);
        if (!first.empty() && at != std::string::npos) row.insert(at + first.size(), "\n");
      }
      // The trial field was the last one taken, so this removes exactly that one. Left in the
      // list, it would enter the pool a second time at the next clear.
      m_fields.pop_back();
      pool().push_back(measure);
    }
    if (i > 0) {
      auto line = std::make_shared<platform::Shape>();
      line->graphics().beginFill(kSeparator);
      line->graphics().drawRect(2, y, 186, 1);
      line->graphics().endFill();
      m_content->addChild(line);
      m_lines.push_back(line);
      // A separator at y 50 is 1 high and followed by a gap of 4, so its row starts at 55.
      y += 1 + kRowGap;
    }
    place(takeField(row, kWidth, true), kRowExtra);
  }
  if (m_optionCanvas && m_optionCanvas->numChildren() > 0) m_content->addChild(m_optionCanvas);
  if (topString.empty()) {
    m_content->setY(0);
  } else {
    // The top line is a child of the tip itself, so moving the content down by 20 makes room
    // without shifting it.
    const auto top = takeField(topString, kWidth, false);
    top->setHeight(top->textHeight());
    top->setX(kTextX);
    top->setY(0);
    addChild(top);
    m_content->setY(kTopLine);
  }
  // Cleared only here, so adding an unchanged tip to the stage again does not repeat the layout.
  m_changed = false;
  if (shell::ITip* service = BoxGrid::tip()) service->updateTarget();
}

void ItemTip::setOptions(const std::optional<std::vector<std::string>>& labels) {
  // The old click listeners go before their buttons are removed, so no listener of an earlier
  // option set remains.
  m_optionListeners.clear();
  if (m_optionCanvas) m_optionCanvas->removeChildren();
  if (!labels || labels->empty()) {
    if (m_optionCanvas && m_optionCanvas->parent()) {
      m_optionCanvas->parent()->removeChild(m_optionCanvas);
    }
    return;
  }
  if (!m_optionCanvas) {
    m_optionCanvas = std::make_shared<platform::Sprite>();
    m_optionCanvas->setX(kOptionX);
    m_optionCanvas->setY(kOptionY);
  }
  for (std::size_t i = 0; i < labels->size(); ++i) {
    auto button = ui::CustomComponent::create<ui::Button>();
    button->setSize(kOptionW, kOptionH);
    button->setFontSize(20);
    button->setText((*labels)[i]);
    button->setName("btn" + std::to_string(i));
    // Buttons stand 48 apart: the first three are at y 0, 48 and 96.
    button->setY(static_cast<double>(i) * (kOptionH + kOptionGap));
    m_optionCanvas->addChild(button);
    m_optionListeners.listen(*button, platform::MouseEvent::CLICK,
                             [this, label = (*labels)[i]](platform::Event&) {
                               // The handler is read at the click, so one assigned after
                               // setOptions is still used. The local copy stays valid if the
                               // handler replaces optionSelectHandler while it runs.
                               if (const auto handler = optionSelectHandler) handler(label);
                             });
  }
  if (!m_optionCanvas->parent()) m_content->addChild(m_optionCanvas);
}

}  // namespace items
