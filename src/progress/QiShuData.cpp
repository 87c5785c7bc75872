#include "progress/QiShuData.h"

namespace progress {

void QiShuData::updateMatrix(int id, int level) {
  if (id < 1 || id > MATRIX_COUNT) return;
  m_matrixs[static_cast<std::size_t>(id - 1)] = {level, true};
}

}  // namespace progress
