#pragma once

#include <memory>
#include <string>

#include "core/CustomObject.h"

namespace loot {

// One square of the dice board: its step number across layers, its layer, its configuration
// row and whether its picture shows. Squares that move the piece on keep their picture.
class ChessInfo {
 public:
  static constexpr const char* NONE = "-1";

  ChessInfo(int step, int layer);

  int step() const { return m_step; }
  int layer() const { return m_layer; }
  // The square number within the layer, from 1.
  int currStep() const;
  const core::CustomObject::Record& config() const { return m_config; }
  const std::string& icon() const;
  const std::string& tip() const;
  int forward() const { return m_forward; }
  int back() const { return m_back; }
  bool isRestpoint() const;
  bool hasStone() const;

  bool bShowIcon() const { return m_showIcon; }
  void bShowIcon(bool value);
  // False: the picture goes when the piece reaches the square.
  bool bShowIconDelay() const { return m_showIconDelay; }
  void bShowIconDelay(bool value);

 private:
  bool movesOn() const { return m_forward > 0 || m_back > 0; }

  int m_step;
  int m_layer;
  core::CustomObject::Record m_config;
  int m_forward;
  int m_back;
  bool m_showIcon = true;
  bool m_showIconDelay = true;
};

using ChessInfoPtr = std::shared_ptr<ChessInfo>;

}  // namespace loot
