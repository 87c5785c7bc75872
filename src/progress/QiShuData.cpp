#include "progress/QiShuData.h"

namespace progress {

void QiShuData::updateMatrix(int id, int level) {
  if (id < 1 || id > MATRIX_COUNT) return;
  m_matrixs[static_cast<std::size_t>(id - 1)] = {level, true};
}

QiShuData::Tech& QiShuData::getTechById(int id) {
  return m_techs.try_emplace(id, Tech{id, 0}).first->second;
}

}  // namespace progress
