#pragma once

#include <array>
#include <map>

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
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
  // The home table's formation and technology pushes.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::DEPLOY_UPDATE, &QiShuData::updateDeployInfo);
    core::bindReader(data, character::Mod_Home::TECHNOLOGY_UPDATE, &QiShuData::updateTechnology);
  }
  // Sets the formation's level and marks it learned; nothing for an id outside 1 to 5.
  void updateMatrix(int id, int level);
  const std::array<Matrix, MATRIX_COUNT>& matrixs() const { return m_matrixs; }

  // A research technology: its effect value at its current level.
  struct Tech {
    int id = 0;
    int effectValue = 0;
  };
  // The technology of the id; every id has one, without effect until research sets it.
  Tech& getTechById(int id);

 private:
  std::array<Matrix, MATRIX_COUNT> m_matrixs{};
  std::map<int, Tech> m_techs;
};

}  // namespace progress
