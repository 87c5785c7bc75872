/*
 * Turns one round of a sweep log into a title and a block of HTML. setData() fills both fields,
 * taking the HTML from message(), which walks the round's groups and lets heading() and entries()
 * write each one. Taps on links in that HTML come back through the callback set with
 * setOnTxtClick().
 */
#include "challenge/SaoDangItem.h"

#include "challenge/SaoDangLang.h"
#include "core/utils/Lang.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace challenge {

namespace {

// GROUP_END is tested first, so the clear award keeps its fixed heading even if it carries a name.
// An unnamed group falls back to its id: 3 gives "第3次战斗".
std::string heading(const SaoDangData::GroupEntry& group) {
  const std::string open = "<b><font color='#00ffff'>";
  const std::string close = "</font></b>";
  if (group.id == SaoDangData::GROUP_END) return open + "通关奖励" + close;
  if (group.name) return open + *group.name + close;
  return open + "第" + std::to_string(group.id) + "次战斗" + close;
}

// Experience comes before items, joined by commas without a trailing one. Leaving out the font
// tags, 50 exp for A and 2 of B give "A经验+50,B+2"; an empty award gives an empty string.
std::string entries(const SaoDangData::Award& award) {
  std::string line;
  const auto append = [&line](const std::string& entry) {
    if (!line.empty()) line += ",";
    line += entry;
  };
  for (const SaoDangData::ExpEntry& exp : award.exp) {
    append(exp.name + "<font color='#00ff00'>经验+" + std::to_string(exp.exp) + "</font>");
  }
  for (const SaoDangData::RewardEntry& reward : award.obj) {
    append("<font color='#" + reward.color + "'>" + reward.name + "+" +
           std::to_string(reward.count) + "</font>");
  }
  return line;
}

}  // namespace

SaoDangItem::SaoDangItem(const std::string& assetName) {
  setSpriteInstance("SaoDangItem", assetName);
}

void SaoDangItem::configBaseUI() {
  m_title = ui::requirePart<platform::TextField>(*this, "_TxtTitle");
  m_msg = ui::requirePart<platform::TextField>(*this, "_TxtMsg");
  m_title->setMouseEnabled(false);
  m_msg->setWordWrap(true);
  m_msg->setMultiline(true);
  // With word wrap on, the field keeps its width and grows downwards, and SweepWindow stacks the
  // rows by that height.
  m_msg->setAutoSize(platform::TextFieldAutoSize::Left);
  m_msg->setCacheAsBitmap(true);
  // The links of item names answer taps; the text itself takes nothing else.
  m_listeners.listen<platform::TextEvent>(
      *m_msg, platform::TextEvent::LINK, [this](platform::TextEvent& event) {
        if (const auto callback = m_onTxtClick) callback(event.text);
      });
}

std::string SaoDangItem::message(const SaoDangData::RoundEntry& round) {
  std::string html;
  for (const SaoDangData::GroupEntry& group : round.data) {
    html += heading(group) + "<br/>";
    const std::string line = entries(group.data);
    // A group without awards keeps its heading but adds no blank line.
    if (!line.empty()) html += line + "<br/>";
  }
  return html;
}

void SaoDangItem::setData(const SaoDangData::RoundEntry& round) {
  // Round ids count from 0, so id 0 is titled as round 1.
  m_title->setText(core::Lang::sprintf(SaoDangLang::ItemTitle(), round.id + 1));
  m_msg->setHtmlText(message(round));
}

}  // namespace challenge
