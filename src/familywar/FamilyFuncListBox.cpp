/*
 * Draws one activity row in an open or a locked look and reports clicks on its button.
 * setActivityData() stores the row, decides by the family's level which look applies and redraws
 * text, picture and labels. Values missing from the row are filled from ActivityType by sign. Both
 * looks write to the same parts, so what one of them colours, filters or hides has to be set back
 * by the other.
 */
#include "familywar/FamilyFuncListBox.h"

#include <cstdint>
#include <utility>

#include "core/utils/FilterUtils.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "familywar/ActivityType.h"
#include "familywar/FamilyFuncListViewLang.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

constexpr const char* kAsset = "FamilyFuncList";
constexpr std::uint32_t kTitleColor = 0xC79854;
constexpr std::uint32_t kInfoColor = 0x51A46E;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x999999;
constexpr double kLineSpacing = 5;

}  // namespace

FamilyFuncListBox::FamilyFuncListBox(std::string activityUrl)
    : m_activityUrl(std::move(activityUrl)) {
  setSpriteInstance("FamilyFuncListBox", kAsset);
}

FamilyFuncListBox::~FamilyFuncListBox() { m_listeners.clear(); }

void FamilyFuncListBox::configBaseUI() {
  m_info = ui::requirePart<platform::TextField>(*this, "_ActivityInfo");
  m_icon = ui::requirePart<platform::DisplayObjectContainer>(*this, "_Icon");
  m_state = ui::requirePart<ui::Label>(*this, "_ActivityState");
  m_state2 = ui::requirePart<ui::Label>(*this, "_ActivityState2");
  m_btn = ui::requirePart<ui::Button>(*this, "_ActivityBtn");
  // The texts take no mouse input, so a label lying over the button does not catch its clicks.
  m_info->setMouseEnabled(false);
  m_state->setMouseEnabled(false);
  m_state2->setMouseEnabled(false);
  m_listeners.listen(*m_btn, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // Copies: the handler may clear this row.
    const auto handler = m_onStart;
    const ActivityRow row = m_row;
    if (handler) handler(m_sign, row);
  });
}

void FamilyFuncListBox::setActivityData(const ActivityRow& row) {
  // The new row replaces the old one whole: an optional value it leaves out falls back to the
  // default, not to what was shown before.
  m_row = row;
  m_sign = row.sign;
  showPicture(row.icon.value_or(row.sign));
  const int openLevel = ActivityType::getOpenLevelToSign(m_sign);
  const bool open = openLevel <= ActivityType::FactionLevel();
  // Whatever the caller put in these two fields is overwritten, so the level listed for the sign
  // decides.
  m_row.isOpen = open;
  m_row.openLevel = openLevel;
  if (open) {
    drawOpen();
  } else {
    drawLocked();
  }
}

void FamilyFuncListBox::showPicture(const std::string& name) {
  const std::string url = m_activityUrl + name + ".png";
  // A redraw with an unchanged address keeps the picture in place instead of creating it again.
  // The folder and name are joined without a separator.
  if (url == m_picture) return;
  m_picture = url;
  ui::holdPicture(*m_icon, ui::Image::create(url));
}

void FamilyFuncListBox::drawOpen() {
  for (const auto& label : {m_state, m_state2}) label->textField()->setTextColor(kWhite);
  // Takes off the grey filter that drawLocked() may have left, as the white above replaces its
  // grey text.
  m_icon->setFilters({});
  drawInfo(m_row.textTile.value_or(ActivityType::getTextTileToSign(m_sign)),
           m_row.explain.value_or(ActivityType::getExplainToSign(m_sign)),
           m_row.info.value_or(ActivityType::getInfoToSign(m_sign)));
  // A missing action is read as 0 before the comparison. The result also picks the label:
  // `m_state` goes with the button, `m_state2` stands in when there is none.
  const int action = m_row.action.value_or(0);
  const bool button = action != ActivityRow::Action_Invalid;
  const std::uint32_t color = button ? kWhite : kGrey;
  const int isStart = m_row.isStart.value_or(ActivityRow::START_DEFAULT);
  // For other values of isStart the labels keep the text they already have.
  if (isStart == ActivityRow::START_UNOPENED) {
    setLabels(core::HtmlText::format(platform::escapeHtml(FamilyFuncListViewLang::UnOpened()),
                                     m_state->fontSize(), color));
  } else if (isStart == ActivityRow::START_LABEL) {
    setLabels(core::HtmlText::format(platform::escapeHtml(m_row.btnLabel.value_or("")),
                                     m_state->fontSize(), color));
  }
  m_btn->setVisible(button);
  m_state->setVisible(button);
  m_state2->setVisible(!button);
}

void FamilyFuncListBox::drawLocked() {
  m_btn->setVisible(false);
  m_state->setVisible(false);
  m_state2->setVisible(true);
  m_icon->setFilters(core::FilterUtils::grayFilterArr());
  // Title and explanation come from the defaults even if the row brings its own; the row's info is
  // still used.
  drawInfo(ActivityType::getTextTileToSign(m_sign), ActivityType::getExplainToSign(m_sign),
           m_row.info.value_or(ActivityType::getInfoToSign(m_sign)));
  const std::string locked =
      core::Lang::sprintf(FamilyFuncListViewLang::FactionOpen(), m_row.openLevel.value_or(0));
  // Both labels get the text, though `m_state` is hidden here, so neither keeps wording from an
  // earlier open look.
  for (const auto& label : {m_state, m_state2}) {
    label->setText(locked);
    label->textField()->setTextColor(kGrey);
  }
}

void FamilyFuncListBox::drawInfo(const std::string& title, const std::string& explain,
                                 const std::string& info) {
  // The texts are escaped one by one before they are joined, so the markup added here is the only
  // markup in the result. A tag inside a title or explanation would appear as plain characters.
  m_info->setHtmlText(
      core::HtmlText::format(platform::escapeHtml(title), 22, kTitleColor, "", true) + "<br>" +
      platform::escapeHtml(explain) + "<br>" +
      core::HtmlText::format(platform::escapeHtml(info), 20, kInfoColor));
  platform::TextFormat spacing;
  spacing.leading = kLineSpacing;
  // Must follow setHtmlText(), because the format is applied to the text already in the field.
  m_info->setTextFormat(spacing);
}

void FamilyFuncListBox::setLabels(const std::string& html) {
  m_state->setHtmlText(html);
  m_state2->setHtmlText(html);
}

void FamilyFuncListBox::clear() {
  ui::holdPicture(*m_icon, nullptr);
  // With the address emptied, the next setActivityData() loads the picture again even if its name
  // is unchanged.
  m_picture.clear();
  m_listeners.clear();
  m_onStart = nullptr;
}

}  // namespace familywar
