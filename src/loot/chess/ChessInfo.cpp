/*
 * Wraps the configuration record of one board step, looked up by step number, and answers
 * questions about it. Text fields missing from the record read as NONE.
 */
#include "loot/chess/ChessInfo.h"

#include <cstdlib>

#include "loot/ChessType.h"

namespace loot {

namespace {

constexpr int kSquares = 100;

// atoi gives 0 for empty or non-numeric text.
int number(const core::CustomObject::Record& record, const char* name) {
  return std::atoi(core::CustomObject::field(record, name).c_str());
}

const std::string& cell(const core::CustomObject::Record& record, const char* name) {
  static const std::string none = ChessInfo::NONE;
  const auto it = record.find(name);
  return it == record.end() ? none : it->second;
}

}  // namespace

// m_forward and m_back read m_config, so the class has to declare it before them.
ChessInfo::ChessInfo(int step, int layer)
    : m_step(step),
      m_layer(layer),
      m_config(ChessType::getChessBonu(step)),
      m_forward(number(m_config, "forward")),
      m_back(number(m_config, "back")) {}

// Steps count on across layers, 100 to each: step 137 on layer 2 is square 37.
int ChessInfo::currStep() const { return m_step - kSquares * (m_layer - 1); }

const std::string& ChessInfo::icon() const { return cell(m_config, "icon"); }

const std::string& ChessInfo::tip() const { return cell(m_config, "tip"); }

bool ChessInfo::isRestpoint() const {
  const std::string restpoint = core::CustomObject::field(m_config, "restpoint");
  // The empty test keeps two empty fields from counting as a match.
  return !restpoint.empty() && restpoint == core::CustomObject::field(m_config, "step");
}

bool ChessInfo::hasStone() const { return cell(m_config, "stonetype") != NONE; }

// Squares for which movesOn() is true ignore the change.
void ChessInfo::bShowIcon(bool value) {
  if (!movesOn()) m_showIcon = value;
}

void ChessInfo::bShowIconDelay(bool value) {
  if (!movesOn()) m_showIconDelay = value;
}

}  // namespace loot
