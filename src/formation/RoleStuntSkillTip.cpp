// The skill tip, worded by the skill texts and naming the glyph items that teach each level.
#include "character/RoleStunt.h"
#include "core/CustomObject.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "formation/SkillLang.h"
#include "items/ItemType.h"

namespace character {

namespace {

constexpr int kMaxSkillLevel = 10;
constexpr const char* kBreak = "<br/>";

std::string line(const std::string& markup) { return markup + kBreak; }

// Heading, name, description and activation rate of one skill level.
std::string levelBlock(const std::string& heading, const RoleStunt::Record& skill) {
  using core::HtmlText;
  const auto field = [&skill](const char* name) { return core::CustomObject::field(skill, name); };
  const std::string rate = field("probability") + "%";
  return line(HtmlText::white(heading)) + line(HtmlText::yellow(field("name"))) +
         line(HtmlText::white(field("desc"))) +
         line(HtmlText::white(core::Lang::sprintf(formation::SkillLang::ACTIVE_RATE(), rate)));
}

// The glyph item that teaches the skill id; its name and level are empty without one.
const items::ItemType::Record& glyphOf(int skillId) {
  static const items::ItemType::Record none;
  const auto* glyph = items::ItemType::getGlyphItemBySkillId(skillId);
  return glyph ? *glyph : none;
}

}  // namespace

std::array<std::string, 3> RoleStunt::getSkillTip(int skillId, bool learned) {
  using core::HtmlText;
  using formation::SkillLang;
  using items::ItemType;
  const Record& skill = getSkillById(skillId);
  const auto& glyph = glyphOf(skillId);
  if (!learned) {
    return {line(HtmlText::red(SkillLang::NOT_LEARNED())),
            levelBlock(SkillLang::NEXT_LEVEL(), skill),
            HtmlText::white(SkillLang::LEARN_NEED()) + " " +
                HtmlText::yellow(ItemType::field(glyph, "name")) + kBreak +
                HtmlText::gray(SkillLang::BUY_FROM_NPC_SHOP())};
  }
  std::array<std::string, 3> tip{levelBlock(SkillLang::CURRENT_LEVEL(), skill), "", ""};
  if (ItemType::intField(glyph, "level") < kMaxSkillLevel) {
    tip[1] = levelBlock(SkillLang::NEXT_LEVEL(), getSkillById(skillId + 1));
    tip[2] = HtmlText::white(SkillLang::LEVEL_UP_NEED()) + " " +
             HtmlText::yellow(ItemType::field(glyphOf(skillId + 1), "name"));
  }
  return tip;
}

}  // namespace character
