/*
 * Rolls a number up to a target by setting digit clips to frames. A caller starts with toScore and
 * repeats passPart until isOK.
 */
#include "mission/reward/MCMarkNum.h"

#include <algorithm>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace mission {

MCMarkNum::MCMarkNum() {
  setSpriteInstance("MCMarkNum", ASSET);
  for (std::size_t i = 0; i < m_digits.size(); ++i) {
    m_digits[i] =
        std::dynamic_pointer_cast<platform::MovieClip>(getChild("num" + std::to_string(i + 1)));
    if (m_digits[i]) m_digits[i]->stop();
  }
}

void MCMarkNum::toScore(int target) {
  nowScore = 0;
  maxScore = target;
  // The step is target / 25, rounded, but at least 4: a target of 200 gives 8, one of 60 gives 2,
  // raised to 4.
  addScore = std::max(MIN_STEP, static_cast<int>(0.5 + static_cast<double>(target) / ROLL_STEPS));
  Num(0);
}

void MCMarkNum::passPart() {
  if (isOK()) return;
  // The cap lands the last step exactly on maxScore, which the equality test in isOK relies on.
  nowScore = std::min(nowScore + addScore, maxScore);
  Num(nowScore);
}

int MCMarkNum::Num() const {
  int value = 0;
  int weight = 1;
  for (const auto& digit : m_digits) {
    if (digit) value += weight * (digit->currentFrame() - 1);
    weight *= 10;
  }
  return value;
}

void MCMarkNum::Num(int value) {
  // The zeros guarantee three characters: 7 becomes "0007" and shows 007.
  const std::string text = "000" + std::to_string(value);
  for (std::size_t i = 0; i < m_digits.size(); ++i) {
    const char digit = text[text.size() - 1 - i];
    if (m_digits[i] && digit >= '0' && digit <= '9') m_digits[i]->gotoAndStop(digit - '0' + 1);
  }
}

}  // namespace mission
