// The own player model's fate-card hand bonus: the hand's tip and score of a player or pet.
#include <array>
#include <string>

#include "character/PlayerData.h"
#include "character/PlayerRoleInfo.h"
#include "fatecard/MingPaiType.h"
#include "platform/core/ByteArray.h"

namespace character {

// The body is read strictly in order: a guid that is dropped, the guid the entry is kept under,
// the hand type, four card counts, then fifteen bonuses. Nothing is skipped when there is no hand,
// because the bonuses also feed the score below.
void PlayerData::updateVodaiAttr(platform::ByteArray& body) {
  readGuid(body);
  const std::string target = readGuid(body);
  const std::int32_t handType = body.readInt();
  std::array<std::int32_t, 4> cards{};  // green, blue, purple, gold
  for (std::int32_t& count : cards) count = body.readInt();
  std::array<std::int32_t, 15> add{};
  for (std::int32_t& value : add) value = body.readInt();
  // Each name is an index into add, in the order the values arrive, so Life is 0 and Reduction is
  // 14; moving a name changes which value it picks.
  enum {
    Life,
    MoveSpeed,
    AttackSpeed,
    Attack,
    Defense,
    Hit,
    Dodge,
    Critical,
    ComboRate,
    ComboCount,
    ComboDamage,
    Counter,
    CounterDamage,
    CriticalDamage,
    Reduction
  };
  std::string tip;
  // Without a hand the tip stays empty, and that empty tip still replaces the one stored before.
  if (handType > 0) {
    const auto& card = fatecard::MingPaiType::getMingPai(handType);
    tip = "牌型：" + core::CustomObject::field(card.row, "name") + "<br/>";
    struct Line {
      const char* label;
      std::int32_t value;
      const char* unit;
    };
    // Display order differs from arrival order: gold is read last but listed first. MoveSpeed,
    // AttackSpeed and Reduction get no line.
    const Line lines[] = {
        {"金色命牌", cards[3], "个"},
        {"紫色命牌", cards[2], "个"},
        {"蓝色命牌", cards[1], "个"},
        {"绿色命牌", cards[0], "个"},
        {"增加攻击", add[Attack], ""},
        {"增加防御", add[Defense], ""},
        {"增加生命", add[Life], ""},
        {"增加命中等级", add[Hit], ""},
        {"增加闪避等级", add[Dodge], ""},
        {"增加暴击几率", add[Critical], ""},
        {"增加暴击伤害", add[CriticalDamage], "%"},
        {"增加连击几率", add[ComboRate], ""},
        {"增加连击次数", add[ComboCount], ""},
        {"增加连击伤害", add[ComboDamage], "%"},
        {"增加反击", add[Counter], ""},
        {"增加反击伤害", add[CounterDamage], "%"},
    };
    for (const Line& line : lines) {
      if (line.value <= 0) continue;
      // Two gold cards, for example, give 金色命牌2个 followed by the break.
      tip += line.label + std::to_string(line.value) + line.unit;
      // Every line but the counter-attack damage ends with a break.
      if (&line != &lines[std::size(lines) - 1]) tip += "<br/>";
    }
  }
  VodaiAttr& entry = VodaiAttrCache[target];
  entry.tip = std::move(tip);
  entry.vodaiScore = PlayerRoleInfo::battleStrengthOf(add[Life], add[Attack], add[Defense]);
}

}  // namespace character
