#pragma once

#include <array>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace progress {

// The research model; the research window reads the pushes it takes whole.
class QiShuData : public core::SubData {
 public:
  static constexpr int MATRIX_COUNT = 5;
  // A formation as research levels it.
  struct Matrix {
    int level = 0;
    bool learned = false;
  };

  void updateDeployInfo(platform::ByteArray&) {}
  void updateTechnology(platform::ByteArray&) {}
  // Sets the formation's level and marks it learned; nothing for an id outside 1 to 5.
  void updateMatrix(int id, int level);
  const std::array<Matrix, MATRIX_COUNT>& matrixs() const { return m_matrixs; }

 private:
  std::array<Matrix, MATRIX_COUNT> m_matrixs{};
};

}  // namespace progress
