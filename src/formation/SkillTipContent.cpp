/*
 * Lays out a skill tip as text blocks under one another, with a white rule before every block but
 * the first. The text fields are made once and refilled by each compose() call, which redraws the
 * rules from the measured text heights.
 */
#include "formation/SkillTipContent.h"

#include "character/RoleStunt.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace formation {

namespace {

// The gap below a block, the rule's span and the text's offset below it.
constexpr double kTipGap = 8;
constexpr double kRuleFrom = 2;
constexpr double kRuleTo = 188;
constexpr double kTipTextBelowRule = 4;

}  // namespace

SkillTipContent::SkillTipContent() : m_sprite(std::make_shared<platform::Sprite>()) {
  m_sprite->setMouseEnabled(false);
  m_sprite->setMouseChildren(false);
  for (auto& text : m_texts) {
    text = std::make_shared<platform::TextField>();
    text->setMultiline(true);
    // Without wrapping, lines end just where the markup breaks them.
    text->setWordWrap(false);
    text->setAutoSize(platform::TextFieldAutoSize::Left);
    text->setMouseEnabled(false);
    m_sprite->addChild(text);
  }
}

void SkillTipContent::compose(int skillId, bool learned) {
  const auto sections = character::RoleStunt::getSkillTip(skillId, learned);
  m_texts[0]->setHtmlText(sections[0]);
  m_texts[0]->setY(0);
  auto& graphics = m_sprite->graphics();
  graphics.clear();
  // Measured after the text is set: a first block 60 high puts the rule at 68 and the next block
  // at 72; with 40 of text there, the second rule is at 120.
  double height = m_texts[0]->textHeight() + kTipGap;
  for (int i = 1; i < SkillTipSize; ++i) {
    graphics.lineStyle(1, 0xFFFFFF);
    graphics.moveTo(kRuleFrom, height);
    graphics.lineTo(kRuleTo, height);
    auto& text = *m_texts[i];
    text.setY(height + kTipTextBelowRule);
    text.setHtmlText(sections[i]);
    height = text.y() + text.textHeight() + kTipGap;
  }
}

void SkillTipContent::clear() {
  for (auto& text : m_texts) text->setHtmlText("");
  m_sprite->graphics().clear();
}

}  // namespace formation
